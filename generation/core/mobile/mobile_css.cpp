/*
 * Makes the style sheets of mobile pages by filling the placeholders of two template sections.
 * WriteMobileCss fills in the colours it is given and saves the page sheet. BuildMobileMenuCss
 * fills the menu sheet from the element blocks, or from the table's fallbacks where a block is
 * empty, and returns it unsaved. It also changes the settings: the icon colour is stored when none
 * is set, and the list of used Google fonts is updated.
 */
#include "generation/core/mobile/mobile_css.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_records.h"
#include "foundation/core/text/encoding/base64.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/pipeline/template_section.h"
#include "generation/core/styles/google_fonts.h"
#include "site/core/settings/web_ini.h"
#include "site/core/settings/web_ini_keys.h"

namespace vlm {
namespace {

// A placeholder of the menu CSS, the element whose block fills it and the
// CSS used when that block is empty ("%COLORn%" takes field n of the colours,
// "%PAGE%" the page colour).
struct MobileElementCss {
  const char* placeholder;
  const char* element;
  const char* fallback;
};

constexpr const char* kMenuBackground =
    "border-top:1px solid #515151;border-bottom:1px solid #1b1b1b;background:#3a3a3a;";
constexpr const char* kMenuHover = "background:#222222;border-top:1px solid #222222;border-bottom:1px solid #222222;";
// The default icon colour is read out of this text by searching for ";color:", so the colour needs
// a semicolon on both sides.
constexpr const char* kTitleCss =
    "text-align:center;margin: 0 37px;color:#FFFFFF;font: bold 20px/44px Arial, Helvetica, sans-serif;"
    "text-shadow:0 -1px 0 rgba(0, 0, 0, 0.6);";

// Each row is applied to the whole sheet in turn. A row with an empty fallback simply removes its
// placeholder when the element has no block.
constexpr MobileElementCss kElements[] = {
    {"%header_css%", "topbar", "border-top:1px solid #4d4c4c;background: #%COLOR10%;"},
    {"%title_css%", "title", kTitleCss},
    {"%title_a_css%", "title_a", ""},
    {"%content_css%", "content", "padding:4px;position:relative;background:%PAGE%;"},
    {"%level0_css%", "level0",
     "padding-left:5px;letter-spacing:2px;font: bold 20px/36px Arial, Helvetica, sans-serif;color:#%COLOR5%;"
     "text-shadow: 0px 0px 10px #ffffff"},
    {"%level0_a_css%", "level0_a", ""},
    {"%level1_a_css%", "level1_a", ""},
    {"%level2_a_css%", "level2_a", ""},
    {"%level3_a_css%", "level3_a", ""},
    // Light enough to read on the menu's background and its hover colour (4.5:1 and more).
    {"%level1_css%", "level1",
     "color:#BBBBBB;font: 14px/26px Arial, Helvetica, sans-serif;text-decoration:none;padding-left:5px;"},
    {"%level2_css%", "level2",
     "padding-left: 15px;text-decoration:none;color:#FFFFFF;font: 13px/20px Arial, Helvetica, sans-serif;"},
    {"%level3_css%", "level3",
     "padding-left:30px;text-decoration:none;color:#FFFFFF;font: 13px/20px Arial, Helvetica, sans-serif;"},
    {"%lmenu_css%", "lmenu", kMenuBackground},
    {"%mmenu_css%", "mmenu", kMenuBackground},
    {"%smenu_css%", "smenu", kMenuBackground},
    {"%ssmenu_css%", "ssmenu", ""},
    {"%i_page_body_css%", "i_page_body", "box-shadow: -2px 0 4px rgba(0,0,0,.7);background:%PAGE%;"},
    {"%lmenu:hover%", "lmenu:hover", kMenuHover},
    {"%mmenu:hover%", "mmenu:hover", kMenuHover},
    {"%smenu:hover%", "smenu:hover", kMenuHover},
    {"%ssmenu:hover%", "ssmenu:hover", ""},
    {"%description%", "description", "color:#c0c0c0;padding:0 26px;font:12px helvetica,arial,sans-serif;"},
};

// Only the listed fields are filled; placeholders of other fields stay in the text. The closing
// percent sign keeps %COLOR1% from matching inside %COLOR10%.
std::string FillColours(std::string text, const std::string& colours, std::initializer_list<int> fields) {
  for (int field : fields) ReplaceAllIn(text, "%COLOR" + std::to_string(field) + "%", GetField(colours, field));
  return text;
}

bool IsHexDigits(const std::string& text) {
  return (text.size() == 3 || text.size() == 6) &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// The background colour of the style's own "body" rule in its styles.css (as
// the parser gives it, maybe without "#"); "" when it sets none.
std::string StylePageColour(const TWebIni& settings) {
  const std::string css = LoadTextFile(
      FindTemplateFile(ProgramFolder(), settings.projectTemplateFolder, "styles.css", settings.ProjectFolder()));
  // The word must stand at the start or after a blank, "}" or ",", and be followed directly by its
  // block. So "html,body{background:#fff}" yields "background:#fff", while ".mybody{" and
  // "body.x{" do not match. The first match decides, even if a later body rule sets a background.
  static const std::regex bodyRule(R"((?:^|[\s},])body\s*\{([^}]*)\})", std::regex::icase);
  std::smatch match;
  if (!std::regex_search(css, match, bodyRule)) return {};
  TCssBgStyle background;
  ParseCssBackground(match[1].str(), background, true);
  return Trim(background.Color);
}

}  // namespace

std::string MobilePageColour(const TWebIni& settings) {
  const std::string own = "#" + GetField(settings.MOBILE_COLORS, 7);
  // Any change to the colour list makes its seventh field win, even if that field itself still has
  // the default value. Only an untouched list lets the style's body colour through. MOBILE_COLORS
  // must remain a known key, since its entry is read directly.
  if (settings.MOBILE_COLORS != FindWebIniKey("MOBILE_COLORS")->defaultText) return own;
  const std::string style = StylePageColour(settings);
  return style.empty() ? own : SafeIconColour(style);
}

std::string SafeIconColour(const std::string& colour) {
  if (colour.starts_with('#') && IsHexDigits(colour.substr(1))) return colour;
  // Hex is tried before names, so "abc" becomes "#abc" while "red" falls through and is kept as a
  // name. Whatever fits neither form, such as "#12345" or an empty text, ends as "#ffffff". The
  // result therefore holds no quote or semicolon that could end the attribute or declaration it is
  // put into.
  if (IsHexDigits(colour)) return "#" + colour;
  if (!colour.empty() && std::all_of(colour.begin(), colour.end(), [](unsigned char c) { return std::isalpha(c); }))
    return colour;
  return "#ffffff";
}

void WriteMobileCss(const TWebIni& settings, const std::string& colours) {
  // The numbers are the colour fields this section may use; a placeholder for another field has to
  // be added here to be filled.
  const std::string css = FillColours(PageSection(settings, "MOBILE_PAGE_STYLE"), colours, {3, 7, 8, 9, 10});
  SaveTextFileIfChanged(settings.ProjectFolder() + "web/documents/mobile.css", css, false);
}

std::string ColoredSvgBase64(const std::string& file, const std::string& colour) {
  const std::string svg = LoadTextFile(SharedTemplateFolder(ProgramFolder()) + "images/" + file);
  // The picture has to contain exactly this fill text, and only its first occurrence is
  // recoloured. Just the encoded data is returned, so the sheet must supply the rest of the data
  // address around the placeholder.
  return EncodeBase64(ReplaceFirst(svg, "fill=\"#000000\"", "fill=\"" + colour + "\""));
}

std::string BuildMobileMenuCss(TWebIni& settings, const std::string& elementCss) {
  std::string css = PageSection(settings, "MOBILE_PAGE_STYLE_2");
  std::string titleCss;
  const std::string pageColour = MobilePageColour(settings);
  for (const MobileElementCss& element : kElements) {
    const std::string tag = element.element;
    // The ">" belongs to the search text, so looking for "title" does not stop at "<title_a>". A
    // missing block and an empty one both lead to the fallback.
    std::string value = ExtractBetween(elementCss, "<" + tag + ">", "</" + tag + ">");
    if (value.empty())
      value = ReplaceAll(FillColours(element.fallback, settings.MOBILE_COLORS, {5, 10}), "%PAGE%", pageColour);
    if (tag == "title") titleCss = value;
    ReplaceAllIn(css, element.placeholder, value);
  }
  // Once stored, the icon colour no longer follows the title's CSS. A title without ";color:"
  // gives "#ffffff".
  if (settings.MOBILE_ICONS_COLOR.empty())
    settings.MOBILE_ICONS_COLOR = SafeIconColour(ExtractBetween(titleCss, ";color:", ";", "#ffffff", true));
  // A stored colour may come from elsewhere, so it is checked again here; the setting itself keeps
  // its spelling.
  const std::string colour = SafeIconColour(settings.MOBILE_ICONS_COLOR);
  ReplaceAllIn(css, "%hamburger%", ColoredSvgBase64("hamburger.svg", colour));
  ReplaceAllIn(css, "%search%", ColoredSvgBase64("search.svg", colour));
  // Searched last, because fonts named in the element blocks are in the sheet only after the
  // replacements.
  settings.MOBILECSS_USEDGOOGLEFONTS =
      TWEbFonts::FindGoogleFontsInCss(css, settings.MOBILECSS_USEDGOOGLEFONTS, SharedTemplateFolder(ProgramFolder()));
  return css;
}

}  // namespace vlm
