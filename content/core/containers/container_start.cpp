/*
 * Small helpers shared by the container writers: they read keys and CSS sections from the
 * parameter text, look up cells, split style declarations and build attributes. Those that build
 * an attribute include its leading blank, so callers can join them directly after a tag name.
 */
#include "content/core/containers/container_start.h"

#include "content/core/export/export_context.h"
#include "content/core/markup/attribute_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

void WriteLine(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

bool IsHtml5Output(const ExportContext& context) { return context.project.HtmlOutput() == "HTML5"; }

std::string AlignLeftAttribute(const ExportContext& context) {
  return IsHtml5Output(context) ? std::string() : std::string(" align=\"left\"");
}

std::string KeyValue(std::string_view params, std::string_view key, std::string_view defaultValue) {
  // A key is found as plain text, so a caller passes a leading "&" where a name may end another
  // one: "&dur=" does not match inside "&tab_dur=".
  return ExtractBetween(params, key, "&", defaultValue);
}

int KeyNumber(std::string_view params, std::string_view key, int defaultValue) {
  return ParseInt(KeyValue(params, key), defaultValue);
}

std::string SectionCss(std::string_view params, std::string_view name, bool fromPageFolder) {
  // Decoding comes after the cut, so encoded characters in the CSS cannot be mistaken for the
  // closing mark.
  std::string css = UrlDecode(ExtractBetween(params, "<c_" + std::string(name) + ">", "<end>", {}, true));
  if (fromPageFolder) css = ReplaceAll(css, "url(ext", "url(../ext");
  return css;
}

const richdoc::Cell* ExistingCell(const richdoc::Table& table, int row, int col) {
  if (row < 0 || col < 0 || row >= table.rowCount()) return nullptr;
  const auto& cells = table.rows[static_cast<size_t>(row)].cells;
  // The column is checked against this row's own cells, since rows may differ in length.
  if (col >= static_cast<int>(cells.size())) return nullptr;
  const richdoc::Cell& cell = cells[static_cast<size_t>(col)];
  return cell.covered ? nullptr : &cell;
}

bool IsEmptyCell(const richdoc::Cell& cell) {
  if (!cell.document || cell.document->count() == 0) return true;
  const richdoc::Document& doc = *cell.document;
  // A single empty text item still counts as content when a checkpoint hangs on it or trails the
  // document, so such a cell goes through the cell writer.
  return doc.count() == 1 && doc.item(0).kind == richdoc::ItemKind::Text && doc.item(0).text.empty() &&
         !doc.item(0).checkpoint && !doc.trailingCheckpoint;
}

void WriteContainerCell(const ContainerStart& start, const richdoc::Cell* cell, std::string_view emptyText,
                        std::string& out) {
  // The empty text is appended as it stands, so callers pass finished markup.
  if (!cell || IsEmptyCell(*cell) || !start.writeCell) {
    out += emptyText;
    return;
  }
  start.writeCell(*cell, out);
}

std::string EmptyCellText(const ExportContext& context) { return "<br" + context.project.tagEnd; }

std::string StyleDeclarations(std::string_view styleAttribute) {
  const size_t at = FindAsciiNoCase(styleAttribute, "style=\"");
  if (at == std::string_view::npos) return Trim(styleAttribute);
  // Skips the 7 characters of style=" itself. Without a closing quote the rest of the text is
  // taken.
  const size_t from = at + 7;
  const size_t end = styleAttribute.find('"', from);
  return Trim(styleAttribute.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

// For "width:5px; color:red" and the prefix "width:", taken becomes "width:5px;" and kept
// "color:red;". Order is preserved within each half, and empty pieces between semicolons vanish.
SplitCss TakeDeclarations(std::string_view css, std::initializer_list<std::string_view> prefixes) {
  SplitCss split;
  size_t from = 0;
  while (from < css.size()) {
    size_t end = css.find(';', from);
    if (end == std::string_view::npos) end = css.size();
    const std::string declaration = Trim(css.substr(from, end - from));
    from = end + 1;
    if (declaration.empty()) continue;
    bool take = false;
    for (std::string_view prefix : prefixes)
      if (FindAsciiNoCase(declaration, prefix) == 0) take = true;
    (take ? split.taken : split.kept) += declaration + ";";
  }
  return split;
}

std::string StyleAttribute(std::string_view css) {
  if (css.empty()) return {};
  return " style=\"" + StyleAttributeText(css) + "\"";
}

std::string ExtraAttributesText(std::string_view extra) {
  const std::string text = Trim(extra);
  return text.empty() ? std::string() : " " + text;
}

std::string IdAttribute(std::string_view id) { return " id=\"" + HtmlEncode(id) + "\""; }

}  // namespace vlm
