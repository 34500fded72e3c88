/*
 * Wraps the banner, page header and site names of a page's HTML in hover areas that carry small
 * edit forms, and swaps banner movies for still pictures. InsertEditButtons runs the steps one
 * after the other, each searching the text for its element and handing the text back unchanged
 * when it is not found. Form and Hover are tied together by the button's name, from which both
 * build the element id. ShowBannerMakerPictures has to run before InsertEditButtons, because the
 * banner's button depends on whether a movie is still there.
 */
#include "shell/core/pageview/browse_edit_buttons.h"

#include <filesystem>

#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "shell/core/pageview/browse_page_elements.h"

namespace vlm {
namespace {

// The form posts key and value as a hidden field, which tells the receiving page what to edit;
// inputValue and title belong to the wrench picture itself.
struct Button {
  std::string name;  // the button's id is name + "_btn"
  std::string key;
  std::string value;
  std::string inputValue;
  std::string title;
};

// The wrench starts with display:none and appears only through the toggle_visible calls that Hover
// writes for the same name.
std::string Form(const Button& button, const std::string& images) {
  return "<form action=\"edit_interface.php\" method=\"post\"><input type=\"hidden\" name=\"" + button.key +
         "\" value=\"" + button.value + "\"><input type=\"image\" id=\"" + button.name +
         "_btn\" style=\"display:none\" src=\"" + LocalFileUrl(images + "wrench.png") + "\" value=\"" +
         button.inputValue + "\" title=\"" + button.title + "\"></form>";
}

// The wrapper's mouse handlers show the buttons while the mouse is over it.
std::string Hover(std::initializer_list<const char*> names) {
  std::string over, out;
  // For "banner" this adds toggle_visible('banner_btn',1); to the one handler and the same call
  // with 0 to the other, so several names share one hover area.
  for (const char* name : names) {
    over += std::string("toggle_visible('") + name + "_btn',1);";
    out += std::string("toggle_visible('") + name + "_btn',0);";
  }
  return " onmouseover=\"" + over + "\" onmouseout=\"" + out + "\"";
}

// SiteName tells the slogan by the address of kSlogan, so these objects themselves have to be
// passed, not copies. Their names are also the ids of the site name elements in pages without an
// art template.
const Button kHeadline{"sitename1", "sitename", "sitename1", "Headline", "Edit Headline text"};
const Button kSlogan{"sitename2", "sitename", "sitename2", "Slogan", "Edit Slogan text"};

// Banner and InsertEditButtons both ask this, so the site name buttons are placed either at the
// names or in the banner, and their ids stay unique.
bool SiteNamesHaveButtons(const BrowseRewriteOptions& options) { return options.textSiteNames || options.artTemplate; }

// The image map the banner's button edits; empty: no button.
std::string BannerMap(const std::string& banner, const std::string& inner, const std::string& editableImages) {
  // The first rule that fits wins. A movie comes before the list of editable images, so a banner
  // with a movie gets its button even when the list names no map.
  if (HoldsText(banner, ".swf")) return "banner.map";
  if (FindField(editableImages, "company_title.map") > 0) return "company_title.map";
  if (FindField(editableImages, "banner.map") == 0) return {};
  // In the marked form inner still holds the banner comments, so the search ends here at the
  // latest; the picture name below matters for the plain form.
  if (HoldsText(inner, "banner")) return "banner.map";
  const size_t cti = FindAsciiNoCase(inner, "cti_");
  // The map takes the picture's name up to and with the dot: "bm_cti_0.jpg" gives "cti_0." and so
  // "cti_0.map".
  const size_t dot = cti == std::string::npos ? cti : inner.find('.', cti);
  return dot == std::string::npos ? "banner.map" : inner.substr(cti, dot + 1 - cti) + "map";
}

std::string Banner(const std::string& text, const BrowseRewriteOptions& options) {
  const std::string images = options.sharedImagesFolder;
  std::string start = "<div id=\"banner\"><!--banner-->", end = "<!--/banner--></div>";
  // The form with banner comments is tried first because its end is unmistakable, even with other
  // div elements inside. The plain form ends at the first closing div.
  size_t open = FindAsciiNoCase(text, start);
  size_t close = open == std::string::npos ? open : FindAsciiNoCase(text, end, open + start.size());
  if (close == std::string::npos) {
    start = "<div id=\"banner\">";
    end = "</div>";
    open = FindAsciiNoCase(text, start);
    close = open == std::string::npos ? open : FindAsciiNoCase(text, end, open + start.size());
    if (close == std::string::npos) return text;
  }
  const std::string banner = text.substr(open, close + end.size() - open);
  // Both forms open with the same 17 characters of the div tag and close with the 6 of its end
  // tag, so one cut serves both and keeps the banner comments in inner.
  const std::string inner = banner.substr(17, banner.size() - 17 - 6);
  const std::string map = BannerMap(banner, inner, options.editableImages);
  if (map.empty()) return text;
  const Button button{"banner", "id", map, "Edit", HoldsText(banner, ".swf") ? "Edit flash slideshow" : "Edit image"};
  // Site names drawn as pictures are edited from the banner; text site names
  // carry their own buttons (one id each, or the second would never show).
  const bool siteNamesHere = !SiteNamesHaveButtons(options);
  std::string forms = Form(button, images);
  if (siteNamesHere) {
    forms += "<div style=\"float:left;margin:2px 2px 0 0\">" + Form(kHeadline, images) +
             "</div><div style=\"margin-top:2px\">" + Form(kSlogan, images) + "</div>";
  }
  const std::string hover = siteNamesHere ? Hover({"banner", "sitename1", "sitename2"}) : Hover({"banner"});
  // The banner div is written anew because inner was cut without it. The relative div inside gives
  // the absolutely placed buttons their corner.
  const std::string wrapped = "<div id=\"banner\"><div style=\"position:relative\"" + hover + ">" + inner +
                              "<div style=\"position:absolute;top:5px;left:5px;z-index:100\">" + forms +
                              "</div></div></div>";
  return text.substr(0, open) + wrapped + text.substr(close + end.size());
}

std::string PageHeader(const std::string& text, const BrowseRewriteOptions& options) {
  // The search text stops before the closing quote of the class, so a header with further classes
  // is found too.
  const size_t open = FindAsciiNoCase(text, "<div class=\"pageheader");
  const size_t tagEnd = open == std::string::npos ? open : text.find('>', open);
  const size_t close = tagEnd == std::string::npos ? tagEnd : FindAsciiNoCase(text, "</div><!--pheader-->", tagEnd);
  if (close == std::string::npos) return text;
  const Button button{"pageheader", "pageheader", "pageheader", "Edit", "Edit Pageheader"};
  // The hover area goes inside the header's own div. The text from close on is kept, so the
  // closing tag and the marker after it stay in the page.
  const std::string wrapped = text.substr(open, tagEnd + 1 - open) + "<div style=\"position:relative\"" +
                              Hover({"pageheader"}) + ">" + text.substr(tagEnd + 1, close - tagEnd - 1) +
                              "<div style=\"position:absolute;top:5px;left:5px;\">" +
                              Form(button, options.sharedImagesFolder) + "</div></div>";
  return text.substr(0, open) + wrapped + text.substr(close);
}

// The element from Start up to and with End; npos when it is missing.
bool FindElement(const std::string& text, const std::string& start, const char* end, size_t& open, size_t& after) {
  // On failure open may already have been set while after was not, so callers may use the two
  // positions only when the answer is true.
  open = FindAsciiNoCase(text, start);
  if (open == std::string::npos) return false;
  const size_t close = FindAsciiNoCase(text, end, open + start.size());
  if (close == std::string::npos) return false;
  after = close + std::string_view(end).size();
  return true;
}

// Four nested div elements: the named one, the positioned background, the hover area with the
// content, and the form laid over it at formPlace. The named div is made here, so content must not
// bring a div with the same id.
std::string SiteNameWrapper(const Button& button, const std::string& content, const std::string& images,
                            const char* formPlace) {
  return "<div id=\"" + button.name + "\"><div style=\"position:relative;background:url('" +
         LocalFileUrl(images + "bg.png") + "');\"><div" + Hover({button.name.c_str()}) + ">" + content +
         "<div style=\"position:absolute;" + formPlace + "\">" + Form(button, images) + "</div></div></div></div>";
}

// Finds the headline or slogan in one of three page styles. Version 4 art templates get the
// wrapper inside the heading, other art templates get it around the whole heading, and pages
// without one have their site name div replaced by it.
std::string SiteName(const std::string& text, const Button& button, const BrowseRewriteOptions& options) {
  const std::string& p = options.artClassPrefix;
  const bool slogan = &button == &kSlogan;
  const std::string& images = options.sharedImagesFolder;
  size_t open = 0, after = 0;
  if (options.artTemplate && options.artVersion == 4) {
    const std::string start = slogan ? "<h2 class=\"" + p + "slogan\"" : "<h1 class=\"" + p + "headline\"";
    if (!FindElement(text, start, slogan ? "</h2>" : "</h1>", open, after)) return text;
    const size_t tagEnd = text.find('>', open);
    // Both heading end tags are 5 characters long, so this is where the end tag starts.
    const size_t innerEnd = after - 5;
    // The start text leaves the tag open for more attributes. When the first ">" belongs to the
    // end tag, the opening tag was never closed and the heading is left alone.
    if (tagEnd == std::string::npos || tagEnd >= innerEnd) return text;
    return text.substr(0, tagEnd + 1) +
           SiteNameWrapper(button, text.substr(tagEnd + 1, innerEnd - tagEnd - 1), images, "top:0;left:0;") +
           text.substr(innerEnd);
  }
  if (options.artTemplate) {
    bool found = false;
    if (options.artVersion == 3) {
      found = slogan ? FindElement(text, "<h2 class=\"" + p + "logo-text\">", "</h2>", open, after)
                     : FindElement(text, "<h1 class=\"" + p + "logo-name\">", "</h1>", open, after);
    } else {
      found = slogan ? FindElement(text, "<h2 id=\"slogan-text\" class=\"" + p + "logo-text\">", "</h2>", open, after)
                     : FindElement(text, "<h1 id=\"name-text\" class=\"" + p + "logo-name\">", "</h1>", open, after);
    }
    // The slogan may also stand in a div instead of a heading; there is no such second form for
    // the headline.
    if (!found && slogan) {
      found = FindElement(text, "<div id=\"slogan-text\" class=\"" + p + "logo-text\">", "</div>", open, after);
    }
    if (!found) return text;
    return text.substr(0, open) +
           SiteNameWrapper(button, text.substr(open, after - open), images, "top:5px;left:5px;") + text.substr(after);
  }
  const std::string start = "<div id=\"" + button.name + "\">";
  if (!FindElement(text, start, "</div>", open, after)) return text;
  // Takes off the start tag and the 6 characters of the end tag, since SiteNameWrapper writes a
  // div with the same id again.
  const std::string inner = text.substr(open + start.size(), after - 6 - open - start.size());
  return text.substr(0, open) + SiteNameWrapper(button, inner, images, "top:5px;left:5px;") + text.substr(after);
}

}  // namespace

std::string ShowBannerMakerPictures(std::string text, const std::string& projectFolder, const std::string& prefix) {
  const std::pair<const char*, const char*> blocks[] = {
      {"cti_0", "bm_cti_0.jpg"}, {"cti_1", "bm_cti_1.jpg"}, {"banner", "bm_banner.jpg"}};
  for (const auto& [name, picture] : blocks) {
    std::error_code ec;
    // With the error code a failed check counts as no picture instead of throwing, and the block
    // keeps its movie.
    if (!std::filesystem::exists(projectFolder + "web/images/" + picture, ec)) continue;
    const std::string start = std::string("<!--") + name + "-->", end = std::string("<!--/") + name + "-->";
    const std::string image = "<img src=\"" + prefix + "images/" + picture + "\">";
    // The markers are replaced along with the block, so a banner changed here is later found by
    // Banner in its plain form. Blocks without the movie loader stay as they are.
    text = RewriteElements(text, start, end, [&](const std::string& block) -> std::optional<std::string> {
      if (!HoldsText(block, "bmloader.swf")) return std::nullopt;
      return image;
    });
  }
  return text;
}

std::string InsertEditButtons(std::string text, const BrowseRewriteOptions& options) {
  if (HoldsText(text, "<div id=\"banner\">")) text = Banner(text, options);
  if (HoldsText(text, "<div class=\"pageheader")) text = PageHeader(text, options);
  if (SiteNamesHaveButtons(options)) {
    text = SiteName(text, kHeadline, options);
    text = SiteName(text, kSlogan, options);
  }
  return text;
}

}  // namespace vlm
