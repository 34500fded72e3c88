/*
 * Copies a chosen menu picture into the place of the current one and fits the menu's style rules
 * to the height of one band. The two jobs share no state: InstallMenuLayout returns the new
 * picture's path, or an empty text on failure, and FitMenuRulesToBand changes the given lines in
 * place.
 */
#include "templates/core/template_editor/menu_layout.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "templates/core/css_rules/css_rule_lines.h"

namespace vlm {
namespace {

// Replaces the declaration from Name up to ";" inside the rule starting at Line.
void SetRuleDeclarationAt(std::vector<std::string>& lines, int line, const std::string& name,
                          const std::string& declaration) {
  // A negative line, meaning no rule was found, changes nothing. A line is searched before its "}"
  // ends the loop, so a rule written on one line works too; a missing declaration is not added.
  for (int at = line; line >= 0 && at < static_cast<int>(lines.size()); ++at) {
    const std::string old = ExtractBetweenWithMarkers(lines[at], name, ";", true);
    if (!old.empty()) {
      lines[at] = ReplaceFirst(lines[at], old, declaration);
      return;
    }
    if (Contains(lines[at], "}")) return;
  }
}

int FirstLineHolding(const std::vector<std::string>& lines, const std::string& text) {
  for (int at = 0; at < static_cast<int>(lines.size()); ++at)
    if (ContainsNoCase(lines[at], text)) return at;
  return -1;
}

}  // namespace

std::string InstallMenuLayout(const std::string& menuFolder, const std::string& chosen,
                              const std::string& currentImage) {
  if (!IsSingleEntryName(chosen)) return {};
  std::string source = menuFolder + chosen;
  // A PNG of the same name is preferred, and the target takes its extension: "images/mb.gif" can
  // become "images/mb.png", so callers have to go on with the returned path.
  const std::string png = RemoveFileExt(source) + ".png";
  if (IsFile(png)) source = png;
  if (!IsFile(source)) return {};
  const std::string target = RemoveFileExt(currentImage) + ExtractFileExt(source);
  return CopyFileTo(source, target) ? target : std::string();
}

void FitMenuRulesToBand(std::vector<std::string>& lines, int band, bool mainMenu) {
  const std::string px = std::to_string(band) + "px;";
  if (mainMenu) {
    SetRuleDeclarationAt(lines, FindCssRule(lines, "#mmenu"), "height:", "height:" + px);
    SetRuleDeclarationAt(lines, FindCssRule(lines, "#mmenu li ul"), "top:", "top:" + px);
  }
  // Shifts the picture up by one band for hover and by two for the active entry: a band of 30
  // gives "0 -30px" and "0 -60px".
  SetRuleDeclarationAt(lines, FirstLineHolding(lines, mainMenu ? "a.mmenu:hover" : "a.smenu:hover"),
                       "background-position", "background-position: 0 -" + px);
  SetRuleDeclarationAt(lines, FirstLineHolding(lines, mainMenu ? "a.mmenu#ma" : "a.smenu#sa"), "background-position",
                       "background-position: 0 -" + std::to_string(2 * band) + "px;");
}

}  // namespace vlm
