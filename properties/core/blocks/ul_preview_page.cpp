/*
 * Builds the list preview by filling placeholders in a skeleton page, and the order of the
 * replacements matters. The accordion script goes in first because it brings list and row
 * placeholders of its own, which are filled at the end. In between, the container gets its CSS and
 * the loop hands out row classes in page order while collecting their rules.
 */
#include "properties/core/blocks/ul_preview_page.h"

#include "content/core/containers/container_start.h"
#include "content/core/layout/row_styles.h"
#include "content/core/params/style_params_css.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "properties/core/blocks/ul_block_params.h"

namespace vlm::props {
namespace {

constexpr int kPreviewRows = 10;
constexpr std::string_view kRowClass = " class=\"%LI%\"";

// Takes the parts that are not CSS out of a section's declarations: the
// active row's "<a>".."</a>" part is answered, the list items' "&licss=" dropped.
std::string TakeActivePart(std::string& css) {
  // The part is taken with its markers so that exactly this text can be cut from the declarations.
  const std::string part = ExtractBetweenWithMarkers(css, "<a>", "</a>", true);
  if (!part.empty()) css = ReplaceFirst(css, part, "");
  const std::string items = ExtractBetweenWithMarkers(css, "&licss=", "&", true);
  if (!items.empty()) css = ReplaceFirst(css, items, "");
  return ReplaceAll(ExtractBetween(part, "<a>", "</a>"), "%20", " ");
}

std::string AccordionScript(const UlPreviewValues& v) {
  return "<script src=\"" + v.scriptsUrl + "jquery.js\"></script>\n<script src=\"" + v.scriptsUrl +
         "jquery_utils.js\"></script>\n<script>\n$(document).ready(function(){$(\"#%UL_ID%\").x_accordion({"
         "collapsible:true,autoHeight:false,active:0,header:\".%LI_TOGGLER%\",tab:\".%LI_ELEMENT%\"});});\n</script>";
}

}  // namespace

std::string BuildUlPreviewPage(std::string_view skeleton, const UlPreviewValues& v) {
  std::string page = ReplaceAll(skeleton, "%MORE%", v.accordion ? AccordionScript(v) : "");

  const std::string container = GetUlSection(v.params, 0);
  std::string listCss = StyleParamsToCss(container);
  // Only the cutting is wanted here; the container has no use for an active part.
  TakeActivePart(listCss);
  // The width goes after the other declarations so that it overrides an earlier width among them.
  if (const std::string width = AddPxUnit(UlSectionValue(container, "div_width")); !width.empty())
    listCss += "width:" + width + ";";
  page = ReplaceFirst(page, "%UL_STYLE%", listCss);

  const RowStyleBlocks blocks = ReadRowStyleBlocks(v.params, /*withCss=*/true);
  // A first-row style of its own takes an empty row ahead of the first header.
  for (int code : blocks.codes)
    if (code == kApplyFirstRow) {
      const std::string header = "<div class=\"%LI%\"><p>header1</p>";
      // The added row has a class marker too, so row 0 of the loop styles the empty row and
      // "header1" becomes row 1.
      page = ReplaceFirst(page, header, "<div class=\"%LI%\"></div>\n" + header);
      break;
    }

  std::string styles, toggler, element;
  // Each pass uses up one marker, by naming the class or by removing the whole attribute. Skipping
  // that for an unstyled row would shift all later styles up by one row.
  for (int row = 0; row < kPreviewRows; ++row) {
    const RowStyleChoice choice = PickRowStyle(row, row == kPreviewRows - 1, blocks);
    const std::string name = "li_x_" + std::to_string(choice.blockNo);
    std::string css = StyleDeclarations(choice.style);
    const std::string active = TakeActivePart(css);
    // Rows that share a section share a class, so section 2 writes ".li_x_2{" once however many
    // rows use it.
    if (!css.empty() && styles.find("." + name + "{") == std::string::npos) {
      styles += "." + name + "{" + css + "}\n";
      if (!active.empty()) styles += "." + name + ".active{" + active + "}\n";
    }
    if (choice.blockNo > 0) AssignEvenOddRowStyles(blocks.codes, name, choice.blockNo, toggler, element);
    // A row no section styles keeps no class.
    page = choice.blockNo > 0 && !css.empty() ? ReplaceFirst(page, "%LI%", name) : ReplaceFirst(page, kRowClass, "");
  }
  // Markers left over after ten passes lose their attribute.
  page = ReplaceAll(page, kRowClass, "");
  page = ReplaceAll(page, "%LIST_STYLES%", styles);
  page = ReplaceAll(page, "%LI_TOGGLER%", toggler);
  page = ReplaceAll(page, "%LI_ELEMENT%", element);
  // One replacement serves both the list and the script's selector, so the two ids agree.
  page = ReplaceAll(page, "%UL_ID%", v.accordion ? "accordeon" : "list");
  return ReplaceAll(page, "%PAGEBG%", v.pageBackground);
}

}  // namespace vlm::props
