// The shipped template "vandel21" in its two colour styles, the shared
// template folder, the content templates and the presets: the blocks and
// markers the generator looks for, valid markup once filled, readable colours,
// and the text stylesheet as the stylesheet writer makes it.
//
// VLM_UPDATE_TEMPLATE_DATA=1 rewrites textstyles.ini in its complete form and
// textstyles.css from it, in the source tree, after textstyles.ini was edited.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "content/core/export/export_context.h"
#include "content/core/styles/site_text_css.h"
#include "document/core/profile_text.h"
#include "document/core/style_ini.h"
#include "document/core/vdoc.h"
#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/testing/program_home.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

const std::string kProgramData = std::string(VLM_SOURCE_DIR) + "program-folder/";
// Built from the constant above, which works because globals of one source file are initialised in
// the order they are written. Keep the order when adding paths.
const std::string kTemplate = kProgramData + "webtemplates/vandel21/";
// The shared folder as the build lays it out from the back-end's role folders.
const std::string kShared = std::string(VLM_PROGRAM_DATA_DIR) + "webtemplates/___shared/";
// v4 is the light style and v5 the dark one. Most tests here run once for each.
const std::vector<std::string> kStyles = {"v4", "v5"};
// The only files in which the colour styles differ.
const std::set<std::string> kColourFiles = {"styles.css", "textstyles.css", "textstyles.ini", "images/thumbnail.png"};

std::string Read(const std::string& path) { return testing::ReadFileBytes(path); }
std::string SiteIni(const std::string& style) { return Read(kTemplate + style + "/site.ini"); }
std::string Block(const std::string& siteIni, const std::string& name) { return GetTextSectionCS(siteIni, name, true); }

// Only the exact value 1 turns updating on. The pointer is tested first because getenv gives null
// for an unset variable, and a string must not be made from null.
bool Updating() {
  const char* update = std::getenv("VLM_UPDATE_TEMPLATE_DATA");
  return update && std::string(update) == "1";
}

// tidy's verdict on a page: below 2 means no errors (warnings allowed).
testing::CommandResult Tidy(const std::string& html) {
  // The folder is removed when this function returns, which is after tidy has finished, so the
  // result can be used but the page file is gone.
  testing::TempFolder folder;
  const std::string page = folder.Write("page.html", html);
  return testing::RunCommand("tidy -e -q '" + page + "'");
}

// A block of site.ini and the texts it must contain. Only their presence is checked, not their
// order or number, so the markup around them may change freely.
struct BlockMarkers {
  const char* block;
  std::vector<const char*> markers;
};

// The markers are matched with upper and lower case as written: %COLOR3% and %header_css% are
// different in kind and neither may change its case. A block that gains a placeholder the
// generator depends on should gain it here too.
const std::vector<BlockMarkers> kBlocks = {
    {"V-MAINMENU-TAG-TEXT",
     {"class=\"mmenu\"", "href=\"%MenuItemUrl%\"", "target=\"%MenuItemTarget%\">%MenuItemText%</a>", "<ul"}},
    {"V-MAINMENU-TAG-TEXT_NOPAGES", {"class=\"mmenu\"", "href=\"%MenuItemUrl%\"", "%MenuItemText%</a>"}},
    {"V-SUBMENU-TAG-TEXT", {"class=\"smenu\"", "href=\"%MenuItemUrl%\"", "%MenuItemText%</a></li>"}},
    {"V-SS2MENU-TAG-TEXT", {"href=\"%MenuItemUrl%\"", "%MenuItemText%</a></li>"}},
    {"MAINMENU", {"%MAINMENU%</ul></li>"}},
    {"MAINMENU_NOPAGES", {"%MAINMENU%</li>"}},
    {"EMPTYSUBMENU-TEXT", {"<!--"}},
    {"JAVASCRIPT-TYPE4-TEXT-MENU-NF", {"<script>", "menu-button", "aria-expanded", "Escape", "</script>"}},
    {"JAVASCRIPT-TYPE5-TEXT-MENU-NF", {"<script>", "</script>"}},
    {"META",
     {"name=\"viewport\"", "%DESCRIPTION%", "%KEYWORDS%",
      "<!--favicon--><link rel=\"icon\" href=\"../favicon.ico\" type=\"image/ico\"><!--/favicon-->"}},
    {"PAGE", {"%PAGEHEADER%", "%PAGECONTENT%", "%PAGEFOOTER%"}},
    {"PAGEHEADER", {"<h1 class=\"pageheader\">%PageHeaderText%</h1>"}},
    {"ALT-HEADER", {"<head>", "<title>%TITLE%</title>", "%GENERATOR%", "</head>", "<body>"}},
    {"SEARCH_FORM", {"<form", "action=\"%ACTION%\"", "method=\"post\""}},
    {"XML_SITEMAP", {"<urlset", "%URL%"}},
    {"XML_SITEMAP_URL", {"%URL%", "%MODIFIED%", "%CHANGEFREQ%", "%PRIORITY%"}},
    {"XML_DATE", {"yyyy-mm-dd"}},
    {"XML_SITEMAP_MOBILE", {"<urlset", "%URL%"}},
    {"XML_SITEMAP_URL_MOBILE", {"%URL%", "%MODIFIED%", "%CHANGEFREQ%", "%PRIORITY%"}},
    {"XML_DATE_MOBILE", {"yyyy-mm-dd"}},
    {"MOBILE_PAGE_2",
     {"<head>", "%HEAD%", "%BODY%", "%FOOTER%", "%TITLE%", "%HOME%", "%W_ID%", "%ROOT%", "%LANG%", "%MORE_JS%",
      "%MARQUEE%", "<div id=\"i_menu\"></div>", "load_menu();"}},
    {"MOBILE_PAGE_2_NOTEMPLATE", {"<head>", "%HEAD%", "%BODY%", "%FOOTER%", "%MORE_JS%"}},
    {"MOBILE_PAGE_FOOTER", {"<head>", "%HEAD%", "%BODY%", "%HOME%", "%TITLE%"}},
    {"MOBILE_PAGE", {"<head>", "%HEAD%", "%BODY%", "%FOOTER%", "%HOME%", "%TITLE%", "../documents/mobile.css"}},
    {"MOBILE_PAGE_STYLE", {"%COLOR3%", "%COLOR7%", "%COLOR8%", "%COLOR9%", "%COLOR10%"}},
    {"MOBILE_PAGE_STYLE_2",
     {"%header_css%",      "%title_css%",    "%hamburger%",   "%search%",      "%title_a_css%",  "%content_css%",
      "%level0_css%",      "%level1_css%",   "%level2_css%",  "%level3_css%",  "%level0_a_css%", "%level1_a_css%",
      "%level2_a_css%",    "%level3_a_css%", "%lmenu_css%",   "%mmenu_css%",   "%smenu_css%",    "%ssmenu_css%",
      "%i_page_body_css%", "%lmenu:hover%",  "%mmenu:hover%", "%smenu:hover%", "%ssmenu:hover%", "%description%"}},
    {"MOBILE_BODY_STYLE", {"%i_body_css%"}},
    {"MOBILE_SITEMAP",
     {"%COLOR1%", "%COLOR2%", "%COLOR3%", "%COLOR4%", "%COLOR5%", "%COLOR6%", "%COLOR11%", "%COLOR12%", "%TITLE%",
      "%FAVICON%", "%SITENAME1%", "%SITENAME2%", "<!--menu-->%SITEMAP%<!--/menu-->", "%CHARSET%", "jquery_utils.js"}},
    {"MOBILE_SITEMAP_MMENU", {"onmousedown=\"openmenu(this);\">", "%MENU_NAME%</span>", "%W_ID%"}},
    {"MOBILE_SITEMAP_SMENU",
     {"<li class=\"ms_smenu id_%W_ID%\">", "smenu_a", "href=\"%URL%\"", "%MENU_NAME%", "\"level2", "%DESCRIPTION%"}},
    {"MOBILE_SITEMAP_MMENU_END", {"</ul></li>"}},
    {"IPHONE_DETECTION", {"<script>", "%PAGE_NAME%"}},
    {"SCREEN_DETECTION", {"<script>", "%PAGE_NAME%"}},
};

// Checks the plain keys of each site.ini first, then every block of the table, and last the way
// from the frame's script placeholder to the menu script. The checks are text searches on the raw
// file, so line ends count as well.
TEST(TemplateData, BothStylesHoldEveryBlockWithItsMarkers) {
  for (const std::string& style : kStyles) {
    const std::string ini = SiteIni(style);
    const std::string path = kTemplate + style + "/site.ini";
    // A missing key reads as the empty default, so it fails both this check and the one for the
    // version.
    EXPECT_EQ(ReadFileValue(path, "TEMPLATE-TYPE", ""), "4") << style;
    EXPECT_NE(ReadFileValue(path, "VERSION", ""), "") << style;
    // Present and empty: the drop-down menu needs no button blocks.
    for (const char* key : {"\r\nTEMPLATE-MAINMENU=\r\n", "\r\nTEMPLATE-SUBMENU=\r\n"})
      EXPECT_NE(ini.find(key), std::string::npos) << style << key;
    for (const BlockMarkers& expected : kBlocks) {
      const std::string block = Block(ini, expected.block);
      // Stops the test at the first empty block, since each of its markers would otherwise be
      // reported as missing too.
      ASSERT_FALSE(block.empty()) << style << " " << expected.block;
      for (const char* marker : expected.markers)
        EXPECT_NE(block.find(marker), std::string::npos) << style << " " << expected.block << ": " << marker;
    }
    // The script key named in the frame leads to the script in both menu modes.
    const std::string frame = Read(kTemplate + style + "/noframes.html");
    // For a frame with %JAVASCRIPT-TYPE4-MENU% the key is "TYPE4-MENU". The text menu's block then
    // has the name JAVASCRIPT-TYPE4-TEXT-MENU-NF, and the space-saving one
    // JAVASCRIPT-TYPE5-TEXT-MENU-NF.
    const std::string scripts = ExtractBetweenCS(frame, "<!--scripts-->", "<!--endscripts-->");
    const std::string key = ExtractBetweenCS(scripts, "%JAVASCRIPT-", "%");
    // The replacements below leave a key without this prefix as it is, so both lookups would ask
    // for the same name and the comparison would prove nothing.
    ASSERT_TRUE(key.starts_with("TYPE4-")) << style;
    const std::string type4 = Block(ini, "JAVASCRIPT-" + ReplaceFirst(key, "TYPE4-", "TYPE4-TEXT-") + "-NF");
    const std::string type5 = Block(ini, "JAVASCRIPT-" + ReplaceFirst(key, "TYPE4-", "TYPE5-TEXT-") + "-NF");
    EXPECT_FALSE(type4.empty()) << style;
    EXPECT_EQ(type4, type5) << style << ": the menu script is the same while space-saving menus are still on";
  }
}

// The frame must keep its placeholders and its landmarks for screen readers, and pass tidy while
// the placeholders are still unfilled. The menu files are checked in the form FilledFrame joins
// them.
TEST(TemplateData, BothStylesHoldTheFrameAndMenuFiles) {
  for (const std::string& style : kStyles) {
    const std::string folder = kTemplate + style + "/";
    const std::string frame = Read(folder + "noframes.html");
    for (const char* marker :
         {"%PAGE%", "%LEVEL1MENU%", "%sitename1%", "%SITELANGUAGES%",
          "<div id=\"banner\"><a href=\"%homepage%\"><img src=%IMAGE:BANNER% alt=\"\"></a></div>",
          "src=\"../images/cti_0.jpg\"", "<a class=\"skip-link\" href=\"#main\"", "<header", "<nav",
          "aria-label=", "<main id=\"main\"", "<div id=\"xm1\">%PAGE%</div>", "aria-expanded=\"false\"",
          "<link href=\"styles.css\" rel=\"stylesheet\" type=\"text/css\">"})
      EXPECT_NE(frame.find(marker), std::string::npos) << style << ": " << marker;
    const testing::CommandResult tidy = Tidy(frame);
    EXPECT_LT(tidy.exitCode, 2) << style << tidy.output;

    // Compared whole and with its CR LF line ends: the list must hold the placeholder and nothing
    // else, because the menu items bring their own list elements.
    EXPECT_EQ(ExtractBetween(Read(folder + "LEVEL1MENU"), "<body>", "</body>"),
              "\r\n<ul id=\"mmenu\">%MAINMENU%</ul>\r\n");
    // The file has to exist although it is empty. file_size throws for a missing file, so this
    // check comes first and names the reason.
    EXPECT_TRUE(fs::is_regular_file(folder + "LEVEL2MENU"));
    EXPECT_EQ(fs::file_size(folder + "LEVEL2MENU"), 0u);
    EXPECT_TRUE(fs::is_regular_file(folder + "styles.css"));
    EXPECT_TRUE(fs::is_directory(folder + "images"));
  }
}

// Files below a folder, relative to it.
std::set<std::string> FilesBelow(const std::string& folder) {
  // Paths are kept relative so that the two styles' folders can be compared with each other and
  // with kColourFiles. Only files are listed, so an empty folder on one side goes unnoticed.
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).string());
  return files;
}

// The dark style's frame also holds the template's one editable area, below
// the page; the light one, which the sample and the benchmark site use, has none.
TEST(TemplateData, TheColourStylesDifferOnlyInTheirColourFilesAndTheDarkOnesArea) {
  const std::set<std::string> light = FilesBelow(kTemplate + "v4"), dark = FilesBelow(kTemplate + "v5");
  EXPECT_EQ(light, dark);
  // The line end belongs to the text, so that taking the area out of the dark frame removes the
  // whole line and leaves exactly the light frame.
  const std::string area = "<div class=\"site-area\"><!--%area(area1,300px,)%--></div>\r\n";
  for (const std::string& file : light) {
    if (kColourFiles.contains(file)) continue;
    const std::string darkText = Read(kTemplate + "v5/" + file);
    // The dark text is brought to the light one's form, for the frame only. An edit to any other
    // shared file therefore has to be made in both style folders.
    EXPECT_EQ(Read(kTemplate + "v4/" + file), file == "noframes.html" ? ReplaceFirst(darkText, area, "") : darkText)
        << file;
  }
  // The loop above would also pass if both frames lacked the area, since replacing a text that is
  // not there changes nothing. These two checks fix which side has it.
  EXPECT_EQ(Read(kTemplate + "v4/noframes.html").find("<!--%area("), std::string::npos);
  EXPECT_NE(Read(kTemplate + "v5/noframes.html").find(area), std::string::npos);
  // The reverse check: a colour file copied unchanged from one style to the other would leave that
  // style without its own colours.
  for (const std::string& file : kColourFiles)
    EXPECT_NE(Read(kTemplate + "v4/" + file), Read(kTemplate + "v5/" + file)) << file;
}

// The pictures the user may replace: each image map is a GIF of its
// picture's size (the blend reads both pixel by pixel), and the headline is
// drawn on the banner picture in the format of the banner's map.
TEST(TemplateData, EveryImageMapHasItsPictureOfTheSameSize) {
  for (const std::string& style : kStyles) {
    const std::string images = kTemplate + style + "/images/";
    for (const char* name : {"banner", "cti_0"}) {
      const Picture map = LoadPicture(images + name + ".map");
      const Picture picture = LoadPicture(images + name + ".jpg");
      // The map is named .map, so its format is read from its first bytes. "GIF8" begins both
      // kinds of GIF, 87a and 89a.
      EXPECT_TRUE(Read(images + name + ".map").starts_with("GIF8")) << style << " " << name;
      // Without this, two pictures that could not be read might agree in size and pass.
      ASSERT_FALSE(picture.isEmpty()) << style << " " << name;
      EXPECT_EQ(map.width(), picture.width()) << style << " " << name;
      EXPECT_EQ(map.height(), picture.height()) << style << " " << name;
    }
    // The headline's settings are searched as plain text: they must name the banner picture
    // checked above and ask for a JPEG result.
    const std::string headline = Block(SiteIni(style), "COMPANYTITLEIMAGE");
    EXPECT_NE(headline.find("BACKIMAGEPATH banner.jpg"), std::string::npos) << style;
    EXPECT_NE(headline.find("FORCE_JPG TRUE"), std::string::npos) << style;
    EXPECT_FALSE(Block(SiteIni(style), "COMPANYTITLEIMAGE2").empty()) << style;
  }
}

// The drop-down menu as the menu builder joins the blocks, in the frame.
std::string FilledFrame(const std::string& style) {
  // Returns one style's frame with a two-entry menu, its script and a short page in it, ready for
  // tidy. Placeholders that are not replaced here, such as the site name, stay as ordinary text.
  const std::string ini = SiteIni(style);
  // Fills the three item placeholders of a block. A block without one of them, such as the submenu
  // item, which need not have a target, passes through that step unchanged.
  auto item = [&](const std::string& block, const std::string& url, const std::string& text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(Block(ini, block), "%MenuItemUrl%", url), "%MenuItemText%", text),
                      "%MenuItemTarget%", "_self");
  };
  // The main item's block opens the nested list and its list item but does not close them. The two
  // pages follow as items, and the MAINMENU block adds the closing tags after %MAINMENU%.
  const std::string withPages = item("V-MAINMENU-TAG-TEXT", "../en/a.html", "Menu") + "\r\n" +
                                item("V-SUBMENU-TAG-TEXT", "../en/a.html", "A") + "\r\n" +
                                item("V-SUBMENU-TAG-TEXT", "../en/b.html", "B") + "\r\n";
  // A menu without pages opens no nested list, so MAINMENU_NOPAGES closes only the list item. The
  // empty-submenu block, an HTML comment, stands where the pages would be.
  const std::string single =
      item("V-MAINMENU-TAG-TEXT_NOPAGES", "../en/c.html", "Single") + "\r\n" + Block(ini, "EMPTYSUBMENU-TEXT");
  const std::string menu = "<!--mmenu-->" + ReplaceFirst(Block(ini, "MAINMENU"), "%MAINMENU%", withPages) +
                           ReplaceFirst(Block(ini, "MAINMENU_NOPAGES"), "%MAINMENU%", single) + "<!--/mmenu-->";
  // LEVEL1MENU is a whole HTML document. It is filled first, and then only what stands between its
  // body tags goes into the frame, which has a head and body of its own.
  const std::string level1 = ReplaceFirst(Read(kTemplate + style + "/LEVEL1MENU"), "%MAINMENU%", menu);
  std::string frame = Read(kTemplate + style + "/noframes.html");
  frame = ReplaceFirst(frame, "%LEVEL1MENU%", ExtractBetween(level1, "<body>", "</body>"));
  frame = ReplaceFirst(frame, "%JAVASCRIPT-TYPE4-MENU%", Block(ini, "JAVASCRIPT-TYPE4-TEXT-MENU-NF"));
  return ReplaceFirst(frame, "%PAGE%", "<p>Text</p>");
}

// Unfilled blocks are only fragments, with tags opened in one and closed in another. So they are
// joined as the generator would join them and the results are judged as whole documents: tidy for
// HTML, an XML parser for the sitemaps.
TEST(TemplateData, FilledMenusFramesAndSitemapsAreValidMarkup) {
  for (const std::string& style : kStyles) {
    const testing::CommandResult frame = Tidy(FilledFrame(style));
    EXPECT_LT(frame.exitCode, 2) << style << frame.output;

    const std::string ini = SiteIni(style);
    // The empty suffix takes the ordinary sitemap's blocks, the other the mobile sitemap's, which
    // must follow the same pattern.
    for (const std::string suffix : {"", "_MOBILE"}) {
      std::string entry = Block(ini, "XML_SITEMAP_URL" + suffix);
      // The address is inserted as it stands, so its ampersand is already escaped; a bare one
      // would make the XML invalid. The first pair sets the type to which the braces after it are
      // converted.
      for (const auto& [from, to] : {std::pair{"%URL%", "https://www.example.com/en/a.html?x=1&amp;y=2"},
                                     {"%MODIFIED%", "2026-12-14"},
                                     {"%CHANGEFREQ%", "monthly"},
                                     {"%PRIORITY%", "0.5"}})
        entry = ReplaceAll(entry, from, to);
      // Both blocks use the marker %URL%: in the entry it is the address, in the document the
      // place of the entries. The entry therefore has to be filled before it is put in. It goes in
      // twice to show that entries can follow one another.
      const std::string document = ReplaceAll(Block(ini, "XML_SITEMAP" + suffix), "%URL%", entry + "\r\n" + entry);
      pugi::xml_document xml;
      EXPECT_TRUE(xml.load_string(document.c_str())) << style << suffix << document;
      EXPECT_EQ(std::string(xml.document_element().name()), "urlset") << style << suffix;
      // Two entries went in, so the root must have two children. One that swallowed the next or
      // fell outside the root would change the number.
      EXPECT_EQ(std::distance(xml.document_element().begin(), xml.document_element().end()), 2) << style << suffix;
    }

    // The mobile index of two menus, the way the mobile site index fills it.
    auto fill = [&](const std::string& block, const std::string& id, const std::string& name) {
      // One text serves as title, alternative text and menu name, and the description is left
      // empty, so the blocks must also be valid without one. A placeholder the block does not have
      // is simply skipped.
      std::string text = Block(ini, block);
      for (const auto& [from, to] : {std::pair{"%URL%", std::string("en/") + id + ".html"},
                                     {"%TITLE%", name},
                                     {"%ALT%", name},
                                     {"%MENU_NAME%", name},
                                     {"%W_ID%", id},
                                     {"%CHARSET%", std::string("UTF-8")},
                                     {"%DESCRIPTION%", std::string()}})
        text = ReplaceAll(text, from, to);
      return text + "\r\n";
    };
    // Two menus, one with a single page and one with two. The menu block opens a list that its
    // pages fill, and only the END block closes it, so each menu needs one after its last page.
    const std::string list = "<ul class=\"ms_sitemap\">" + fill("MOBILE_SITEMAP_MMENU", "1", "Start") +
                             fill("MOBILE_SITEMAP_SMENU", "1", "Home") + Block(ini, "MOBILE_SITEMAP_MMENU_END") +
                             fill("MOBILE_SITEMAP_MMENU", "2", "Shop") + fill("MOBILE_SITEMAP_SMENU", "2", "Prices") +
                             fill("MOBILE_SITEMAP_SMENU", "3", "Hours") + Block(ini, "MOBILE_SITEMAP_MMENU_END") +
                             "</ul>";
    std::string index = Block(ini, "MOBILE_SITEMAP");
    // The closing percent sign is part of the search text, so %COLOR1% does not match the start of
    // %COLOR10%, %COLOR11% or %COLOR12%.
    for (int n = 1; n <= 12; ++n) index = ReplaceAll(index, "%COLOR" + std::to_string(n) + "%", "123456");
    // The pairs hold plain character pointers, hence c_str() for the list, which must live until
    // the loop ends. The list goes in last, so the replacements before it work on the template's
    // own text only.
    for (const auto& [from, to] : {std::pair{"%TITLE%", "Site"},
                                   {"%SITENAME1%", "Site"},
                                   {"%SITENAME2%", "Slogan"},
                                   {"%FAVICON%", ""},
                                   {"%CHARSET%", "UTF-8"},
                                   {"%SITEMAP%", list.c_str()}})
      index = ReplaceAll(index, from, to);
    const testing::CommandResult mobile = Tidy(index);
    EXPECT_LT(mobile.exitCode, 2) << style << mobile.output;
  }
}

// WCAG 2 contrast of two "#rrggbb" colours.
double Contrast(const std::string& first, const std::string& second) {
  // Relative luminance from 0 for black to 1 for white. It needs the full "#rrggbb" form:
  // std::stoi throws on anything that does not start with a hex digit, so callers check the length
  // first.
  auto luminance = [](const std::string& colour) {
    double channels[3];
    for (int i = 0; i < 3; ++i) {
      // Skips the # and reads two hex digits per channel, starting at 1, 3 and 5. For "#f2c14e"
      // these are f2, c1 and 4e, that is 242, 193 and 78, each divided by 255.
      const double c = std::stoi(colour.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
      // Turns the stored sRGB value back into linear light, as the weights below apply only to
      // that. Very dark values lie on the curve's straight part.
      channels[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2];
  };
  const double a = luminance(first), b = luminance(second);
  // Taking the larger value first makes the order of the two colours irrelevant. Black on white
  // gives 1.05 / 0.05 = 21, and equal colours give 1.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A literal colour declaration of the rule of styles.css that starts its line
// with the selector: "color" or "background-color".
std::string RuleColour(const std::string& css, const std::string& selector, const std::string& property) {
  // The line break before and the brace after make the selector match whole: ".smenu" finds
  // neither "a.smenu{" nor ".smenu:hover{". A rule on the file's very first line would not be
  // found.
  const size_t start = css.find("\n" + selector + "{");
  if (start == std::string::npos) return "missing rule " + selector;
  const std::string rule = css.substr(start + 1, css.find('}', start) - start);
  // The property must follow a brace or semicolon directly. Otherwise a search for "color" would
  // also stop inside "background-color".
  for (const char* before : {"{", ";"}) {
    const size_t at = rule.find(before + property + ":#");
    // Steps over the brace or semicolon, the property and the colon, then takes seven characters.
    // For ";color:#f2c14e" that is position 1 + 5 + 1 = 7, where the # stands.
    if (at != std::string::npos) return rule.substr(at + 1 + property.size() + 1, 7);
  }
  // Both messages are longer than seven characters, so the caller's length check catches them and
  // prints them in place of a colour.
  return "missing " + property + " in " + selector;
}

// Collects pairs of text and background colour from styles.css and from the text styles, then
// measures them all in one loop. A colour that cannot be found fails by its length instead of
// being left out.
TEST(TemplateData, BodyAndMenuTextHaveAContrastOfAtLeastFourAndAHalf) {
  for (const std::string& style : kStyles) {
    const std::string css = Read(kTemplate + style + "/styles.css");
    richdoc::ProfileText profile = richdoc::LoadProfile(kTemplate + style + "/textstyles.ini");
    const richdoc::StyleSheet sheet = richdoc::ReadStyleSection(profile, "RIDO2000");
    const std::string page = RuleColour(css, "#xm1", "background-color");
    const std::string body = RuleColour(css, "body", "background-color");
    struct Pair {
      std::string what, text, background;
    };
    // The skip link's background is written here and not read from the stylesheet, so a change
    // there has to be repeated here.
    std::vector<Pair> pairs = {{"#xm1 text", RuleColour(css, "#xm1", "color"), page},
                               {"languages", RuleColour(css, ".site-languages", "color"), body},
                               {"skip link", RuleColour(css, ".skip-link", "color"), "#ffffff"}};
    // Works only while the skip link is the last pair, so new pairs belong before it or after this
    // line.
    if (style == "v5") pairs.back().background = "#f2c14e";
    // Each of these rules must declare both colours itself, as literals. A background inherited
    // from another rule is reported as missing.
    for (const char* rule :
         {"a.mmenu", "a.mmenu:hover", "a.mmenu#ma", ".smenu", "a.smenu:hover,a.smenu:focus", ".menu-button"})
      pairs.push_back({rule, RuleColour(css, rule, "color"), RuleColour(css, rule, "background-color")});
    // Only the text styles listed here are measured; a style added to the sheet is not covered
    // until its number is added.
    for (int n : {0, 1, 2, 4, 5, 6, 7, 8, 16, 24, 32, 40, 41, 42, 43, 44, 45, 46, 47}) {
      const richdoc::TextStyle& text = sheet.Text(n);
      // A style without a background of its own is shown on the page, so it is measured against
      // the colour of #xm1.
      pairs.push_back({"text style " + std::to_string(n), CssColourText(text.color),
                       text.backColor == richdoc::kNoColour ? page : CssColourText(text.backColor)});
      // Only links have a hover colour that matters. It is measured against the page.
      if (text.jump && text.hoverColor != richdoc::kNoColour)
        pairs.push_back({"hover of text style " + std::to_string(n), CssColourText(text.hoverColor), page});
    }
    for (const Pair& pair : pairs) {
      // Seven characters is "#rrggbb". This has to stop the test before Contrast cuts the text
      // into channels, and it shows the message of RuleColour when a rule is missing.
      ASSERT_EQ(pair.text.size(), 7u) << style << " " << pair.what << ": " << pair.text;
      ASSERT_EQ(pair.background.size(), 7u) << style << " " << pair.what << ": " << pair.background;
      // 4.5 to 1 is what WCAG asks of normal-sized text at level AA.
      EXPECT_GE(Contrast(pair.text, pair.background), 4.5)
          << style << " " << pair.what << ": " << pair.text << " on " << pair.background;
    }
  }
}

// Reads textstyles.ini and writes it again in two ways: as a complete ini section and as a
// stylesheet. Both must equal the files in the template, so neither can be edited without the
// other following.
TEST(TemplateData, TextStylesCssIsWhatTheStylesheetWriterMakesOfTextStylesIni) {
  for (const std::string& style : kStyles) {
    const std::string folder = kTemplate + style + "/";
    richdoc::ProfileText profile = richdoc::LoadProfile(folder + "textstyles.ini");
    richdoc::StyleSheet sheet = richdoc::ReadStyleSection(profile, "RIDO2000");
    EXPECT_EQ(sheet.textStyles.size(), 48u) << style;
    EXPECT_EQ(sheet.paraStyles.size(), 30u) << style;
    // The heading styles 40 to 45 lie at an offset of 34 in the list: style 40 is entry 6 with
    // outline level 1, style 45 is entry 11 with level 6.
    for (int n = 40; n <= 45; ++n) EXPECT_EQ(sheet.paraStyles[n - 34].outlineLevel, n - 39) << style << n;

    // Written into a copy, so that the text as loaded is still there to compare with. Any key the
    // writer adds or puts differently shows as a difference.
    richdoc::ProfileText complete = profile;
    richdoc::WriteStyleSection(complete, "RIDO2000", sheet);
    ExportContext context;
    std::string css;
    SaveCssToStream(sheet, 0, context, {}, css);
    // The files are written before the comparisons. The stylesheet is then read back new and
    // matches, while the ini is still compared with its text from before the rewrite. Binary mode
    // keeps the line ends as the writer made them.
    if (Updating()) {
      richdoc::SaveProfile(folder + "textstyles.ini", complete);
      std::ofstream(folder + "textstyles.css", std::ios::binary) << css;
    }
    // Compared inside EXPECT_TRUE, so a failure prints the message and not two whole files.
    EXPECT_TRUE(complete.text() == profile.text()) << style << ": textstyles.ini is not in its complete form";
    EXPECT_TRUE(css == Read(folder + "textstyles.css")) << style << ": textstyles.css differs from textstyles.ini";

    // Rules the program finds by text search carry literal colours.
    const std::string bodyRule = ExtractBetween(css, "BODY {", "}");
    EXPECT_NE(bodyRule.find("margin:"), std::string::npos) << style;
    EXPECT_NE(bodyRule.find("font:"), std::string::npos) << style;
    const std::string textRule = ExtractBetween(css, "#xm1{", "}");
    EXPECT_NE(textRule.find("color:#"), std::string::npos) << style;
    // A var() would hide the colour from such searches; RuleColour above also accepts only a #
    // right after the colon.
    EXPECT_EQ(css.find("var("), std::string::npos) << style;
    EXPECT_EQ(Read(folder + "styles.css").find("var("), std::string::npos) << style;
    EXPECT_NE(Read(folder + "styles.css").find("\na.mmenu:hover{"), std::string::npos) << style;
  }
  // An updating run always ends as failed, so it cannot be taken for a passed check. The next run
  // without the variable shows whether the new files agree.
  EXPECT_FALSE(Updating()) << "the template's style files were rewritten; review and commit them";
}

TEST(TemplateData, TheSharedFolderHoldsWhatPagesAndTheProgramCall) {
  const std::string ini = Read(kShared + "site.ini");
  EXPECT_NE(Block(ini, "INDEX_DIR").find("href=\"../index.html\""), std::string::npos);
  const std::string types = Block(ini, "WIZPAGETYPES");
  EXPECT_TRUE(types.ends_with("|")) << types;
  EXPECT_GE(CountSeparators(types), 3);
  const std::string utils = Read(kShared + "jquery_utils.js");
  // The scripts are not run; the names must only stand in the file exactly as written, spacing and
  // opening bracket included.
  for (const char* function : {"function openmenu(", "function load_menu(", "function arrowScrollTop(",
                               "function detachMenu(", "$.SmoothScroll", "$.fn.stickyC", "$.fn.fitVids"})
    EXPECT_NE(utils.find(function), std::string::npos) << function;
  EXPECT_NE(Read(kShared + "detect.js").find("function"), std::string::npos);
  for (const char* icon : {"hamburger.svg", "search.svg"}) {
    pugi::xml_document svg;
    // An SVG picture is XML, so loading it with the XML parser shows that it is well formed.
    EXPECT_TRUE(svg.load_file((kShared + "images/" + icon).c_str())) << icon;
    EXPECT_NE(Read(kShared + "images/" + icon).find("fill=\"#000000\""), std::string::npos) << icon;
  }
  // The start of the PNG signature. Its CR LF is there to reveal files whose line ends were
  // converted on the way.
  for (const char* picture : {"i_bar.png", "i_button.png", "i_button2.png"})
    EXPECT_TRUE(Read(kShared + "images/" + picture).starts_with("\x89PNG\r\n")) << picture;
}

TEST(TemplateData, PresetsListOneMobilePresetPerColourStyleAndTheBoxStyles) {
  // The home must be declared before the folder setting that points into it: locals go in reverse
  // order, so the setting is undone while the home still exists.
  const testing::StagedProgramHome home(kProgramData);
  const testing::ScopedProgramFolder program(home.path());
  testing::TempFolder media;
  int userCount = 0;
  // Both files must list the same names in the same order, joined by CR LF with none at the end,
  // since the loop below loads each name from both.
  EXPECT_EQ(LoadPresetList("mobile.ini", userCount, {.listOnly = true}), "Vandel light\r\nVandel dark");
  EXPECT_EQ(LoadPresetList("mobile2.ini", userCount, {.listOnly = true}), "Vandel light\r\nVandel dark");
  for (const char* name : {"Vandel light", "Vandel dark"}) {
    const std::string colours = LoadPreset("mobile.ini", name, media.path());
    EXPECT_EQ(CountSeparators(colours), 12) << name;
    const std::string css = LoadPreset("mobile2.ini", name, media.path());
    for (const char* element : {"<i_body>", "<topbar>", "<title>", "<content>", "<level0>", "<mmenu>", "<smenu>"})
      EXPECT_NE(css.find(element), std::string::npos) << name << element;
  }
  const std::string boxes = LoadPresetList("boxstyles.ini", userCount, {.listOnly = true, .withBlocks = true});
  // The extraction needs a text on both sides, and the names start at the very beginning. A
  // control character put in front serves as the opening mark, so everything before the presets
  // line is returned.
  const std::string names = ExtractBetween("\x01" + boxes, "\x01", "******presets******");
  for (const std::string& name : SplitTextLines(names)) {
    EXPECT_TRUE(name.starts_with("imabox")) << name;
    // Each listed name needs its own section, opening at once with the rule of the same class: for
    // a name "imabox1" the text is "[imabox1]", a line break, then ".imabox1".
    EXPECT_NE(boxes.find("[" + name + "]\r\n." + name), std::string::npos) << name;
  }
}

// Loads each template and saves it again. Equal bytes mean the file is already as the writer would
// store it, so opening and saving it in the program changes nothing.
TEST(TemplateData, ContentTemplatesLoadAsPageDocumentsInTheirStoredForm) {
  std::vector<std::string> files{"index.rvf"};
  // The folder is read at run time, so a new wizard template is covered without an entry here. Any
  // extension that starts with .r counts.
  for (const auto& entry : std::filesystem::directory_iterator(kProgramData + "install/wizard/"))
    if (entry.path().extension().string().starts_with(".r"))
      files.push_back("wizard/" + entry.path().filename().string());
  for (const std::string& file : files) {
    const std::string bytes = Read(kProgramData + "install/" + file);
    richdoc::Document document;
    const richdoc::VdocResult loaded = richdoc::LoadVdoc(bytes, document, file);
    ASSERT_TRUE(loaded.ok) << loaded.message;
    EXPECT_EQ(richdoc::SaveVdoc(document), bytes) << file;
  }
}

// The sample site's pages are kept as readable sources; the developer step
// "vlm-table samples/demo/Web.xml --set-page ID samples/demo-src/ID.vdoc ..."
// stores them, and this keeps the two from drifting apart.
TEST(TemplateData, SampleSourcesLoadAsPageDocumentsAndMatchTheirPages) {
  const std::string sources = std::string(VLM_SOURCE_DIR) + "samples/demo-src/";
  const TableContents table = ReadDataSetFile(std::string(VLM_SOURCE_DIR) + "samples/demo/Web.xml");
  // Columns are looked up by name because their order in the table may change. A value of -1 means
  // not found and is ruled out before either is used as an index.
  int idColumn = -1, pageColumn = -1;
  for (std::size_t i = 0; i < table.fields.size(); ++i) {
    if (table.fields[i].name == "W_ID") idColumn = static_cast<int>(i);
    if (table.fields[i].name == "W_PAGE") pageColumn = static_cast<int>(i);
  }
  ASSERT_GE(idColumn, 0);
  ASSERT_GE(pageColumn, 0);
  int pages = 0;
  for (const RowValues& row : table.rows) {
    // The source file is named after the row's number: W_ID 12 belongs to 12.vdoc. Every row needs
    // an integer there.
    const std::string id = std::to_string(*(*row)[idColumn].AsIntegerPtr());
    const std::string* stored = (*row)[pageColumn].AsTextPtr();
    const std::string source = Read(sources + id + ".vdoc");
    ASSERT_FALSE(source.empty()) << "no source for the page of W_ID " << id;
    ASSERT_NE(stored, nullptr) << "W_ID " << id << " has no page";
    // The stored page and its source must agree byte for byte, line ends included. The source is
    // the one to edit; the table follows from it.
    EXPECT_TRUE(*stored == source) << "W_PAGE of W_ID " << id << " differs from its source; run vlm-table --set-page";
    richdoc::Document document;
    const richdoc::VdocResult loaded = richdoc::LoadVdoc(source, document, id + ".vdoc");
    ASSERT_TRUE(loaded.ok) << loaded.message;
    EXPECT_EQ(richdoc::SaveVdoc(document), source) << id;
    ++pages;
  }
  // The loop finds rows without a source; this finds sources without a row. It counts every file
  // below the folder, so nothing but page sources may be kept there.
  EXPECT_EQ(pages, static_cast<int>(FilesBelow(sources).size()));
}

}  // namespace
}  // namespace vlm
