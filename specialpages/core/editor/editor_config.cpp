/*
 * Prepares two things for the editing pages: the start-up script of the HTML editor and the form
 * themes. The script comes from a site.ini section picked by the editor type, and settings are
 * written into it for "TINY4". Themes live as marked stretches inside two style sheets, whose
 * first comment serves as the table of contents. Listing reads that comment from both sheets,
 * while fetching one theme's CSS stops at the first sheet that has it.
 */
#include "specialpages/core/editor/editor_config.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

std::string ThemeSheet(const std::string& programFolder, bool user) {
  return programFolder + "webtemplates/___shared/formbuilder/" + (user ? "themes_user.css" : "themes.css");
}

std::string SheetText(const std::string& fileName) {
  bool failed = false;
  return TryLoadTextFile(fileName, failed);
}

std::string FirstComment(const std::string& css) { return Trim(ExtractBetween(css, "/*", "*/", "", true)); }

std::string ThemeIn(const std::string& css, const std::string& name) {
  if (name == "default") return ExtractBetween(css, "/* theme: */", "/* end: */");
  return ExtractBetween(css, "/* theme:" + name + " */", "/* end:" + name + " */");
}

}  // namespace

std::string TWEbHtmlEditor::GetEditorScript(const TWebIni& settings, const std::string& programFolder,
                                            const std::string& projectFolder) {
  const std::string templ =
      settings.projectTemplateFolder.empty() ? projectFolder + "template/" : settings.projectTemplateFolder;
  std::string script =
      GetSiteIniSection(templ, programFolder, "EDITOR-JS-" + settings.EDITOR_TYPE, projectFolder, true);
  // The other editor types take their section as it stands; the two replacements below are for
  // "TINY4".
  if (settings.EDITOR_TYPE != "TINY4") return script;
  script = ReplaceFirst(script, "theme: \"modern\",",
                        "theme: \"modern\",skin: \"" + RemoveFileExt(settings.TINY4_SKIN) + "\" ,");
  return ReplaceFirst(script, "%styles%", settings.TINY4_STYLES);
}

std::string ListFormThemes(const std::string& programFolder, bool asOptions) {
  // The program's themes come first and the user's are appended, so a name found in both sheets is
  // listed twice.
  std::vector<std::string> lines = SplitTextLines(FirstComment(SheetText(ThemeSheet(programFolder, false))));
  if (const std::string user = ThemeSheet(programFolder, true); PathExists(user))
    for (const std::string& line : SplitTextLines(FirstComment(SheetText(user)))) lines.push_back(line);
  std::string list = asOptions ? "" : "\r\n";
  for (const std::string& untrimmed : lines) {
    const std::string line = Trim(untrimmed);
    // "Blue:b1" gives the caption "Blue" and the value "b1". Without a colon the whole line is the
    // caption and the value stays empty.
    const size_t colon = line.find(':');
    const std::string caption = line.substr(0, colon);
    const std::string value = colon == std::string::npos ? std::string() : line.substr(colon + 1);
    list += asOptions ? "<option value=\"" + value + "\">" + caption + "</option>\r\n" : LowerAscii(caption) + "\r\n";
  }
  return list;
}

std::string GetFormTheme(const std::string& programFolder, const std::string& name) {
  const std::string css = ThemeIn(SheetText(ThemeSheet(programFolder, false)), name);
  // An empty result counts as "not here", so a theme with no CSS in the program's sheet is also
  // looked up in the user's.
  if (!css.empty()) return css;
  const std::string user = ThemeSheet(programFolder, true);
  return PathExists(user) ? ThemeIn(SheetText(user), name) : std::string();
}

}  // namespace vlm
