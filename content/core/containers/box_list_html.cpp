/*
 * Turns a table into nested div boxes, either one box per row or a horizontal accordion of title
 * and content pairs. Both writers raise the page's container counter first, because the default id
 * is built from it, and then read their own attributes from the parameter text. The id ties
 * everything together: row ids, style names, CSS selectors and the start-up call are derived from
 * it. Cells are written through the hooks of the container start, and the text is appended to the
 * caller's string in document order.
 */
#include "content/core/containers/box_list_html.h"

#include "content/core/export/export_context.h"
#include "content/core/layout/container_attributes.h"
#include "content/core/layout/row_styles.h"
#include "content/core/markup/attribute_text.h"
#include "content/core/params/object_params.h"
#include "content/core/tables/table_css.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm {
namespace {

// The list's own attributes from its "[0]" section; the id defaults to
// Prefix + the container number.
struct OwnAttributes {
  ContainerAttributes attributes;
  std::string id;
};

// The page's containerCounter must already be raised for this container; otherwise the default id
// would repeat the previous container's number.
OwnAttributes ReadOwnAttributes(ExportContext& context, const std::string& params, const std::string& prefix) {
  OwnAttributes own;
  const std::string section = ParamSection(params, 0);
  own.attributes = BuildContainerAttributes(context, /*withHeight=*/true, section);
  own.id = ParamValue(section, "id");
  if (own.id.empty()) {
    own.id = prefix + std::to_string(context.page.containerCounter);
    // The attribute text is rebuilt here so that the element carries the same id as the CSS and
    // scripts that refer to it.
    own.attributes.idAttr = IdAttribute(own.id);
  }
  return own;
}

// An accordion part's CSS: block N's container keys.
std::string PartCss(const std::string& params, int n) { return ContainerCssParamsToCss(ParamSection(params, n)); }

}  // namespace

void WriteBoxListHtml(const richdoc::Item&, const richdoc::Table& table, const ContainerStart& start,
                      ExportContext& context, std::string& out) {
  const std::string& params = start.params;
  ++context.page.containerCounter;
  ++context.page.listCounter;
  const OwnAttributes own = ReadOwnAttributes(context, params, "va");

  // The bare declarations are taken out of the attribute so that the width can join them and the
  // result can serve as a page rule or as a style attribute.
  std::string style = StyleDeclarations(own.attributes.style);
  if (table.bestWidth != 0) style += "width:" + TableLengthText(table.bestWidth) + ";";
  // With an SVG background the declarations become a page rule on the id; clearing them keeps
  // StyleAttribute from writing them a second time.
  if (context.page.type != -1 && style.find("-svg-background") != std::string::npos) {
    context.AddPageRule("#" + own.id + "{" + style + "}");
    style.clear();
  }
  WriteLine(out, "<div" + own.attributes.idAttr + own.attributes.titleAttr +
                     ExtraAttributesText(start.extraAttributes) + StyleAttribute(style) + " class=\"verAcc li_" +
                     std::to_string(context.page.listCounter) + "\">");

  const RowStyleBlocks blocks = ReadRowStyleBlocks(params, /*withCss=*/true);
  std::string toggleName, elementName;
  for (int r = 0; r < table.rowCount(); ++r) {
    const RowStyleChoice choice = PickRowStyle(r, r == table.rowCount() - 1, blocks);
    const std::string declarations = StyleDeclarations(choice.style);
    const std::string boxName = own.id + "_" + std::to_string(choice.blockNo);
    // This runs before the cell check, so a row whose cell is covered still takes part in the
    // style names. Both names are kept across the rows and used in the toggler marker after the
    // loop. Block number 0 has no names to assign.
    if (choice.blockNo > 0) AssignEvenOddRowStyles(blocks.codes, boxName, choice.blockNo, toggleName, elementName);
    const richdoc::Cell* cell = ExistingCell(table, r, 0);
    if (!cell) continue;
    std::string attributes;
    // The suffix is the table row, not a count of written boxes: if row 1 is covered, the ids end
    // in _0 and _2.
    if (own.attributes.idForLi) attributes += IdAttribute(own.id + "_" + std::to_string(r));
    if (!declarations.empty())
      attributes += " class=\"<!--icss" + HtmlEncode(boxName) + "=" + StyleAttributeText(declarations) + "-->\"";
    out += "<div" + attributes + ">";
    WriteContainerCell(start, cell, "", out);
    out += "</div>";
  }
  if (start.keyPart.find("accordion=TRUE") != std::string::npos) {
    // The key counts rows from 1 and the marker from 0, so the default of 1 gives rel="0".
    const int firstRow = KeyNumber(start.keyPart, "accordion_row=", 1);
    out += "<!--<toggler id=\"" + HtmlEncode(own.id) + "\" tog=\"" + HtmlEncode(toggleName) + "\" ele=\"" +
           HtmlEncode(elementName.empty() ? std::string("xx") : elementName) + "\" rel=\"" +
           std::to_string(firstRow - 1) + "\">-->";
  }
  WriteLine(out, "</div>");
}

void WriteAccordionHtml(const richdoc::Item&, const richdoc::Table& table, const ContainerStart& start,
                        ExportContext& context, std::string& out) {
  const std::string& params = start.params;
  ++context.page.containerCounter;
  const OwnAttributes own = ReadOwnAttributes(context, params, "ha");
  const std::string& id = own.id;

  // Builds the script's argument: onhover alone gives {onHover:1}, both keys give
  // {onHover:1,autoStart:1}, and neither leaves the call without an argument.
  std::string options;
  if (ParseBoolExpr(KeyValue(params, "&onhover="))) options = "onHover:1";
  if (ParseBoolExpr(KeyValue(params, "&autostart=")))
    options += (options.empty() ? "" : ",") + std::string("autoStart:1");
  if (!options.empty()) options = "{" + options + "}";

  WriteLine(out, "<xstyle type=\"text/css\">");
  // The base CSS goes out once per page. The flag is set even when the section is empty, so later
  // accordions skip the lookup.
  if (!context.page.accordionCssWritten) {
    const std::string baseCss = GetTemplateSiteIniSection(context, "ACCORDION_BASE_CSS");
    if (!baseCss.empty()) WriteLine(out, baseCss);
    context.page.accordionCssWritten = true;
  }
  // The first cell of the second row sets the height of the whole accordion; a missing cell or a
  // height below 1 gives 200 pixels.
  const richdoc::Cell* firstContent = ExistingCell(table, 1, 0);
  int height = firstContent ? firstContent->bestHeight : 0;
  if (height < 1) height = 200;
  WriteLine(out, "#" + id + " dl{overflow:hidden;height:" + std::to_string(height) + "px;" + PartCss(params, 0) + " }");
  WriteLine(out, "#" + id + " dt{" + PartCss(params, 1) + "}");
  // Block 3 styles the active and hovered titles; without any CSS there the rule is left out.
  if (const std::string active = PartCss(params, 3); !active.empty())
    WriteLine(out, "#" + id + " dt.active,#" + id + " dt.hover{" + active + "}");
  WriteLine(out, "#" + id + " dd{" + PartCss(params, 2) + "}");
  WriteLine(out, "$(document).ready(function(){$(\"#" + JsStringText(id) + "\").easyAccordion(" + options + ")});");
  WriteLine(out, "</xstyle>");

  ++context.page.listCounter;
  const std::string width = TableLengthText(table.bestWidth);
  WriteLine(out, "<div class=\"horAcc\" " + own.attributes.idAttr + own.attributes.titleAttr + start.extraAttributes +
                     (width.empty() ? std::string() : " style=\"width:" + width + ";\"") + ">");
  WriteLine(out, "<dl>");
  const int initialSlide = KeyNumber(params, "&initialSlide=", 1);
  const std::string emptyText = EmptyCellText(context);
  // Columns go in pairs, title at c and content at c + 1. A pair is skipped when its title cell,
  // or the cell above it in the first row, is missing or covered.
  for (int c = 0; c < table.colCount(); c += 2) {
    if (!ExistingCell(table, 0, c)) continue;
    const richdoc::Cell* title = ExistingCell(table, 1, c);
    if (!title) continue;
    // Pair numbers start at 1: columns 0, 2 and 4 give 1, 2 and 3, so initialSlide=3 marks column
    // 4. The value 1 marks no title.
    const bool active = initialSlide > 1 && initialSlide == (c + 2) / 2;
    out += active ? "\t\t\t\t<dt class=\"active\">" : "\t\t\t\t<dt>";
    WriteContainerCell(start, title, emptyText, out);
    out += "</dt>\t\t\t\t<dd>";
    // With an odd column count the last title has no content cell; the null pointer then writes
    // the empty text, so each dt still gets its dd.
    WriteContainerCell(start, ExistingCell(table, 1, c + 1), emptyText, out);
    out += "</dd>";
  }
  WriteLine(out, "</dl>");
  WriteLine(out, "</div>");
}

}  // namespace vlm
