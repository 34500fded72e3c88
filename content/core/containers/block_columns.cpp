/*
 * Writes the columns of a block side by side, one div for each cell that exists in the table's
 * first row. Each column's CSS is collected from its own parameters and its background, then
 * completed with a height and width that allow for the paddings. In a framed block with a height
 * the columns are placed absolutely, and a running x gives their left edges; otherwise the
 * "div_col" class is left to arrange them. Hover rules are gathered along the way and written once
 * at the end.
 */
#include "content/core/containers/block_parts.h"
#include "content/core/export/export_context.h"
#include "content/core/layout/container_attributes.h"
#include "content/core/params/object_params.h"
#include "content/core/tables/table_css.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

// Column N's parameter text, its keys without their "sN_" prefix.
std::string ColumnParams(const std::string& params, int n) {
  // For column 2 this takes the text between "<c_2>" and "<end>" and turns a key such as "s2_id"
  // into "id", so the general parameter readers work on it.
  const std::string number = std::to_string(n);
  return ReplaceAll(ExtractBetween(params, "<c_" + number + ">", "<end>", {}, true), "s" + number + "_", "");
}

// "width:…;" of a column: percent as given, pixels less the paddings.
std::string ColumnWidth(int bestWidth, int paddingLess) {
  // The sign carries the unit: a negative width is a percentage, a positive one is pixels and 0
  // means that no width is written.
  if (bestWidth < 0) return "width:" + TableLengthText(bestWidth) + ";";
  if (bestWidth == 0) return {};
  // CSS adds the padding to the width by default, so it comes off here: 200 with paddings of 15 in
  // all gives "width:185px;".
  return "width:" + std::to_string(bestWidth - paddingLess) + "px;";
}

}  // namespace

void WriteBlockColumns(const richdoc::Table& table, const ContainerStart& start, const BlockLayout& layout,
                       ExportContext& context, std::string& out) {
  const PaddingSides blockPadding = ParsePaddingSides(layout.padding);
  // With a height of 300 and block paddings of 10 above and below, 280 pixels are left for the
  // columns.
  const int usableHeight = layout.height - blockPadding.top - blockPadding.bottom;
  const bool placed = layout.height > 0 && layout.framed;
  int x = blockPadding.left;
  int lastColumn = -1;
  // The last existing column has to be known before writing starts, because it alone gives up the
  // block's side paddings.
  for (int c = 0; c < table.colCount(); ++c)
    if (ExistingCell(table, 0, c)) lastColumn = c;
  std::string hoverRules;
  for (int c = 0; c <= lastColumn; ++c) {
    const richdoc::Cell* cell = ExistingCell(table, 0, c);
    if (!cell) continue;
    const std::string columnParams = ColumnParams(start.params, c + 1);
    // The class counts from 0 and the parameters from 1, so the column with class "dc_0" is
    // described by "<c_1>". Style rules written for these classes depend on that numbering.
    const std::string className = "dc_" + std::to_string(c);
    const std::string selector = "#" + layout.id + " ." + className;

    std::string attributes = AlignLeftAttribute(context);
    if (const std::string id = ParamValue(columnParams, "id"); !id.empty()) attributes += IdAttribute(id);
    if (const std::string title = DecodedParamValue(columnParams, "title"); !title.empty())
      attributes += " title=\"" + HtmlEncode(title) + "\"";

    const ContainerAttributes own = BuildContainerAttributes(context, false, columnParams);
    std::string css = StyleDeclarations(own.style);
    // The selector joins the block's id and the column's class, which confines the hover rules to
    // this one column.
    const BackgroundCss background = BackgroundParamsToCss("../extimages/", columnParams, selector);
    css += background.css;
    hoverRules += background.hoverRules;
    const PaddingSides padding = ParsePaddingSides(css);
    // The column's own paddings are taken off as well: 280 less 5 above and 5 below gives 270. If
    // nothing is left, no height is written.
    if (const int height = usableHeight - padding.top - padding.bottom; height > 0)
      css += "height:" + std::to_string(height) + "px;";
    int paddingLess = padding.left + padding.right;
    if (c == lastColumn) paddingLess += blockPadding.left + blockPadding.right;
    css += ColumnWidth(cell->bestWidth, paddingLess);
    // Absolute positions ignore the parent's padding, so the block's top and left paddings are put
    // into the coordinates.
    if (placed)
      css += "position:absolute;top:" + std::to_string(blockPadding.top) + "px;left:" + std::to_string(x) + "px;";

    std::string classes = placed ? className : "div_col " + className;
    if (layout.flexible) classes += " flex_col";
    WriteLine(out, "\t\t<div class=\"" + classes + "\"" + StyleAttribute(css) + attributes + ">");
    // The next column starts after the full cell width, not the reduced CSS width: with a left
    // padding of 10 and a first width of 200 it starts at 210.
    x += cell->bestWidth;
    if (IsEmptyCell(*cell))
      WriteLine(out, EmptyCellText(context));
    else
      WriteContainerCell(start, cell, "", out);
    WriteLine(out, "\t\t</div>");
  }
  if (!hoverRules.empty()) out += "<zstyle>" + hoverRules + "</zstyle>";
}

}  // namespace vlm
