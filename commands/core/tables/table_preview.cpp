/*
 * Turns a table into a one-item document for export, marks the exported HTML so that rules and
 * scripts can find it, and fills a page template with it. StoredTablePreviewBlock comes first;
 * after the export, MarkPreviewTable supplies the HTML and the sortable flag that
 * BuildTablePreviewPage takes in its content. The value functions reduce a panel's CSS to one
 * property value, which PreviewCssScript can wrap in a jQuery call for a page already shown. The
 * functions share no state.
 */
#include "commands/core/tables/table_preview.h"

#include <memory>
#include <vector>

#include "document/core/document.h"
#include "document/core/item_tag.h"
#include "document/core/vdoc.h"
#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_record_utils.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/headfix/inline_scripts.h"

namespace vlm {
namespace {

constexpr const char* kOutlinesNote =
    "<div>Table borders are only to illustrate outlines of table and cells and will not appear on page</div>";
constexpr const char* kOutlinesCss =
    "table{border: 1px dashed #c0c0c0;}td{border-right: 1px dashed #c0c0c0;border-bottom: 1px dashed #c0c0c0;}";

// The value of the first declaration of Property; with PreferredStart, the
// first whose value starts with it when there is one.
std::string DeclarationValue(const std::string& css, const std::string& property,
                             const std::string& preferredStart = "") {
  // The first match is only remembered, because a later one may have the preferred start:
  // "background:red;background:-webkit-x" gives "-webkit-x" when "-webkit" is preferred, else
  // "red".
  std::string first;
  bool found = false;
  for (size_t at = 0; at < css.size();) {
    size_t end = css.find(';', at);
    if (end == std::string::npos) end = css.size();
    const std::string declaration = css.substr(at, end - at);
    at = end + 1;
    const size_t colon = declaration.find(':');
    // The whole trimmed name has to match, so "background-color" does not answer for "background".
    // Splitting at the first colon keeps later colons in the value.
    if (colon == std::string::npos || Trim(declaration.substr(0, colon)) != property) continue;
    const std::string value = Trim(declaration.substr(colon + 1));
    if (!preferredStart.empty() && value.starts_with(preferredStart)) return value;
    if (!found) first = value;
    found = true;
  }
  return first;
}

std::string NoneWhenEmpty(const std::string& value) { return value.empty() ? "none" : value; }

}  // namespace

std::string StoredTablePreviewBlock(const richdoc::Table& table, const std::string& params) {
  // The block takes its style sheet from the first cell, so a table without cells has to leave
  // here.
  if (table.rowCount() == 0 || table.colCount() == 0) return {};
  richdoc::Document block(table.cell(0, 0).document->styles());
  richdoc::Item item(richdoc::ItemKind::Table);
  item.table = richdoc::TableHolder(table.Clone());
  item.tag = richdoc::ParamsToItemTag("%" + params + "&");
  std::vector<richdoc::Item> items;
  items.push_back(std::move(item));
  block.Splice(0, 0, std::move(items));
  return richdoc::SaveVdoc(block);
}

// A sortable table already has a class attribute, so the name is joined to it instead of adding a
// second attribute. Only the first match is changed.
std::string MarkPreviewTable(const std::string& html, bool& sortable) {
  sortable = Contains(html, "class=\"sortable\"");
  if (sortable) return ReplaceFirst(html, "class=\"sortable\"", "class=\"sortable edtable\"");
  return ReplaceFirst(html, "<table", "<table class=\"edtable\" id=\"edtable\" ");
}

std::string BuildTablePreviewPage(const TablePreviewFrame& frame, const TablePreviewContent& table) {
  std::string page = frame.pageTemplate;
  // Each branch fills or empties both placeholders, so neither shows up as text in the page. The
  // caption is HTML-encoded before it enters the form.
  if (table.box) {
    page = ReplaceAll(page, "%BLOCKS_FORM%", ReplaceAll(frame.blocksForm, "%HTML%", HtmlEncode(table.caption)));
    page = ReplaceAll(page, "%MINI_BLOCKS%", "");
  } else {
    page = ReplaceAll(page, "%BLOCKS_FORM%", "");
    page = ReplaceAll(page, "%MINI_BLOCKS%", frame.miniBlocks);
  }
  std::string css = table.classCss;
  // The stored rules address the table as "table_1", while the marked one is called "edtable", so
  // their selectors are renamed.
  css += table.zstyle.empty() ? "#edtable td{}" : ReplaceAll(table.zstyle, "table_1", "edtable");
  if (!table.box) css += kOutlinesCss;
  page = ReplaceAll(page, "%CSS%", css);
  page = ReplaceAll(page, "%CHARSET%", frame.charsetName);
  page = ReplaceAll(page, "%PAGEBG%", frame.pageBackground);
  page = ReplaceAll(page, "%IMA_PATH%", frame.imagesUrl);
  // The table last: its own text is not taken for a placeholder.
  page = ReplaceAll(page, "%TABLE%", table.outlinesNote ? table.html + kOutlinesNote : table.html);
  if (table.sortable && !frame.sortableHead.empty()) page = InsertIntoPageHead(page, frame.sortableHead, {});
  page = MoveInlineScriptsToHead(page);
  // For a page in the web root one "../" is dropped: "url(../a.png)" becomes "url(a.png)". This
  // runs last so that it also reaches the inserted table, CSS and scripts.
  if (frame.siteRoot) page = ReplaceAll(ReplaceAll(page, "\"../", "\""), "url(../", "url(");
  return page;
}

std::string PreviewCssScript(const std::string& selector, const std::string& property, const std::string& value) {
  return "$(\"" + JsStringText(selector) + "\").css(\"" + JsStringText(property) + "\",\"" + JsStringText(value) +
         "\");";
}

std::string PreviewBackgroundValue(const std::string& css, bool siteRoot) {
  // The folder is put before every picture name: "url(a.png)" becomes "url(../extimages/a.png)",
  // or "url(extimages/a.png)" in the web root.
  const std::string pictures = ReplaceAll(css, "url(", siteRoot ? "url(extimages/" : "url(../extimages/");
  return NoneWhenEmpty(DeclarationValue(pictures, "background", "-webkit"));
}

std::string PreviewBorderValue(const std::string& css) {
  return NoneWhenEmpty(DeclarationValue(ReplaceAll(ReplaceAll(css, "raised", "outset"), "lowered", "inset"), "border"));
}

std::string PreviewRadiusValue(const std::string& css) { return NoneWhenEmpty(DeclarationValue(css, "border-radius")); }

std::string PreviewCellBorderValue(const std::string& width, const std::string& style, const std::string& colour) {
  TCssBorderStyle border;
  SetCssBorderAll(width, style, colour, border);
  const std::string css = BuildCssBorderShorthand(border, false);
  // PreviewBorderValue would answer "none" for an empty text, so a border without a shorthand is
  // passed on as "border:0;" and comes out as "0".
  return PreviewBorderValue(css.empty() ? "border:0;" : css);
}

}  // namespace vlm
