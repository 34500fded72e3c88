/*
 * Turns the sections of a tooltip ini file into CSS rules and tagged settings, and builds from
 * those two texts the script that starts the tooltips of one style. BuildTooltipStylesCss runs
 * first and makes both texts; MakeTooltipScript reads no ini file but searches the texts for the
 * style's name. The two are therefore bound by their format: a change to the tags or selectors
 * written by BuildOneTooltipCss has to be made in the searches of MakeTooltipScript too.
 */
#include "templates/core/tooltips/tooltip_styles.h"

#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_font_build.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/profile_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

// The profile reader of the system returns at most this much of a value.
constexpr std::size_t kLongestValue = 2047;

// An existing file is left untouched, so styles edited in the project are not overwritten by the
// shared defaults.
void CopySharedDefault(const std::string& fileName) {
  if (!IsFile(fileName)) CopyFileTo(SharedTemplateFolder() + "hintstyles.ini", fileName);
}

// Without an open project the folder is passed empty, leaving the program folder as the place to
// look.
std::string ArrowTemplate() {
  const TWebIni* settings = WebIni();
  return GetSiteIniSection(settings ? settings->projectTemplateFolder : "", ProgramFolder(), "TOOLTIP_ARROWS");
}

std::string Tagged(const std::string& name, const std::string& value) {
  return "<" + name + ">" + value + "</" + name + ">";
}

// Returns the font part of the text as BuildFontCss spells it, which may differ from the spelling
// in the ini file.
std::string TextFont(const std::string& tiptext) {
  TCssFontStyle font;
  ParseCssFont(tiptext, font, false);
  return BuildFontCss(font.FontStyle, font.Variant, font.Weight, font.Size, font.LineHeight, font.Family, font.Color,
                      font.Alpha, true, false, 13, 0);
}

}  // namespace

std::vector<std::string> ReadTooltipStyleNames(const std::string& fileName) {
  CopySharedDefault(fileName);
  return ProfileSectionNames(LoadTextFile(fileName));
}

std::vector<FHintEntry> LoadTooltipStyles(const std::string& fileName) {
  if (!IsFile(fileName)) {
    FHintEntry text, image;
    text.name = "hhint";
    image.name = "ihint";
    text.position = image.position = "auto";
    return {text, image};
  }
  const std::string text = LoadTextFile(fileName);
  std::vector<FHintEntry> styles;
  for (const std::string& name : ProfileSectionNames(text)) {
    // The limit applies to each key by itself, the CSS texts included; anything beyond it is cut
    // off.
    const auto value = [&](const char* key) { return ProfileValue(text, name, key).substr(0, kLongestValue); };
    FHintEntry e;
    e.name = name;
    e.tiptopcss = value("tiptopcss");
    e.tiptitle = value("tiptitle");
    e.tiptext = value("tiptext");
    e.tipbottom = value("tipbottom");
    e.sticky = ParseBoolExpr(value("sticky"));
    e.arrows = ParseBoolExpr(value("arrows"));
    e.more = value("more");
    e.position = value("position");
    e.tipcss = value("tipcss");
    styles.push_back(e);
  }
  return styles;
}

void BuildOneTooltipCss(const FHintEntry& e, std::string& settings, std::string& css) {
  settings = Tagged("sticky", BoolToText(e.sticky)) + Tagged("arrows", BoolToText(e.arrows)) + Tagged("more", e.more) +
             Tagged("position", e.position);
  // For a style "hhint" the scope is ".hhint ", so a tipcss of "width:200px;" becomes ".hhint
  // .tip{width:200px;}". This rule has to stay ahead of the title and text rules, because
  // MakeTooltipScript looks for ".hhint .tip", which also begins their selectors.
  const std::string scope = "." + e.name + " ";
  css.clear();
  if (!e.tipcss.empty()) css += scope + ".tip{" + e.tipcss + "}\r\n";
  if (!e.tiptitle.empty()) css += scope + ".tip-title{" + e.tiptitle + "}\r\n";
  if (!e.tiptext.empty()) {
    // The font goes into a rule of its own that names the paragraphs too, while the remaining
    // declarations apply to the text box alone.
    const std::string font = TextFont(e.tiptext);
    std::string rest = e.tiptext;
    TakeOutFirstNoCase(rest, font);
    css += scope + ".tip-text{" + rest + "}\r\n";
    css += scope + ".tip-text," + scope + ".tip-text p{" + font + "}\r\n";
  }
  if (!e.arrows) return;
  TCssBgStyle bg;
  ParseCssBackground(e.tipcss, bg, false);
  // The arrows take the background colour of the tip box, and black when tipcss gives none.
  if (bg.Color.empty()) bg.Color = "000000";
  std::string arrows = ReplaceAll(ArrowTemplate(), "%SIZE%", "5px");
  arrows = ReplaceAll(arrows, "%CLR%", BuildCssBackgroundColor(bg));
  // The template writes its rules for the class "tip"; putting the style's own class there, as in
  // ".hhint.", keeps the arrows of several styles apart in one style sheet.
  css += ReplaceAll(arrows, ".tip.", "." + e.name + ".");
}

void BuildTooltipStylesCss(const std::string& fileName, std::string& css, std::string& settings) {
  css.clear();
  settings.clear();
  CopySharedDefault(fileName);
  for (const FHintEntry& e : LoadTooltipStyles(fileName)) {
    std::string oneSettings, oneCss;
    BuildOneTooltipCss(e, oneSettings, oneCss);
    css += oneCss;
    settings += Tagged(e.name, oneSettings);
  }
}

std::string MakeTooltipScript(const std::string& styleName, const std::string& allSettings,
                              const std::string& stylesCss) {
  const std::string settings = ExtractBetween(allSettings, "<" + styleName + ">", "</" + styleName + ">");
  std::string box = ExtractBetween(stylesCss, "." + styleName + " .tip", "}");
  // Without a box rule for this style, width and height are looked for in the whole text.
  if (box.empty()) box = stylesCss;
  const std::string width = StripCssUnits(ExtractBetween(box, "width:", ";"));
  // The semicolon before "height:" keeps "line-height:" from being taken for the height. From
  // "{width:200px;height:80px;" the script gets ",width:200,height:80".
  const std::string height = StripCssUnits(ExtractBetween(box, ";height:", ";"));
  // Each option brings its own leading comma, since className stands before them in the script.
  std::string params;
  if (!width.empty()) params += ",width:" + width;
  if (!height.empty()) params += ",height:" + height;
  if (ParseBoolExpr(ExtractBetween(settings, "<sticky>", "</sticky>"))) params += ",sticky:true";
  if (ParseBoolExpr(ExtractBetween(settings, "<arrows>", "</arrows>"))) params += ",arrows:true";
  // The text is passed to the plugin as written, so it must be one or more complete options
  // without a comma in front.
  if (const std::string more = ExtractBetween(settings, "<more>", "</more>"); !more.empty()) params += "," + more;
  const std::string position = ExtractBetween(settings, "<position>", "</position>");
  if (!position.empty() && position != "auto") params += ",dir:\"" + position + "\"";
  std::string script =
      "$(document).ready(function(){$(\"a.%ID%,td.%ID%,label.%ID%\").cluetip({className:\"%ID%\"%params%});});";
  // The options go in before the name, so a %ID% inside the "more" text is replaced as well.
  script = ReplaceAll(script, "%params%", params);
  script = ReplaceAll(script, "%ID%", styleName);
  return ReplaceAll(script, "#39", "'");
}

}  // namespace vlm
