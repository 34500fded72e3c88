/*
 * Supports editing the look of the mobile page element by element, with the CSS of all elements
 * kept in one string of named blocks. An address from the preview yields an element name, the
 * table turns the name into a selector, and the defaults supply a look where no block exists.
 * Reading, replacing and removing a block share one search and return new text, so the caller has
 * to keep the result. The preview page is built from that same string.
 */
#include "generation/core/mobile/mobile_style_elements.h"

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/mobile/mobile_css.h"
#include "generation/core/mobile/mobile_detection.h"
#include "generation/core/pipeline/template_section.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

struct MobileElementPlace {
  const char* name;
  const char* selector;
};

// Lists the names whose selector does not follow the "#i_" + name pattern, beside a few that do.
// "title" needs no entry and becomes "#i_title", while menu parts are reached through classes.
// Names are compared exactly, case included.
constexpr MobileElementPlace kMobileElementPlaces[] = {
    {"body", "#i_body"},
    {"i_body", "#i_body"},
    {"i_page_body", "#i_page_body"},
    {"level0", ".ms_mmenu .level0"},
    {"level1", ".ms_mmenu .level1"},
    {"level2", ".ms_mmenu .level2"},
    {"level3", ".ms_mmenu .level3"},
    {"level1hover", ".ms_mmenu .level1:hover"},
    {"level2hover", ".ms_smenu .level2:hover"},
    {"level3hover", ".ms_smenu .level3:hover"},
    {"description", ".ms_smenu span"},
    {"mmenu", ".ms_sitemap .ms_mmenu"},
    {"mmenu:hover", ".ms_sitemap .ms_mmenu:hover"},
    {"smenu", ".ms_sitemap .ms_smenu"},
    {"smenu:hover", ".ms_sitemap .ms_smenu:hover"},
    {"ssmenu", ".ms_sitemap .ms_ssmenu"},
    {"ssmenu:hover", ".ms_sitemap .ms_ssmenu:hover"},
    {"lmenu", ".ms_lsitemap .ms_mmenu"},
    {"lmenu:hover", ".ms_lsitemap .ms_mmenu:hover"},
};

constexpr const char* kMenuBackgroundLook = "background:#3a3a3a;";
constexpr const char* kMenuBorderLook = "border-top:1px solid #515151;border-bottom:1px solid #1b1b1b;";
constexpr const char* kHoverBackgroundLook = "background:#222222;";
// The hover border has the colour of the hover background, so the lines disappear while their two
// pixels stay. Without them an entry would change its height under the pointer.
constexpr const char* kHoverBorderLook = "border-top:1px solid #222222;border-bottom:1px solid #222222;";
constexpr const char* kSamplePreviewText =
    "<span class=\"rvts8\">Morbi a metus. Phasellus enim erat, vestibulum vel, aliquam a, posuere eu, velit. "
    "Nullam sapien sem, ornare ac, nonummy non, lobortis a, enim. Nunc tincidunt ante vitae massa.</span>";

bool IsOneOfNames(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* candidate : names)
    if (name == candidate) return true;
  return false;
}

// Start and end of Name's first block (the opening tag's start, the closing
// tag's end), without regard to case.
bool FindMobileBlock(const std::string& css, const std::string& name, std::size_t& start, std::size_t& contentStart,
                     std::size_t& contentEnd, std::size_t& end) {
  // The brackets are part of the search, so "level1" does not match the tag of "level1hover". For
  // "<title>a</title>" the offsets are start 0, contentStart 7, contentEnd 8 and end 16. They may
  // be used only when the result is true, since an early return leaves some of them unset.
  const std::string open = "<" + name + ">";
  const std::string close = "</" + name + ">";
  start = FindAsciiNoCase(css, open);
  if (start == std::string::npos) return false;
  contentStart = start + open.size();
  // The search starts behind the opening tag, so a stray closing tag before it is ignored. A block
  // that is never closed counts as missing.
  contentEnd = FindAsciiNoCase(css, close, contentStart);
  if (contentEnd == std::string::npos) return false;
  end = contentEnd + close.size();
  return true;
}

}  // namespace

std::string MobileElementSelector(const std::string& name) {
  for (const MobileElementPlace& place : kMobileElementPlaces)
    if (name == place.name) return place.selector;
  return "#i_" + name;
}

bool MobileElementUsesFont(const std::string& name) {
  return IsOneOfNames(name, {"title", "level0", "level1", "level2", "level3", "level1hover", "level2hover",
                             "level3hover", "description"});
}

MobileElementLook MobileElementDefaults(const std::string& name, const std::string& colours) {
  // The list holds its colours without "#", which is added below: "ffffff" in field 7 gives
  // "background: #ffffff" for the content. Panels that a branch does not set stay empty, and an
  // unlisted name gets a look that is empty throughout.
  auto colour = [&colours](int field) { return GetField(colours, field); };
  MobileElementLook look;
  if (name == "title") {
    look.font = "text-align:center;color:#" + colour(8) + ";font: bold 20px/44px Arial, Helvetica, sans-serif;";
    look.margins = "margin: 0 25px;";
  } else if (name == "topbar") {
    look.background = "background: linear-gradient(top, #" + colour(9) + " 0%, #" + colour(10) +
                      " 100%) repeat scroll 0 0 transparent";
  } else if (name == "content") {
    look.background = "background: #" + colour(7);
  } else if (name == "body") {
    look.background = "background: #" + colour(1);
  } else if (name == "level0") {
    look.font = "letter-spacing:5px;font: bold bold 20px/36px Arial, Helvetica, sans-serif;color:#ffffff;";
    look.padding = "padding-left:5px;";
    look.textShadow = "text-shadow: 0px 0px 10px #ffffff;";
  } else if (name == "level1") {
    look.font = "color:#BBBBBB;font: 14px/26px Arial, Helvetica, sans-serif;text-decoration:none;";
    look.padding = "padding-left:5px;";
  } else if (name == "level2") {
    look.font = "text-decoration:none;color:#FFFFFF;font: 13px/20px Arial, Helvetica, sans-serif;";
    look.padding = "padding: 0 20px;";
  } else if (IsOneOfNames(name, {"mmenu", "lmenu", "smenu"})) {
    look.background = kMenuBackgroundLook;
    look.border = kMenuBorderLook;
  } else if (name == "i_body") {
    look.background = "background:#232323;";
  } else if (name == "i_page_body") {
    look.background = "background:#ffffff;";
    look.boxShadow = "box-shadow: -2px 0 4px rgba(0,0,0,.7)";
  } else if (IsOneOfNames(name, {"lmenu:hover", "mmenu:hover", "smenu:hover"})) {
    look.background = kHoverBackgroundLook;
    look.border = kHoverBorderLook;
  } else if (name == "description") {
    look.font = "color:#C0C0C0;font: 12px helvetica,arial,sans-serif;";
    look.padding = "padding: 0 26px;";
  }
  return look;
}

std::optional<std::string> MobileElementBlock(const std::string& elementCss, const std::string& name) {
  std::size_t start, contentStart, contentEnd, end;
  // An empty block gives an empty string and not nullopt, so a caller can tell a block without CSS
  // from a missing one.
  if (!FindMobileBlock(elementCss, name, start, contentStart, contentEnd, end)) return std::nullopt;
  return elementCss.substr(contentStart, contentEnd - contentStart);
}

std::string SetMobileElementBlock(const std::string& elementCss, const std::string& name, const std::string& css) {
  // The tags are written anew in the spelling of Name: setting "title" to "b" in
  // "<TITLE>a</TITLE>" gives "<title>b</title>". Css must not hold the block's own closing tag,
  // because the next search would end there.
  const std::string block = "<" + name + ">" + css + "</" + name + ">";
  std::size_t start, contentStart, contentEnd, end;
  if (!FindMobileBlock(elementCss, name, start, contentStart, contentEnd, end)) return elementCss + block;
  return elementCss.substr(0, start) + block + elementCss.substr(end);
}

std::string RemoveEmptyMobileElementBlock(const std::string& elementCss, const std::string& name) {
  std::size_t start, contentStart, contentEnd, end;
  // Empty means that the tags touch; a single blank between them keeps the block. Only the first
  // block of the name is looked at.
  if (!FindMobileBlock(elementCss, name, start, contentStart, contentEnd, end) || contentEnd != contentStart)
    return elementCss;
  return elementCss.substr(0, start) + elementCss.substr(end);
}

std::string MobileElementOfAddress(const std::string& address) {
  const std::string mark = "action=edit_";
  const std::size_t at = address.find(mark);
  // "x?action=edit_title&n=1" gives "title", and without a "&" the rest of the address is taken.
  // The mark is matched with regard to case. A mark with nothing behind it gives the same empty
  // result as no mark at all.
  if (at == std::string::npos) return {};
  const std::size_t from = at + mark.size();
  const std::size_t end = address.find('&', from);
  return address.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::string MobileStylePreviewPage(TWebIni& settings, const std::string& elementCss, const std::string& menu) {
  const std::string wrench = "file://" + SharedTemplateFolder(ProgramFolder()) + "images/";
  // The script is prepared here but set in by the last statement, so the replacements in between,
  // such as the removal of the menu loader, do not touch its text.
  const std::string script = ReplaceAll(PageSection(settings, "MOBILE_PAGE_EDIT"), "%wrench_path%", wrench);
  std::string page = PageSection(settings, "MOBILE_PAGE_2");
  // The menu goes in before the placeholders are filled, so those inside the menu are filled too.
  // The match needs the template's div to be written exactly like this, with nothing in it.
  ReplaceFirstIn(page, "<div id=\"i_menu\"></div>", "<div id=\"i_menu\">" + menu + "</div>");
  ReplaceAllIn(page, "%BODY%", kSamplePreviewText);
  ReplaceAllIn(page, "%TITLE%", "Mobile Page");
  // No page record stands behind the preview, so the record's placeholders get fixed values.
  ReplaceAllIn(page, "%W_ID%", "1");
  ReplaceAllIn(page, "%ROOT%", "0");
  ReplaceAllIn(page, "%LANG%", "");
  ReplaceAllIn(page, "%MARQUEE%", "1");
  ReplaceAllIn(page, "%HOME%", "#");
  // The MOBILE_ED rules follow the menu CSS in the same style element, so they win over menu rules
  // of equal weight.
  const std::string head = settings.GetJQueryScriptTags(true) + "\r\n<!--scripts-->\r\n<style>\r\n" +
                           BuildMobileMenuCss(settings, elementCss) + "\r\n" + PageSection(settings, "MOBILE_ED") +
                           "</style>";
  ReplaceFirstIn(page, "%HEAD%", head);
  page = InsertMobileBodyStyle(settings, elementCss, page);
  ReplaceAllIn(page, "%FOOTER%", "");
  // The whole script element has to go before the bare call. In the other order the longer text
  // would no longer match, and an empty script element would stay in the page.
  ReplaceAllIn(page, "<script>load_menu();</script>", "");
  ReplaceAllIn(page, "load_menu();", "");
  return ReplaceFirst(page, "%MORE_JS%", script);
}

}  // namespace vlm
