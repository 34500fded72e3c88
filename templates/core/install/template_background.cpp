#include "templates/core/install/template_background.h"

#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/css_body_rule.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The rule from Mark to its "}" gets Declarations after its "{" unless it
// already holds Property.
std::string AddToRule(const std::string& css, const std::string& mark, const std::string& property,
                      const std::string& declarations) {
  const std::string rule = ExtractBetweenWithMarkers(css, mark, "}", true);
  if (rule.empty() || PosText(property, rule) > 0) return css;
  const std::string changed = rule.substr(0, mark.size()) + declarations + rule.substr(mark.size());
  return ReplaceFirstNoCase(css, rule, changed);
}

// TEMPLATE_BACKGROUNDTAG from the body rule, and with RewriteStyles the main
// areas of styles.css that take it over.
void RewriteContentBackground(TWebIni& settings, const std::string& projectFolder, bool rewriteStyles) {
  const std::string folder = projectFolder + "template/";
  if (!IsFile(folder + "textstyles.css")) {
    settings.TEMPLATE_BACKGROUNDTAG.clear();
    return;
  }
  const std::string body = ReadCssBodyRule(folder + "textstyles.css");
  TCssBgStyle bg;
  ParseCssBackground(body, bg, false);
  TCssMarginStyle margin;
  ParseCssMargin(body, margin, false);
  settings.TEMPLATE_BACKGROUNDTAG = BuildCssBackground(bg.Color, bg.Image, bg.Repeat, bg.Position, bg.Origin, bg.Size,
                                                       bg.Alpha, bg.Attachment == "fixed", false);
  if (!rewriteStyles) return;
  std::string css = LoadTextFile(folder + "styles.css");
  css = AddToRule(css, "#xm2{", "padding",
                  BuildCssPadding(margin.All, margin.Top, margin.Right, margin.Bottom, margin.Left, false));
  if (!settings.TEMPLTRANPBG) css = AddToRule(css, "#xm1{", "background", settings.TEMPLATE_BACKGROUNDTAG);
  SaveTextFile(folder + "styles.css", css);
  SaveTextFile(folder + "styles.def", css);
}

}  // namespace

void ApplyTemplateBackground(TWebIni& settings, const std::string& projectFolder, bool rewriteStyles) {
  RewriteContentBackground(settings, projectFolder, rewriteStyles);
  // The editor and the build take the background a program start reads
  // (the content box's), so a new template or style shows on it at once.
  settings.SetTemplateBackground();
}

}  // namespace vlm
