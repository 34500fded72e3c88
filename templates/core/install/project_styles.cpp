#include "templates/core/install/project_styles.h"

#include <vector>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

constexpr int kMostRounds = 2000;

std::string StylesFile(const std::string& projectFolder) { return projectFolder + "projectstyles.ini"; }

// The selector in front of a rule: on one line, without the first comment
// and the first ";" (the end of the declaration before it, in sloppy CSS),
// and without what a block's closing brace left before it (the end of an
// "@media" block), so the rules after such a block are kept too.
std::string SelectorBefore(const std::string& text) {
  std::string selector = text.substr(0, text.find('{'));
  if (const size_t close = selector.rfind('}'); close != std::string::npos) selector.erase(0, close + 1);
  selector = ReplaceAll(selector, "\r\n", "");
  if (selector.find("/*") != std::string::npos)
    selector = ReplaceFirstNoCase(selector, ExtractBetweenWithMarkers(selector, "/*", "*/"), "");
  selector = ReplaceFirst(selector, ";", "");
  return Trim(selector);
}

}  // namespace

std::string LoadProjectStyles(const std::string& projectFolder) { return LoadTextFile(StylesFile(projectFolder)); }

void SaveProjectStyles(const std::string& projectFolder, const std::string& editedCss, const std::string& templateCss) {
  std::string rest = editedCss, kept;
  for (int round = 0; round < kMostRounds && rest.find('{') != std::string::npos; ++round) {
    const std::string selector = SelectorBefore(rest);
    const std::size_t at = selector.empty() ? std::string::npos : rest.find(selector);
    // A selector that is not found again as written (blank, or spread over
    // lines) is skipped with its brace, so that every round uses up text.
    if (at == std::string::npos) {
      rest.erase(0, rest.find('{') + 1);
      continue;
    }
    rest.erase(0, at);
    const std::string rule = ExtractBetweenWithMarkers(rest, selector, "}");
    if (PosText(selector, templateCss) == 0) kept += Trim(ReplaceAll(rule, "\r\n", "")) + "\r\n";
    if (!TakeOutFirstNoCase(rest, rule)) rest.erase(0, rest.find('{') + 1);
  }
  SaveTextFile(StylesFile(projectFolder), kept);
}

void ReapplyProjectStyles(const std::string& projectFolder) {
  const std::string rules = LoadProjectStyles(projectFolder);
  if (rules.empty()) return;
  const std::string stylesFile = projectFolder + "template/styles.css";
  std::string css = LoadTextFile(stylesFile);
  const std::vector<std::string> lines = SplitTextLines(rules);
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->empty()) continue;
    const std::string selector = Trim(line->substr(0, line->find('{')));
    if (FindCssRuleLine(css, selector).empty()) css += "\r\n" + *line;
  }
  SaveTextFile(stylesFile, css);
}

std::string FindCssRuleLine(const std::string& css, const std::string& selector) {
  for (const std::string& line : SplitTextLines(css)) {
    const std::string trimmed = Trim(line);
    if (StartsTextAscii(trimmed, selector + "{") || StartsTextAscii(trimmed, selector + " {")) return line;
  }
  return "";
}

}  // namespace vlm
