/*
 * Builds a preview page for a tab block by replacing the percent-sign markers of a skeleton page.
 * BuildTabsPreviewPage hands the skeleton to the vertical or horizontal builder, which fills in
 * CSS, sizes and scripts, renames the skeleton's selectors to the block's own id or class and then
 * inserts the markup. Site-root paths, charset and page background are settled afterwards for both
 * kinds. The replacements work on plain text, so their order counts. TabsMarkupOfExport is
 * separate and cuts the markup out of a longer text.
 */
#include "properties/core/blocks/tabs_preview_page.h"

#include "content/core/containers/container_start.h"
#include "content/core/layout/container_attributes.h"
#include "content/core/layout/tab_containers.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm::props {
namespace {

// Sections name their pictures from the site root; the preview page lies
// one folder down.
std::string PicturesFromFolder(const std::string& css) { return ReplaceAll(css, "url(extimages", "url(../extimages"); }

// The first value of an attribute in the markup ("" when it has none).
std::string FirstAttribute(const std::string& markup, const std::string& name) {
  return ExtractBetween(markup, " " + name + "=\"", "\"", {}, true);
}

// Bottom positions put the page area before the tab strip, top ones after.
std::string OrderTabsMarkup(const std::string& markup, bool pagesFirst) {
  const std::string pages = ExtractBetweenWithMarkers(markup, "<div class=\"d\">", "<!--section_end-->", true);
  const std::string strip = ExtractBetweenWithMarkers(markup, "<div class=\"n\">", "<!--section_end-->", true);
  if (pages.empty() || strip.empty()) return markup;
  const size_t pagesAt = markup.find(pages), stripAt = markup.find(strip);
  if ((pagesAt < stripAt) == pagesFirst) return markup;
  // Swaps the two parts and keeps what lies between them: head, strip, gap, pages, tail becomes
  // head, pages, gap, strip, tail.
  const size_t first = std::min(pagesAt, stripAt);
  const std::string& before = pagesAt < stripAt ? pages : strip;
  const std::string& after = pagesAt < stripAt ? strip : pages;
  const size_t between = first + before.size();
  const size_t afterAt = markup.find(after, between);
  return markup.substr(0, first) + after + markup.substr(between, afterAt - between) + before +
         markup.substr(afterAt + after.size());
}

// Writes the library script tags and a ready handler that waits 500 ms before starting x_tabs and
// keeping its result in `variable`. `target` is escaped here, but `options` goes in as it is, so
// callers must escape any text they put into it.
std::string TabScripts(const TabsPreviewValues& v, const std::string& target, const std::string& variable,
                       const std::string& options) {
  return "<script src=\"" + v.scriptsUrl + "jquery.js\"></script>\n<script src=\"" + v.scriptsUrl +
         "jquery_utils.js\"></script>\n<script>\n$(document).ready(function(){setTimeout(function(){" + variable +
         "=$(\"" + JsStringText(target) + "\").x_tabs({" + options + "});},500);});\n</script>";
}

std::string SizeDeclaration(const char* name, const std::string& value) {
  const std::string size = AddPxUnit(Trim(value));
  return size.empty() ? "" : std::string(name) + ":" + size + ";";
}

// The "<left_bg>" part's content, taken out of a tab section.
std::string TakeLeftPart(std::string& css) {
  // The part is cut from the caller's string, so this has to run before the CSS is split, or the
  // left part would end up in the tab's own rules.
  const std::string part = ExtractBetweenWithMarkers(css, "<left_bg>", "</left_bg>", true);
  if (part.empty()) return {};
  css = ReplaceFirst(css, part, "");
  return ExtractBetween(part, "<left_bg>", "</left_bg>");
}

// A tab's CSS split into its text's declarations and the rest.
SplitCss SplitFontCss(const std::string& css) {
  return TakeDeclarations(
      css,
      {"text-decoration:", "font:", "font-size:", "text-transform:", "color:", "font-variant:", "letter-spacing:"});
}

std::string HorizontalPage(std::string page, const TabsPreviewValues& v) {
  const TabBlockParams& p = v.params;
  // Only the first class name counts: "tabs blue" gives "tabs". The added space gives a lone name
  // its end marker.
  const std::string cls = Trim(ExtractBetween(FirstAttribute(v.markup, "class") + " ", "", " "));
  const std::string markup = OrderTabsMarkup(v.markup, p.tabspos == 1 || p.tabspos == 3);
  const std::string text = p.Build(false);

  page = ReplaceAll(page, "%HTABS_CSS%", p.strip);
  page = ReplaceAll(page, "%DISPLAY%", p.animated ? "none" : "block");
  page = ReplaceAll(page, "%EXTRA_CSS%", p.animated ? "" : ".hdiv.ct_act{display:block;}\n.hdiv.ct{display:none;}\n");
  std::string options = "dir:\"h\",slideInt:" + std::to_string(p.delay) + ",transDur:" + std::to_string(p.duration) +
                        ",updAct:\"" + JsStringText(p.stopOn) + "\",";
  if (!p.animated) options += "anim:false,";
  // autoplay has no trailing comma, so it must stay the last option.
  options += std::string("autoplay:") + (p.autoplay ? "true" : "false");
  page = ReplaceAll(page, "%SCRIPTS%", TabScripts(v, "#" + cls, "tab_t", options));

  const std::string heightEdit = Trim(v.pageHeight);
  // A typed height wins over pageCellHeight unless it is blank or "0". If the outcome is below 1,
  // no container height is declared.
  const int pageHeight = !heightEdit.empty() && heightEdit != "0" ? ParseInt(StripPx(heightEdit), 0) : v.pageCellHeight;
  const std::string height =
      pageHeight < 1 ? "" : std::to_string(GetTabContainerHeight(text, v.titleHeight, pageHeight)) + "px";
  page = ReplaceAll(page, "%CONT_HEIGHT%", height.empty() ? "" : "height:" + height + ";");
  const std::string widthEdit = Trim(v.pageWidth);
  std::string width;
  // A percentage such as "80%" is passed on as typed; a pixel width, or the table's width when the
  // edit is blank, first goes through GetTabContainerWidth.
  if (widthEdit.find('%') != std::string::npos)
    width = widthEdit;
  else
    width =
        std::to_string(GetTabContainerWidth(text, widthEdit.empty() ? v.tableWidth : ParseInt(StripPx(widthEdit), 0))) +
        "px";
  page = ReplaceAll(page, "%CONT_WIDTH%", "width:" + width + ";");
  page = ReplaceAll(page, "%CONT_CSS%", PicturesFromFolder(p.cont));

  std::string active = PicturesFromFolder(p.acttab);
  page = ReplaceAll(page, "%ACTTAB_CSS_LEFT%", TakeLeftPart(active));
  const SplitCss activeParts = SplitFontCss(active);
  page = ReplaceAll(page, "%ACTTAB_CSS_FONT%", activeParts.taken);
  page = ReplaceAll(page, "%ACTTAB_CSS_DIV%", activeParts.kept);
  std::string tab = PicturesFromFolder(p.tab);
  page = ReplaceAll(page, "%TAB_CSS_LEFT%", TakeLeftPart(tab));
  const SplitCss tabParts =
      SplitFontCss(tab + SizeDeclaration("height", p.tabheight) + SizeDeclaration("width", p.tabwidth));
  page = ReplaceAll(page, "%TAB_CSS_FONT%", tabParts.taken);
  page = ReplaceAll(page, "%TAB_CSS_DIV%", tabParts.kept);

  const SplitCss area = TakeDeclarations(
      PicturesFromFolder(p.page) + SizeDeclaration("width", widthEdit) + SizeDeclaration("height", heightEdit),
      {"padding"});
  page = ReplaceAll(page, "%INNER_STYLE%", area.taken);
  std::string pageCss = area.kept;
  // An edit of "0" has just added a zero height through SizeDeclaration; removing it keeps the
  // page area from collapsing.
  if (heightEdit.empty() || heightEdit == "0") pageCss = ReplaceAll(pageCss, "height:0px;", "");
  const std::string marginTop = ExtractBetweenWithMarkers(pageCss, "margin-top:", ";", true);
  if (!marginTop.empty()) pageCss = ReplaceFirst(pageCss, marginTop, "");
  page = ReplaceAll(page, "%PAGE_CSS%", pageCss);

  // Positions 2 and 3 push the strip right, so 3 means both right and below the pages.
  page = ReplaceAll(page, "%MENU_CSS%", (p.tabspos >= 2 ? "float:right;" : "") + p.strip);
  // The rename waits until the CSS is filled in, so it reaches ".htabs" there too, and comes
  // before the markup, which it leaves alone.
  page = ReplaceAll(page, ".htabs", "." + cls);
  return ReplaceAll(page, "%TABS%", markup);
}

std::string VerticalPage(std::string page, const TabsPreviewValues& v) {
  const TabBlockParams& p = v.params;
  const std::string id = FirstAttribute(v.markup, "id");
  std::string pageCss = p.page;
  const std::string padding = ExtractBetweenWithMarkers(pageCss, "<padding>", "</padding>", true);
  if (!padding.empty()) pageCss = ReplaceFirst(pageCss, padding, "");
  // One of the two columns is switched to float right. The search text has the skeleton's own
  // names, so this must come before "#vtabs" is renamed below.
  if (p.tabspos == 1)
    page = ReplaceAll(page, "#vtabs_d{float:left;", "#vtabs_d{float:right;");
  else
    page = ReplaceAll(page, "#vtabs_n{float:left;", "#vtabs_n{float:right;");

  page = ReplaceAll(page, "%VTABS_CSS%", p.strip);
  page = ReplaceAll(page, "%INNERPAGE_CSS%", ExtractBetween(padding, "<padding>", "</padding>"));
  // The skeleton's first marker of this name takes the container CSS here, the next one the tab
  // CSS further down. Swapping the two calls would swap the styles.
  page = ReplaceFirst(page, "%TAB_CSS%", p.cont);
  page = ReplaceAll(page, "%SCRIPTS%",
                    TabScripts(v, "#" + id, "tab_vtabs",
                               std::string("dir:\"v\",slideInt:6000,transDur:1000,updAct:\"click\",autoplay:") +
                                   (p.autoplay ? "true" : "false")));

  const std::string blockWidth = Trim(v.blockWidth);
  const bool percent = blockWidth.find('%') != std::string::npos;
  const int columnWidth = AddBorderWidthFromCss(v.titleColumnWidth, p.strip, false);
  // A percentage has no pixel value here, so 1000 serves as the block's width. A block of 600 with
  // a column of 150 leaves 450, which is then adjusted for the page CSS's borders.
  const int bodyWidth =
      AddBorderWidthFromCss((percent ? 1000 : ParseInt(StripPx(blockWidth), 0)) - columnWidth, pageCss, true);
  page = ReplaceAll(page, "%BODY_WIDTH%", "width:" + std::to_string(bodyWidth) + "px;");
  page = ReplaceAll(page, "%CONT_WIDTH%",
                    blockWidth.empty() || blockWidth == "0" || percent ? "" : SizeDeclaration("width", blockWidth));
  page = ReplaceAll(page, "%CONT_HEIGHT%", SizeDeclaration("height", v.blockHeight));
  page = ReplaceAll(page, "%ACTTAB_CSS%", p.acttab);
  page = ReplaceFirst(page, "%TAB_CSS%", p.tab);
  page = ReplaceAll(page, "%PAGE_CSS%", pageCss);
  page = ReplaceAll(page, "%TAB_HEIGHT%", SizeDeclaration("height", p.tabheight));
  const std::string tabWidth = Trim(p.tabwidth).empty()
                                   ? std::to_string(AddBorderWidthFromCss(v.titleColumnWidth, p.strip, true))
                                   : Trim(p.tabwidth);
  page = ReplaceAll(page, "%TAB_WIDTH%", AddPxUnit(tabWidth));

  // Like the float above, this looks for the skeleton's class name, so it has to run before the
  // rename that follows.
  if (!p.contoverflow.empty() && p.contoverflow != "hidden")
    page = ReplaceAll(page, ".vtabs_ddi{position:relative;overflow:hidden",
                      ".vtabs_ddi{position:relative;overflow:" + p.contoverflow);
  page = ReplaceAll(page, ".vtabs_ddi", "." + id + "_ddi");
  page = ReplaceAll(page, "#vtabs", "#" + id);
  page = ReplaceAll(page, "%TABS%", v.markup);
  return v.siteRoot ? page : PicturesFromFolder(page);
}

}  // namespace

std::string BuildTabsPreviewPage(std::string_view skeleton, const TabsPreviewValues& values) {
  std::string page = values.params.vertical ? VerticalPage(std::string(skeleton), values)
                                            : HorizontalPage(std::string(skeleton), values);
  // At the site root one folder step comes off, so "url(../extimages" becomes "url(extimages";
  // this also undoes what HorizontalPage added to its sections.
  if (values.siteRoot)
    for (const char* attribute : {"src=\"", "href=\"", "url("})
      page = ReplaceAll(page, std::string(attribute) + "../", attribute);
  page = ReplaceAll(page, "%CHARSET%", values.charsetName.empty() ? "utf-8" : values.charsetName);
  return ReplaceAll(page, "%PAGEBG%", values.pageBackground);
}

std::string TabsMarkupOfExport(std::string_view body, bool vertical) {
  const std::string end = vertical ? "</xvstyle>" : "</xstyle>";
  // The markup is whatever follows the first closing style tag of the given kind; without that tag
  // the result is empty.
  const size_t at = body.find(end);
  return at == std::string_view::npos ? std::string() : Trim(body.substr(at + end.size()));
}

}  // namespace vlm::props
