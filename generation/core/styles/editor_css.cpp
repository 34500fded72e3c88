// The site's styles as the online editors of the site's back-end show them.
#include <string>

#include "content/core/export/export_context.h"
#include "content/core/styles/site_text_css.h"
#include "foundation/core/css/css_font_build.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/css/css_records.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/pipeline/page_exporter.h"
#include "generation/core/styles/project_css.h"
#include "site/core/pages/page_backgrounds.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {
namespace {

constexpr const char* kGroupNames[] = {"normal", "sub", "L", "XL", "XXL", "XXXL"};
constexpr int kHeadingGroup = 5;
constexpr int kLinkStyle = 4;
constexpr int kFirstHeadingStyle = 40;
constexpr int kFirstHeadingPara = 24;

bool Hidden(const richdoc::TextStyle& style) {
  return FindAsciiNoCase(style.extraSettings, "hidden=TRUE") != std::string::npos;
}

// Style 0's font as one shorthand on a 13-pixel base, every declaration
// made to win over the editor's own sheet.
std::string BaseStyleCss(const richdoc::StyleSheet& sheet, ExportContext& context) {
  std::string css = ApplyFontCssTemplate(sheet, 0, "%STYLE%", context);
  TCssFontStyle font;
  ParseCssFont(css, font, true);
  if (const std::string declaration = ExtractBetweenWithMarkers(css, "font:", ";", true); !declaration.empty())
    ReplaceFirstIn(css, declaration,
                   BuildFontCss(font.FontStyle, font.Variant, font.Weight, font.Size, font.LineHeight, font.Family, "",
                                100, true, false, 13, 0));
  return ReplaceAll(css, ";", " !important;");
}

void AddListEntry(std::string& list, const std::string& name) {
  list += "{title: '" + name + "', inline : 'span',classes : '" + name + "'}," + kCrLf;
}

}  // namespace

void TProjectCss::WriteSiteCssForEditors(const std::string& templateFolder, const richdoc::StyleSheet& sheet) {
  WriteSiteCss(templateFolder, false);
  EditorCss = std::string("body,td,p{vertical-align:top;}") + kCrLf + "body,td,pre{" + GetEditorBackgroundCss("");
  BuildEditorStyles(sheet);
  WriteEditorCss();
  const std::string project = settings_.ProjectFolder();
  std::string css = EditorCss;
  if (PathExists(project + "projectstyles.ini")) css += LoadTextFile(project + "projectstyles.ini");
  SaveTextFileIfChanged(project + "web/documents/textstyles_in.css", css, false);
}

void TProjectCss::BuildEditorStyles(const richdoc::StyleSheet& sheet) {
  if (sheet.textStyles.empty()) return;
  ExportContext context;
  context.project = ExportProjectOf(settings_);
  const auto styleCss = [&](int styleNo) { return ApplyFontCssTemplate(sheet, styleNo, "%STYLE%", context); };
  EditorCss += BaseStyleCss(sheet, context) + "}" + kCrLf;
  EditorCss += "a,a:link,a:visited{" + styleCss(kLinkStyle) + "}" + kCrLf;
  EditorStyleList.clear();
  const int groups = (static_cast<int>(sheet.textStyles.size()) - 1) / 8;
  for (int k = 0; k <= groups; ++k) {
    const richdoc::TextStyle& style = sheet.textStyles[static_cast<size_t>(8 * k)];
    if (k == kHeadingGroup || Hidden(style)) continue;
    const std::string name = k < 6 ? kGroupNames[k] : style.styleName;
    EditorCss += "." + name + "{" + styleCss(8 * k) + "}" + kCrLf;
    AddListEntry(EditorStyleList, name);
  }
  for (int n = 1; n <= 6; ++n) {
    const size_t para = static_cast<size_t>(kFirstHeadingPara + n - 1);
    const std::string extra = para < sheet.paraStyles.size()
                                  ? ExtractBetweenCS(sheet.paraStyles[para].extraSettings, "<style>", "</style>")
                                  : std::string();
    const int style = kFirstHeadingStyle + n - 1;
    const std::string heading = "h" + std::to_string(n);
    EditorCss += heading + "," + heading + " a{" + extra +
                 (style < static_cast<int>(sheet.textStyles.size()) ? styleCss(style) : std::string()) + "}" + kCrLf;
  }
  EditorCss += std::string(".multibox{}") + kCrLf;
  AddListEntry(EditorStyleList, "multibox");
}

void TProjectCss::WriteEditorCss() {
  const bool tiny = settings_.EDITOR_TYPE == "TINY" || settings_.EDITOR_TYPE == "TINY4";
  if (!tiny && settings_.EDITOR_TYPE != "LIVE") return;
  const std::string file = settings_.ProjectFolder() + "web/innovaeditor/styles/default.css";
  // The site carries no online editor of its own: nothing to adjust without one.
  if (!PathExists(file)) return;
  std::string css = LoadTextFile(file);
  const std::string bootstrap = std::string("@import url(../bootstrap/css/bootstrap.min.css);") + kCrLf;
  if (tiny) {
    EditorCss += std::string("p,li{text-indent:0px;padding:0px;margin:0px;}") + kCrLf + "td{text-align:left;}" + kCrLf;
    if (!settings_.INNOVA_BOOTSTRAP)
      ReplaceAllIn(css, bootstrap, "");
    else if (css.find("bootstrap.min.css") == std::string::npos)
      ReplaceFirstIn(css, kCrLf, kCrLf + bootstrap);
  }
  css = ReplaceBetween(css, "/* vlm */", "/* vlm-end */", kCrLf + EditorCss + kCrLf);
  if (tiny) settings_.TINY4_STYLES = EditorStyleList;
  SaveTextFileIfChanged(file, css, false);
}

}  // namespace vlm
