/*
 * Builds one stylesheet text in SiteCss by joining a template's text styles with its page CSS,
 * patching the result through text replacements and saving it. WriteSiteCss is the way in: it
 * loads and merges the two parts, runs ApplyTemplateFixes on them, and then either saves
 * stylesnf.css beside the template or passes on to WriteNormalMode, which adds the rules for the
 * site and writes to web/documents/. The steps share SiteCss and settings_, and each works on the
 * text the step before it left, so their order counts.
 */
#include "generation/core/styles/project_css.h"

#include <utility>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/styles/google_fonts.h"
#include "generation/core/styles/text_styles_css.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {

namespace {

// The text from the first "background" to the next ";" of a declaration list.
std::string BackgroundDeclaration(const std::string& text) {
  // Longer property names match too: "background-color:#fff;color:red;" gives
  // "background-color:#fff;".
  return ExtractBetweenWithMarkers(text, "background", ";", true);
}

// The normal text's rule of the text styles (".rvts0,…,#xm1{…}") said again
// for the content box alone, without its fixed alignment: placed after the
// template's own "#xm1" rule, the font and colour the user set for normal
// text win there, as the editor shows them. Empty without either rule.
std::string NormalTextAfterTemplate(const std::string& textStyles, const std::string& templateCss) {
  // Without an "#xm1" rule in the page CSS nothing overrides the normal text, so there is nothing
  // to say again.
  if (templateCss.find("#xm1{") == std::string::npos && templateCss.find("#xm1 {") == std::string::npos) return {};
  // The text styles carry the rule under one of two selector lists. Each includes the brace, so
  // the declarations begin right after the match.
  for (const char* selector : {".rvts0,td,p,h4,#xm1{", ".rvts0,h4,#xm1{"}) {
    const std::size_t start = textStyles.find(selector);
    if (start == std::string::npos) continue;
    const std::size_t body = start + std::string_view(selector).size();
    const std::size_t end = textStyles.find('}', body);
    if (end == std::string::npos) return {};
    // The alignment goes only when both declarations stand together in this order:
    // "color:#333;vertical-align:top;text-align:left;" leaves "color:#333;", and the result is
    // "#xm1{color:#333;}".
    const std::string declarations =
        ReplaceFirst(textStyles.substr(body, end - body), "vertical-align:top;text-align:left;", "");
    return declarations.empty() ? std::string() : "#xm1{" + declarations + "}" + kCrLf;
  }
  return {};
}

}  // namespace

void TProjectCss::WriteSiteCss(const std::string& templateFolder, bool noFrames, const std::string& override) {
  const std::string folder = IncludeTrailingSlash(templateFolder);
  // Override replaces the text styles only; the page CSS below still comes from the template
  // folder.
  SiteCss = override.empty() ? LoadTextFile(folder + "textstyles.css") : override;

  // The pages place their content themselves: the body keeps no margin.
  const std::string bodyRule = ExtractBetweenWithMarkers(SiteCss, "BODY", "}", true);
  // Done before the page CSS is joined, so margins in that part are not touched.
  if (const std::string margin = ExtractBetweenWithMarkersCS(bodyRule, "margin:", ";", true); !margin.empty())
    ReplaceFirstIn(SiteCss, margin, "margin:0px;");

  std::string pageCss = LoadTextFile(folder + (noFrames ? "stylesnf.css" : "styles.css"));
  // The normal sheet is saved in web/documents/, so pictures in web/images/ are reached one level
  // up. The branch for templates without frames turns this back.
  ReplaceAllNoCaseIn(pageCss, "url(images/", "url(../images/");
  if (settings_.VSAV) ReplaceFirstIn(SiteCss, "BODY {", std::string("BODY {") + kCrLf + "overflow-y:scroll;");

  if (settings_.WEBTEMPLATE_ART) {
    // The text styles come last in this branch and would override a body background in the page
    // CSS. The sheet's first background declaration is therefore dropped from the body rule if it
    // stands there.
    const std::string body = ExtractBetweenWithMarkers(SiteCss, "body", "}", true);
    const std::string background = ExtractBetweenWithMarkersCS(SiteCss, "background", ";", true);
    if (!body.empty() && !background.empty()) ReplaceFirstIn(SiteCss, body, ReplaceFirst(body, background, ""));
    SiteCss = pageCss + SiteCss;
  } else {
    // The right side is built before it is appended, so NormalTextAfterTemplate still gets the
    // text styles alone. Its rule ends up behind the page CSS, where it wins over an equally
    // specific "#xm1" rule.
    SiteCss += pageCss + NormalTextAfterTemplate(SiteCss, pageCss);
  }
  ApplyTemplateFixes();

  if (noFrames) {
    // This sheet stays in the template folder, next to the pictures, so the "../" comes off again,
    // also where the text styles had it.
    ReplaceAllNoCaseIn(SiteCss, "url(../images/", "url(images/");
    SaveTextFileIfChanged(folder + "stylesnf.css", SiteCss, false);
    return;
  }
  WriteNormalMode();
}

void TProjectCss::ApplyTemplateFixes() {
  if (!settings_.TEMPLATEXM3) {
    // Dropping "span" lets these rules match an element of any kind that has the class.
    ReplaceFirstNoCaseIn(SiteCss, "span.newsheader", ".news_t");
    ReplaceFirstNoCaseIn(SiteCss, "span.topicheader", ".topic_t");
    ReplaceFirstNoCaseIn(SiteCss, "span.submenuseader", ".sub_t");
    SiteCss += ".news_t,.topic_t,.sub_t{vertical-align:middle;}";
  }
  ApplyBackgroundTag();
  // The text must match to the letter, line break included. Afterwards only real tables get
  // "display:table"; other elements of these classes keep the alignment and gain padding.
  if (settings_.WEBTEMPLATE_ART && settings_.TEMPLATEXM3)
    SiteCss = ReplaceFirst(
        SiteCss,
        std::string(".t1,.t2,.t3{text-align:left;display:table;border-collapse:separate;}") + kCrLf + ".t1_caption",
        std::string(".t1,.t2,.t3{text-align:left;padding:2px;}") + kCrLf +
            "table.t1,table.t2,table.t3{display:table;border-collapse:separate;}" + kCrLf + ".t1_caption");
}

// The page background chosen for the site replaces the template's.
void TProjectCss::ApplyBackgroundTag() {
  if (settings_.DOCTYPE.empty() || settings_.BACKGROUNDTAG.empty()) return;
  // "#page_bg" takes precedence over "#mainbg"; a sheet with neither stays as it is.
  const char* start = SiteCss.find("#page_bg{") != std::string::npos  ? "#page_bg{"
                      : SiteCss.find("#mainbg{") != std::string::npos ? "#mainbg{"
                                                                      : nullptr;
  const std::string declaration = BackgroundDeclaration(settings_.BACKGROUNDTAG);
  if (!start || declaration.empty()) return;
  const std::string rule = ExtractBetweenWithMarkersCS(SiteCss, start, "}", true);
  if (rule.empty()) return;
  const std::string own = BackgroundDeclaration(rule);
  // With "background:#fff;" chosen, "#page_bg{color:red;}" becomes
  // "#page_bg{background:#fff;color:red;}", while a rule with a background of its own has that
  // declaration exchanged.
  const std::string changed =
      own.empty() ? ReplaceFirst(rule, "{", "{" + declaration) : ReplaceFirst(rule, own, declaration);
  ReplaceFirstNoCaseIn(SiteCss, rule, changed);
}

void TProjectCss::WriteNormalMode() {
  const std::string& prefix = settings_.ART_PREFIX;
  // A list already in the settings is kept, "none" included, so the sheet is searched only while
  // the setting is empty.
  settings_.CSS_USEDGOOGLEFONTS =
      TWEbFonts::FindGoogleFontsInCss(SiteCss, settings_.CSS_USEDGOOGLEFONTS, SharedTemplateFolder(ProgramFolder()));
  // The link takes its hover look as soon as the pointer is anywhere on the menu item.
  if (settings_.WEBDEFTEMPLATE_TYPE == 4)
    ReplaceFirstIn(SiteCss, "a.mmenu:hover{", "a.mmenu:hover,#mmenu li:hover a.mmenu{");
  // The search button is an input, not a link, so it is added to the selectors that style link
  // buttons.
  if (!settings_.BTN_HTML.empty() && settings_.SEARCH_CSS_BUTTON) {
    if (settings_.WEBTEMPLATE_ART) {
      ReplaceFirstIn(SiteCss, "." + prefix + "button-wrapper a{",
                     "." + prefix + "button-wrapper a,input." + prefix + "button{");
    } else {
      ReplaceFirstIn(SiteCss, ".w_button a{", ".w_button a,input.w_button{");
      ReplaceFirstIn(SiteCss, ".w_button a,.w_button .l,.w_button .r{",
                     ".w_button a,.w_button .l,.w_button .r,.w_button input{border:none;vertical-align:middle;"
                     "padding:0px;");
      ReplaceFirstIn(SiteCss, ".w_button:active a,.w_button.active a{",
                     ".w_button:active a,.w_button.active a,.w_button.active input{");
      ReplaceFirstIn(SiteCss, ".w_button:hover a{", ".w_button:hover a,.w_button:hover input{");
    }
  }
  SiteCss += ".hidden{display:none;}";
  if (settings_.WEBTEMPLATE_ART) {
    // These selectors are more specific than ".hidden" and so also beat menu rules that would
    // outrank the plain class.
    SiteCss += "ul." + prefix + "vmenu li.hidden,ul." + prefix + "hmenu li.hidden{display:none;}";
    SiteCss += "img{border-collapse:separate;}";
  }
  if (settings_.EDITOR_TYPE == "LIVE") {
    // The online editor's sheets are imported only when its package is in the
    // site; an import of a missing sheet costs every page view a failed request.
    const std::string web = settings_.ProjectFolder() + "web/";
    std::string imports;
    // The second sheet also needs INNOVA_BOOTSTRAP. The path is checked below web/ but imported
    // with "../", because the importing sheet lies in web/documents/.
    for (const auto& [sheet, wanted] : {std::pair{"innovaeditor/scripts/style/innova.css", true},
                                        {"innovaeditor/bootstrap/css/bootstrap.css", settings_.INNOVA_BOOTSTRAP}})
      if (wanted && PathExists(web + sheet)) imports += "@import url(../" + std::string(sheet) + ");" + kCrLf;
    // CSS ignores an @import that follows other rules, so the imports go in front of everything.
    SiteCss = imports + SiteCss;
  }
  ReplaceFirstIn(SiteCss, "a.mmenu#ma", "a.mmenu.active");
  ReplaceFirstIn(SiteCss, ".art-shapes{", ".art-shapes,.art-shapes-replaced{");
  if (settings_.WEBTEMPLATE_ART_V4)
    ReplaceFirstIn(SiteCss, "ul." + prefix + "hmenu ul li a:hover, .desktop ul." + prefix + "hmenu ul li:hover>a{",
                   "ul." + prefix + "hmenu ul li a.active,ul." + prefix + "hmenu ul li a:hover, .desktop ul." + prefix +
                       "hmenu ul li:hover>a{");
  const std::string project = settings_.ProjectFolder();
  // Both outputs get the same finished text, so a further change to SiteCss belongs above this
  // line.
  SaveTextFileIfChanged(project + "web/documents/textstyles_nf.css", SiteCss, false);
  WriteTextStylesCss(project, SiteCss);
}

}  // namespace vlm
