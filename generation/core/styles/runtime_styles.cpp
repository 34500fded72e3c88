/*
 * Rebuilds the project template's textstyles.css from the exported site style sheet, the
 * template's own rules and the settings. WriteRuntimeStyles exports the sheet, loads the
 * template's textstyles.css as source, lets RuntimeStylesWriter put together the block of runtime
 * rules, and has MergeBodyRule combine the two BODY rules before all of it is saved. The result
 * can be the source of the next run, so copied rules are written in a form that reads back
 * unchanged. Inside the writer the steps append to one shared string, and a few of them edit what
 * earlier steps put there, so the order of the calls matters.
 */
#include "generation/core/styles/runtime_styles.h"

#include <cstdio>

#include "content/core/export/export_context.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_font_build.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/css/css_records.h"
#include "document/core/document.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/macros/button_css.h"
#include "generation/core/mobile/mobile_css.h"
#include "generation/core/outside_services.h"
#include "generation/core/pipeline/page_exporter.h"
#include "generation/core/styles/site_sheet.h"
#include "site/core/ports/operations_module_port.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {
namespace {

// From Selector to the rule's "}", exactly as written; "" when absent.
std::string RuntimeRuleOf(const std::string& css, const std::string& selector) {
  // The selector is plain text and may be just the beginning of one, so ".pagebg" needs no brace
  // or exact spacing after it. The first match in the text counts.
  return ExtractBetweenWithMarkersCS(css, selector, "}", true);
}

// RuntimeRuleOf for a rule whose selector is Selector alone: at the start of
// the text, of a line or after another rule, not the end of a longer one
// ("ul.fform .input1{" is no rule for every input).
std::string OwnRuleOf(const std::string& css, const std::string& selector) {
  // A rejected hit does not end the search; it goes on one character further, so a later rule of
  // its own is still found.
  for (size_t at = css.find(selector); at != std::string::npos; at = css.find(selector, at + 1)) {
    // Blanks and tabs before the selector are skipped, so an indented rule counts as standing at
    // the start of its line.
    size_t before = at;
    while (before > 0 && (css[before - 1] == ' ' || css[before - 1] == '\t')) --before;
    // A comma before the selector fails this test, so in "a,.input1{" the name is not taken for a
    // rule alone. Cutting the text at the hit makes this very place the first match for
    // RuntimeRuleOf.
    if (before == 0 || css[before - 1] == '\n' || css[before - 1] == '\r' || css[before - 1] == '}')
      return RuntimeRuleOf(css.substr(at), selector);
  }
  return {};
}

// The first declaration Name (any case) up to its ";", or "".
std::string DeclarationOf(const std::string& rule, const std::string& name) {
  // The name and the ";" stay in the result, so it can be replaced or appended as it is:
  // "text-align:" in ".pageheader{height:32px;text-align:left;}" gives "text-align:left;".
  return ExtractBetweenWithMarkers(rule, name, ";", true);
}

// The first "height:" that is a height of its own (not "line-height:").
void RemoveHeightDeclaration(std::string& rule) {
  for (size_t at = FindAsciiNoCase(rule, "height:"); at != std::string::npos;
       at = FindAsciiNoCase(rule, "height:", at + 1)) {
    // The hyphen also rules out "min-height:" and "max-height:". From
    // "line-height:2;height:32px;color:red;" the result is "line-height:2;color:red;".
    if (at > 0 && rule[at - 1] == '-') continue;
    const size_t end = rule.find(';', at);
    // A last declaration without ";" has no sure end here and is left alone.
    if (end == std::string::npos) return;
    rule.erase(at, end + 1 - at);
    return;
  }
}

// Collects the runtime rules in runtime_, in the order the browser will read them, so of two
// equally specific rules the later one wins. It keeps references to the settings and the source
// text, which must both outlive it.
class RuntimeStylesWriter {
 public:
  RuntimeStylesWriter(TWebIni& settings, const std::string& source) : settings_(settings), source_(source) {}

  // Starts the text afresh and then runs the steps in a fixed order. The header and input rules
  // come first, because the steps that adjust them search runtime_ from its beginning.
  std::string Build(const std::string& editorColour) {
    runtime_ = std::string("/* runtime styles */") + kCrLf;
    if (settings_.TEMPLATEXM3)
      AddHeaderRulesForXm3();
    else
      CopyTemplateRules();
    // The file is written anew each time, so a page background rule is carried over from the
    // source or it would be lost.
    if (const std::string pageBackground = RuntimeRuleOf(source_, ".pagebg"); !pageBackground.empty())
      runtime_ += pageBackground + kCrLf;
    CentreInputsVertically();
    // Must follow CentreInputsVertically, which rewrites everything from the first ".input1" to
    // the next brace. With no input rule copied it would hit this one and lose the ":focus".
    if (!settings_.SEARCH_VISUAL) runtime_ += std::string(".input1:focus{box-shadow: 0 0 2px #606060;}") + kCrLf;
    // The setting holds bare declarations; the selector and braces are supplied here.
    runtime_ += std::string(kCrLf) + ".caption {" + settings_.SLIDESHOW_STYLE + "}";
    runtime_ += outsideServices().TableBlocksCss();
    if (settings_.HTML_OUTPUT == "HTML5") runtime_ += Section("RUNTIME_CSS_HTML5");
    runtime_ += Section("RUNTIME_CSS");
    runtime_ += MobileRuntimeCss();
    if (settings_.CAPTCHASIZE == "sliding captcha") runtime_ += Trim(Section("SLIDING_CAPTCHA_CSS"));
    runtime_ += outsideServices().GetFormTheme(
        settings_.WEBTEMPLATE_FORMTHEME.empty() ? "default" : settings_.WEBTEMPLATE_FORMTHEME);
    if (settings_.TEMPLATE_RESPONSIVE) runtime_ += GetResponsiveCss(settings_);
    if (settings_.BACKTOTOP) AddBackToTop();
    if (settings_.INPUTSCOLORVALIDATION) runtime_ += std::string(kCrLf) + ".inputerror{border-color:red;}";
    AddSearchStyles(editorColour);
    AddButtonStyles();
    AddRankingStyles();
    AddLoginStyles();
    if (settings_.CSS_USESB) runtime_ += kCrLf + settings_.CSS_BKHOVER;
    if (settings_.CSS_USELIST) {
      const std::string lists = outsideServices().ListStylesCss();
      if (!lists.empty()) runtime_ += kCrLf + lists;
    }
    runtime_ += operationsModulePort().TooltipCss();
    // These settings hold finished CSS and are joined without line breaks between them.
    for (const std::string* css : {&settings_.CSS_FOOTERSITEMAP, &settings_.CSS_FOOTERPOLL, &settings_.CSS_FOOTERRSS,
                                   &settings_.CSS_FOOTERFORMS})
      runtime_ += *css;
    // The list rules are left out only when the online editor and its bootstrap sheet are both in
    // use.
    if (!(settings_.EDITOR_TYPE == "LIVE" && settings_.INNOVA_BOOTSTRAP)) {
      Line(".post_content ul, .post_content ol{list-style-position: outside;margin-left: 12px;padding: 0 0 0 12px;}");
      Line(".post_content ul, .post_content ol {margin: 0 0 10px 25px;padding: 0;}");
    }
    return runtime_ + "/* end runtime styles */";
  }

 private:
  // Puts the line break before the rule, while the copied template rules have theirs after it.
  void Line(const std::string& rule) { runtime_ += kCrLf + rule; }
  std::string Section(const std::string& name) const {
    return ReadTemplateSection(settings_.userTemplateFolder, settings_.projectTemplateFolder, name);
  }
  // The setting counts from 0 and the fields from 1: 0 gives "left", 1 "center" and 2 "right".
  std::string AlignmentWord() const { return GetField("left|center|right|", settings_.PAGEHEADERSALIGN + 1); }

  // Here the page header is written from fixed text, with only its alignment taken from the
  // settings. No rules are copied from the source in this case.
  void AddHeaderRulesForXm3() {
    if (Contains(runtime_, ".pageheader")) return;
    runtime_ += std::string(kCrLf) + ".pageheader{height:32px;text-align:" + AlignmentWord() + ";}" + kCrLf +
                ".pageheader h1{height:32px;font: 20px/32px tahoma;}" + kCrLf;
  }

  // Carries the template's input, header and page header rules over into the new file, then fits
  // the page header to the settings.
  void CopyTemplateRules() {
    // Brings both spellings to one form, so that a single search text finds the rule.
    const std::string source = ReplaceAll(source_, ".input1 {", ".input1{");
    for (const char* selector : {".input1{", ".input1[type=button],.input1[type=submit]{"})
      if (const std::string rule = OwnRuleOf(source, selector); !rule.empty()) runtime_ += rule + kCrLf;
    // A rule the source lacks still leaves its line break.
    for (const char* selector : {"span.topicheader", "span.newsheader", "span.submenuseader"})
      runtime_ += RuntimeRuleOf(source, selector) + kCrLf;
    if (Contains(source, ".pageheader")) runtime_ += RuntimeRuleOf(source, ".pageheader") + kCrLf;
    // Followed by a line break as a copied rule is, so that the next run,
    // which copies it from this file, writes the same text.
    if (!Contains(runtime_, ".pageheader")) runtime_ += std::string(".pageheader{text-align:center;}") + kCrLf;

    // Read back from runtime_ rather than the source, so that the copied rule and the default one
    // are treated alike. This text stays unchanged as the search text for the final replacement,
    // while the edits go to a copy.
    const std::string rule = RuntimeRuleOf(runtime_, ".pageheader");
    std::string aligned = rule;
    // With PAGEHEADERSALIGN at 2, "text-align:center;" becomes "text-align:right;". A rule that
    // sets no alignment gets none added.
    if (const std::string align = DeclarationOf(rule, "text-align:"); !align.empty())
      ReplaceFirstIn(aligned, align, "text-align:" + AlignmentWord() + ";");
    if (settings_.WEBTEMPLATE_ART) RemoveHeightDeclaration(aligned);
    ReplaceFirstIn(runtime_, rule, aligned);
  }

  // Adds vertical centring to the first input rule gathered so far. It does nothing when no such
  // rule was copied.
  void CentreInputsVertically() {
    const size_t at = runtime_.find(".input1");
    if (at == std::string::npos) return;
    const size_t brace = runtime_.find('{', at);
    if (brace == std::string::npos) return;
    // On a later run the copied rule already has the declaration; without this test each run would
    // add another.
    if (ContainsNoCase(RuntimeRuleOf(runtime_, ".input1"), "vertical-align:middle")) return;
    // Written without a blank before "{": the next run reads this file as its
    // template source, and the same form keeps that run's result unchanged.
    runtime_.replace(at, brace + 1 - at, ".input1{vertical-align:middle;");
  }

  void AddBackToTop() {
    std::string css = Section("BACKTOTOP");
    // The colour settings are kept without "#", which is added as they are filled in.
    ReplaceAllIn(css, "%COLOR1%", "#" + settings_.BACKTOTOP_COLOR);
    runtime_ += ReplaceAll(css, "%COLOR2%", "#" + settings_.BACKTOTOP_BGCOLOR);
  }

  // Writes the rules for the search results. EditorColour comes without "#" and serves as the
  // highlight when the settings name no colour.
  void AddSearchStyles(const std::string& editorColour) {
    const std::string colour = !settings_.SEARCH_RESBGCOLOR.empty() ? settings_.SEARCH_RESBGCOLOR : editorColour;
    Line(".search_heading{font-weight:bold;}");
    // The word "none" turns the highlight off, so no rule is written for it.
    if (colour != "none") Line(".search_highlight{background: #" + colour + ";}");
    Line(".search_odd,.search_even{clear:left;margin: 12px 0;}");
    // Every other result shaded: with the template's stripe picture when the
    // site has it, else with a faint shade of its own.
    if (settings_.SEARCH_ZEBRA)
      Line(PathExists(settings_.ProjectFolder() + "web/images/t3m.gif")
               ? ".search_even{background:url(../images/t3m.gif);}"
               : ".search_even{background:rgba(0,0,0,0.05);}");
    for (const char* rule :
         {".search_content,.search_info{margin-left:17px;}", ".search_info{font-style:italic;line-height:200%}",
          ".search_container{margin: 10px 3px 0 0;width:99%;text-align:left;}",
          ".search_title{margin: 3px 0;font-style:italic;line-height:200%;padding: 0 0 10px;z-index:2;}",
          ".search_section{padding: 0 0 10px 5px;margin-bottom:4px;border-radius:4px;}",
          ".search_p{padding: 0 0 6px 6px;}", ".search_ld{width:210px;float:left}", ".search_rd{margin:0 3px 0 210px;}",
          ".search_ed{width:98%;}", ".search_cmb{width:200px;}"})
      Line(rule);
    // The rules below concern only the dropdown and summary of the live search.
    if (!settings_.SEARCH_LIVE) return;
    for (const char* rule :
         {".search_blocks_dropdown .search_title a{font-size: 11px !important;}",
          ".search_blocks_dropdown .search_title{padding:0;line-height:100%;}",
          ".search_blocks_dropdown .search_odd,.search_blocks_dropdown .search_even,.search_summary{margin:0;padding: "
          "6px 4px;}",
          ".search_blocks_dropdown div{margin:0; word-wrap: break-word;}",
          ".search_blocks_dropdown{margin:0; word-wrap: break-word;}"})
      Line(rule);
  }

  void AddButtonStyles() {
    Line(
        ".css_button{border:0;border-collapse:separate;-webkit-background-origin: border !important;"
        "-moz-background-origin: border !important;background-origin:border-box !important;}");
    Line(
        "a.css_button,a.css_button:visited,input.css_button,button.css_button{display:inline-block;"
        "vertical-align:middle;white-space:nowrap;overflow:visible;cursor: pointer;-webkit-box-sizing: content-box;"
        "-moz-box-sizing:content-box;box-sizing:content-box;position:relative;}");
    Line(".input.css_button{float: none !important;}");
    Line(".css_button i{text-decoration:none;margin-right:4px;}");
    // Each line of this file describes one button style, which ButtonStyleToCss turns into CSS.
    const std::vector<std::string> styles =
        SplitTextLines(LoadTextFile(settings_.ProjectFolder() + "randomizer/button_styles.css"));
    for (size_t i = 0; i < styles.size(); ++i) {
      // Empty lines are skipped but still counted, so the number of a style is its line position:
      // with the second of three lines empty, the others get "0" and "2".
      if (styles[i].empty()) continue;
      Line(ButtonStyleToCss(styles[i], std::to_string(i), "bpr_r_"));
    }
  }

  // The preset setting is the name of the template section to load; its placeholders are then
  // filled from the colour list.
  void AddRankingStyles() {
    std::string css = Section(settings_.RANKING_PRESET);
    // The prefix goes in only together with a colour, so an unset one leaves no broken
    // declaration. From "ff0000|none|00ff00" come "color:#ff0000", nothing, and "#00ff00".
    const auto colour = [&](int n, const std::string& prefix) {
      const std::string value = GetField(settings_.RANKING_COLORS, n);
      return value.empty() || value == "none" ? std::string() : prefix + value;
    };
    ReplaceFirstIn(css, "%CSS1%", colour(1, "color:#"));
    ReplaceFirstIn(css, "%CSS2%", colour(2, "background:#"));
    ReplaceFirstIn(css, "%COLOR3%", colour(3, "#"));
    Line(css);
  }

  void AddLoginStyles() {
    if (settings_.TEMPLATE_LOGIN_TEMPLATE.empty()) return;
    // The login's CSS is kept inside its definition text, between these two markers, which are not
    // part of the result.
    Line(ExtractBetweenCS(settings_.floatLoginDefinition, "[LOGIN_CSS]", "[END]"));
    if (settings_.INPUTSCOLORVALIDATION) Line("#login input.inputerror{border-color:red;}");
  }

  // Second-generation mobile pages take their menu CSS from here; the first
  // generation has its own mobile.css, written once when missing.
  std::string MobileRuntimeCss() {
    if (settings_.MOBILE_V20) return BuildMobileMenuCss(settings_, settings_.MOBILE_CSS);
    // In this case the call adds nothing to the runtime rules; its effect is the file on disk. An
    // existing mobile.css is not rewritten, so changed colours do not reach it from here.
    if (!PathExists(settings_.ProjectFolder() + "web/documents/mobile.css"))
      WriteMobileCss(settings_, settings_.MOBILE_COLORS);
    return {};
  }

  TWebIni& settings_;
  const std::string& source_;
  std::string runtime_;
};

// The sheet's BODY rule with the template's font size rules, background,
// margin and padding.
std::string MergeBodyRule(const TWebIni& settings, const std::string& source, const std::string& sheetCss) {
  const std::string templateBody = ExtractBetweenWithMarkers(source, "BODY", "}", true);
  // Taken as whole declarations with their ";", so they can be appended as they stand; one the
  // template lacks is simply empty.
  const std::string margin = DeclarationOf(templateBody, "margin");
  const std::string padding = DeclarationOf(templateBody, "padding");
  const std::string sheetBody = ExtractBetweenWithMarkers(sheetCss, "BODY", "}", true);
  // Without a BODY rule there is nothing to merge into, and the sheet goes back unchanged.
  if (sheetBody.empty()) return sheetCss;
  TCssFontStyle font;
  // The font is read from the sheet and the background from the template, so each side supplies
  // the part it decides.
  ParseCssFont(sheetBody, font, true);
  TCssBgStyle background;
  ParseCssBackground(templateBody, background, false);
  // A size of "0" falls back to 13. The em base comes after this test and so replaces either value
  // when em sizes are on.
  if (font.Size == "0") font.Size = "13";
  if (settings.TEXTSIZE_EM) font.Size = std::to_string(settings.TEXTSIZE_EM_BASE);
  const std::string body =
      "body {" +
      BuildFontCss(font.FontStyle, font.Variant, font.Weight, font.Size, font.LineHeight, font.Family, font.Color,
                   font.Alpha, true, settings.TEXTSIZE_EM, 13, 0) +
      BuildCssBackground(background.Color, background.Image, background.Repeat, background.Position, background.Origin,
                         background.Size, background.Alpha, background.Attachment == "fixed", false) +
      margin + padding + "}";
  return ReplaceFirst(sheetCss, sheetBody, body);
}

}  // namespace

// Supplies the page colour and margins an open editor would give, for runs without one. The
// margins are those of a newly made document.
CssBodyBox HeadlessEditorBox(const TWebIni& settings) {
  const richdoc::Document blank;
  // An empty setting and "none" both mean white.
  const bool ownColour = !settings.EDITOR_BG.empty() && settings.EDITOR_BG != "none";
  return {ownColour ? HtmlToColor(settings.EDITOR_BG) : clWhite, blank.topMargin, blank.rightMargin, blank.bottomMargin,
          blank.leftMargin};
}

// Does the whole job for a given sheet and editor box: export, source, runtime block, merge, save.
void WriteRuntimeStyles(TWebIni& settings, richdoc::StyleSheet sheet, const CssBodyBox& editor) {
  const std::string projectFolder = settings.ProjectFolder();
  EnsureFolder(projectFolder + "temp/");
  // No work file is needed, but one left by an older run must not linger.
  std::remove((projectFolder + "temp/textstyles_temp.css").c_str());

  ExportContext context;
  context.project = ExportProjectOf(settings);
  std::string sheetCss;
  // Fills sheetCss with the exported rules, as UTF-8 when UNICODE2 is set.
  SaveCssToStream(sheet, settings.UNICODE2 ? kCssUtf8 : 0, context, editor, sheetCss);

  // Loaded before anything is saved, because the file found here may be the same one that is
  // written at the end.
  const std::string source =
      LoadTextFile(FindTemplateFile(ProgramFolder(), settings.projectTemplateFolder, "textstyles.css", projectFolder));
  // The search highlight is derived from the editor's background. clNone is no colour that could
  // be mixed, so white takes its place.
  const std::string highlight = ColorToHtml(MixWithWhite(editor.color == clNone ? clWhite : editor.color, -250, 80));
  const std::string runtime = RuntimeStylesWriter(settings, source).Build(highlight);
  // The runtime block goes behind the sheet's own rules, so at equal specificity its rules win.
  SaveTextFileIfChanged(settings.projectTemplateFolder + "textstyles.css",
                        MergeBodyRule(settings, source, sheetCss) + runtime, false);
}

// The same job with no editor open: the sheet comes from the project and the box from the
// settings.
void WriteRuntimeStyles(TWebIni& settings) {
  WriteRuntimeStyles(settings, OpenProjectSiteSheet(settings), HeadlessEditorBox(settings));
}

// Fills the shared responsive template with the first field of the options for "%1" and the icon
// colour for "%2".
std::string GetResponsiveCss(const TWebIni& settings) {
  std::string css = LoadTextFile(SharedTemplateFolder(ProgramFolder()) + "responsive_css.css");
  ReplaceAllIn(css, "%1", GetField(settings.TEMPLATE_RESPONSIVE_OPTIONS, 1));
  // The default is written without "#" like the setting itself, since the next line adds it for
  // both.
  const std::string icons = settings.MOBILE_ICONS_COLOR.empty() ? "4C4C4C" : settings.MOBILE_ICONS_COLOR;
  return ReplaceAll(css, "%2", "#" + icons);
}

}  // namespace vlm
