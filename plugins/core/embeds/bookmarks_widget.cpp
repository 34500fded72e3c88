/*
 * Builds the box of share links as markup and style text from a marker's parameters and the blocks
 * of the bookmarks catalogue. GenerateBookmarksPlugin fills one item template per chosen service,
 * copies the icons into the project as it goes, then sets the joined items into the box. Link and
 * title macros stay in the text until LinkTargets runs over the finished result, so that step has
 * to come last. BookmarkServices reads the same catalogue separately, to list what a section
 * offers. Nothing is kept between calls; the copied files are the one lasting effect.
 */
#include "plugins/core/embeds/bookmarks_widget.h"

#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_font_build.h"
#include "foundation/core/css/css_record_utils.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/marker_params.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

// Keys read as the end of a longer key too (the older boxes wrote them so).
std::string SuffixParam(const std::string& marker, const char* key, const char* fallback) {
  // The search text has no leading "&", which is what lets "labels" also be found in a key such as
  // "show_labels=".
  return ExtractBetween(marker, std::string(key) + "=", "&", fallback);
}

bool SuffixFlag(const std::string& marker, const char* key, const char* fallback) {
  return ParseBoolExpr(SuffixParam(marker, key, fallback));
}

// A service id or icon name from the catalogue as a plain name: no path.
bool PlainBookmarkName(const std::string& name) {
  // The caller joins the name to a source and a target folder, so a separator or ".." could lead
  // out of both, and an empty name would stand for the folder itself.
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

// The box style for markers without container_css, which hold it as separate values:
// bg_color=FFFFFF, border_width=1 and border_color=000000 give "background:#FFFFFF;border: 1px
// solid #000000;". A background of "none" or a width of "0" leaves its rule out.
std::string OlderBoxCss(const std::string& marker) {
  std::string css;
  const std::string background = MarkerParam(marker, "bg_color", "none");
  if (!background.empty() && background != "none") css += "background:#" + background + ";";
  const std::string width = MarkerParam(marker, "border_width", "0");
  if (width != "0")
    css += "border: " + width + "px " + MarkerParam(marker, "border_style", "solid") + " #" +
           MarkerParam(marker, "border_color", "none") + ";";
  return css;
}

// The full outer width of one item: padding, border and margin are added in the order CSS lays
// them around the content. The box width is a multiple of this, so leaving one out would make rows
// wrap early.
int ItemWidth(const std::string& itemCss, int columnWidth) {
  TCssPaddingStyle padding;
  TCssMarginStyle margin;
  TCssBorderStyle border;
  ParseCssPadding(itemCss, padding, true);
  ParseCssMargin(itemCss, margin, true);
  ParseCssBorderSideValues(itemCss, border);
  return AddMarginWidth(AddBorderWidth(AddPaddingWidth(columnWidth, padding, false), border, false), margin, false);
}

bool EntryPageType(int type) {
  using namespace page_type;
  return type == kBlog || type == kPhotoblog || type == kPhotoblogGallery || type == kPodcast || type == kBlogEntry ||
         type == kPhotoblogEntry;
}

// Blog, shop and lister pages share their entries; other pages with a fixed
// address share that address.
std::string LinkTargets(std::string result, const std::string& marker, int pageType) {
  // Type 0 leaves the page macros as they are for a later step. Type 2 takes the user's own
  // address from linkurl; the other types use the entry macro.
  const int linkType = ParseInt(MarkerParam(marker, "linktype", "0"), 0);
  if (linkType == 0) return result;
  const std::string address = linkType == 2 ? DecodedMarkerParam(marker, "linkurl") : "%shorturl%";
  const bool entries = EntryPageType(pageType), products = IsListerPageType(pageType);
  // Type 1 means the entry's address, which an ordinary page does not have. Type 2 goes on for
  // every page type.
  if (!entries && !products && linkType == 1) return result;
  // The entry address is a macro the entry's generator fills in: kept whole.
  result = ReplaceAll(result, "%PAGE_URL_ENC%", linkType == 1 ? address : UrlEncode(address));
  // HTML escaping leaves "%" alone, so the entry macro needs no exception here; URL encoding would
  // have turned it into "%25shorturl%25".
  result = ReplaceAll(result, "%PAGE_URL%", HtmlEncode(address));
  if (entries) result = ReplaceAll(result, "%W_TITLE%", "%title%");
  // On a page type that counts as both, the entry title has already taken the macro's place.
  if (products) result = ReplaceAll(result, "%W_TITLE%", "%name%");
  return result;
}

}  // namespace

// A catalogue line "<abc><image>abc.png</image></abc>" adds "abc|abc.png|". The pairs follow one
// another without a line break, so a reader has to take the fields two at a time.
std::string BookmarkServices(const std::string& catalogue, const std::string& imageSet) {
  std::string list;
  for (const std::string& line : SplitTextLines(GetTextSection(catalogue, imageSet, true))) {
    const std::string id = ExtractBetween(line, "<", ">");
    // The first tag on the line is the id; blank lines and lines without a tag add nothing, which
    // keeps the pairs aligned.
    if (Trim(line).empty() || id.empty()) continue;
    list += id + "|" + ExtractBetween(line, "<image>", "</image>") + "|";
  }
  return list;
}

std::string GenerateBookmarksPlugin(const std::string& marker, const BookmarksPlace& place) {
  const int columns = ParseInt(MarkerParam(marker, "columns", "4"), 0);
  const std::string catalogue = LoadTextFile(place.programFolder + "plugins/bookmarks.ini");
  // The column count divides further down, for the row breaks and the number of rows, so zero must
  // stop here. Text that is not a number falls back to 0 and ends here too.
  if (columns <= 0 || catalogue.empty()) return "";

  // Switching images off wins over colorize, which is looked at just for boxes with images.
  const char* itemBlock = !SuffixFlag(marker, "images", "true")     ? "ITEM_NOIMAGES"
                          : SuffixFlag(marker, "colorize", "false") ? "ITEM_COLORIZE"
                                                                    : "ITEM";
  const std::string itemTemplate = GetTextSection(catalogue, itemBlock, true);
  const bool onPage = ParseInt(MarkerParam(marker, "layout", "0"), 0) != 0;
  std::string box = GetTextSection(catalogue, onPage ? "SOURCE2" : "SOURCE", true);
  std::string css = GetTextSection(catalogue, "CSS", true);
  // The default of 85 becomes 86. The same sum goes into the box width and the style sheet's
  // column width, and the two must agree.
  const int columnWidth = ParseInt(StripPx(SuffixParam(marker, "col_width", "85")), 85) + 1;
  const int rowHeight = ParseInt(StripPx(SuffixParam(marker, "row_height", "20")), 20);
  const std::string target = SuffixFlag(marker, "blank", "true") ? " target=\"_blank\"" : "";
  const bool labels = SuffixFlag(marker, "labels", "true");

  const std::string services = GetTextSection(catalogue, SuffixParam(marker, "image_set", "PROVIDERS"), true);
  const std::string ids = DecodedMarkerParam(marker, "providers");
  const std::string extimages = place.projectFolder + "web/extimages/";
  std::string items;
  int count = 0;
  // Fields count from 1 and are ended by "|", so "a|b|" yields two ids while "a|b" yields just the
  // first.
  for (int i = 1; i <= CountChar('|', ids); ++i) {
    const std::string id = Trim(GetFieldBy(ids, i, '|'));
    // Skipped before the count goes up, so an empty field takes no cell in the grid.
    if (id.empty()) continue;
    const std::string service = ExtractBetween(services, "<" + id + ">", "</" + id + ">");
    const std::string image = ExtractBetween(service, "<image>", "</image>");
    std::string item = ReplaceAllNoCase(itemTemplate, "%LINK%", ExtractBetween(service, "<url>", "</url>"));
    item = ReplaceAllNoCase(item, "%TARGET%", target);
    item = ReplaceAllNoCase(item, "%PATH%", "../extimages/" + HtmlEncode(image));
    item = ReplaceAllNoCase(item, "%ID1%", HtmlEncode(id));
    item = ReplaceAllNoCase(item, "%ID2%", labels ? HtmlEncode(id) : "");
    items += item;
    // A missing icon is no fault: the item still names it.
    if (PlainBookmarkName(image)) CopyFileTo(place.programFolder + "plugins/sb/" + image, extimages + image);
    // The increment stands first because the rows are counted from it in both layouts. With 4
    // columns the on-page layout breaks after items 4, 8 and so on.
    if (++count % columns == 0 && onPage) items += "<br />";
  }
  CopyFileTo(place.programFolder + "plugins/bookmarks.gif", extimages + "bookmarks.gif");

  const bool newerCss = Contains(marker, "container_css=");
  const std::string itemCss =
      newerCss || Contains(marker, "item_css") ? UrlDecode(SuffixParam(marker, "item_css", "")) : "";
  // Rounds up: 9 items in 4 columns give (9 + 3) / 4 = 3 rows, and no items give 0.
  const int rows = (count + columns - 1) / columns;
  // When the item style adds nothing, 4 columns at the default width come to 4 * 86 = 344.
  box = ReplaceAll(box, "%WIDTH%", std::to_string(columns * ItemWidth(itemCss, columnWidth)));
  box = ReplaceAll(box, "%HEIGHT%", std::to_string(rowHeight * rows));
  const std::string boxCss = newerCss ? UrlDecode(SuffixParam(marker, "container_css", "")) : OlderBoxCss(marker);
  box = ReplaceFirst(box, "%CSS%", HtmlAttributeText(boxCss));
  // The items go in after the sizes and the box style, so text inside them is not taken for one of
  // those marks.
  box = ReplaceFirst(box, "%ITEMS%", items);

  const std::string hover = SuffixParam(marker, "hover_color", "none");
  css = ReplaceFirst(css, "%HOVER%", !hover.empty() && hover != "none" ? "background:#" + hover : "");
  css = ReplaceFirst(css, "%COLWIDTH%", std::to_string(columnWidth));
  // Markers without item_css hold the item's font as separate settings, which are put together
  // here with the row height given in px.
  const std::string fontCss =
      Contains(marker, "item_css")
          ? itemCss
          : BuildFontCss("", MarkerParam(marker, "fontvariant", "small-caps"), MarkerParam(marker, "fontweight"),
                         MarkerParam(marker, "fontsize", "11") + "px", std::to_string(rowHeight) + "px",
                         MarkerParam(marker, "font", "Arial, Helvetica, sans-serif"),
                         MarkerParam(marker, "fontcolor", "000000"), 100, true, false, 0, 0);
  // The item rules sit in a style element: nothing in them may end it.
  css = ReplaceFirst(css, "%CSS%", ReplaceAll(fontCss, "<", ""));
  // Done once the items are in, because their text may hold this mark as well.
  box = ReplaceAll(box, "%ENDTAG%", place.xhtml ? "/>" : ">");

  const std::string result = "<CODE>" + box + "</CODE>\r\n<CSS>" + css + "</CSS>";
  return LinkTargets(result, marker, place.pageType);
}

}  // namespace vlm
