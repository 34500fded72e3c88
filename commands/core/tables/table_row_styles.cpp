/*
 * Converts the look of one row group between the block text kept in a table's parameters and a
 * TableRowStyle. Reading picks the page's block and takes each key from it. Writing builds the
 * whole block anew from the style and puts it in place, so a key the style has no field for is not
 * carried over.
 */
#include "commands/core/tables/table_row_styles.h"

#include "content/core/layout/row_styles.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/webtext_url.h"
#include "properties/core/blocks/ul_block_params.h"

namespace vlm {
namespace {

// Only the header and footer depend on the used flag; odd and even rows write their own code
// whatever it says.
int ApplyToCode(TableRowPage page, bool used) {
  switch (page) {
    case kRowHeader: return used ? kApplyFirstRow : kApplyNone;
    case kRowOdd: return kApplyOdd;
    case kRowEven: return kApplyEven;
    case kRowFooter: return used ? kApplyLastRow : kApplyNone;
  }
  return kApplyNone;
}

}  // namespace

TableRowStyle ReadTableRowStyle(const std::string& rowStyles, TableRowPage page) {
  const std::string block = props::GetUlSection(rowStyles, page);
  TableRowStyle style;
  style.border = props::UlSectionCss(block, "bordercss");
  style.background = props::UlSectionCss(block, "backgroundcss");
  style.padding = props::UlSectionCss(block, "paddingcss");
  style.margin = props::UlSectionCss(block, "margincss");
  style.radius = UrlDecode(props::UlSectionValue(block, "borderradiuscss"));
  style.used = ParseInt(props::UlSectionValue(block, "applyto", "0"), 0) > 0;
  // A stored sortable flag counts only on a header in use, so with applyto 0 it reads as false
  // even when it says TRUE.
  style.sortable = page == kRowHeader && style.used && ParseBoolExpr(props::UlSectionValue(block, "sortable"));
  return style;
}

std::string WriteTableRowStyle(const std::string& rowStyles, TableRowPage page, const TableRowStyle& style) {
  std::string block = "&bordercss=" + style.border + "&borderradiuscss=" + style.radius +
                      "&backgroundcss=" + style.background + "&paddingcss=" + style.padding +
                      "&margincss=" + style.margin + "&applyto=" + std::to_string(ApplyToCode(page, style.used));
  if (page == kRowHeader) block += std::string("&sortable=") + (style.sortable && style.used ? "TRUE" : "FALSE");
  return props::SetUlSection(rowStyles, page, block + "&");
}

}  // namespace vlm
