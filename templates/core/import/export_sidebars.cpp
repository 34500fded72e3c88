// The sidebars of the exported page: their blocks become the template's
// editable areas ("%area(...)%"), numbered across both sidebars, and a search
// block posts to the site's search script.
#include <string>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "templates/core/import/export_converter.h"
#include "templates/core/import/export_css_text.h"

namespace vlm {
namespace {

// The opening tag, the nested content and the closing "</div>" of the first
// division that opens with Open; empty when it never closes.
std::string DivisionOf(std::string_view text, const std::string& open) {
  if (FindAsciiNoCase(text, open) == std::string_view::npos) return {};
  return open + ExtractNestedBetween(text, open, "</div>", "<div") + "</div>";
}

std::string SearchBlock(const std::string& block, const std::string& cell, const std::string& button) {
  std::string form = ReplaceFirst(block, "method=\"get\"", "method=\"post\" class=\"searchform\"");
  form = ReplaceFirst(form, "action=\"#\"", "action=\"../documents/search.php\"");
  form = ReplaceFirst(form, "name=\"s\"", "name=\"q\" id=\"search_box\"");
  form = ReplaceFirst(form, "</form>", "<input type=\"hidden\" value=\"%P_ID%\" name=\"id\"></form>");
  const std::string caption = ExtractBetween(cell, button, "<");
  if (!caption.empty()) form = ReplaceFirst(form, button + caption + "<", button + "%SEARCH:SEARCH%<");
  form = ReplaceFirst(form, button, ReplaceFirst(button, ">", " onclick=\"$('.searchform').submit()\">"));
  std::erase(form,
             '\xC2');  // the exporter's non-breaking blanks lose their lead byte
  return form;
}

}  // namespace

std::string ExportConverter::AreaDivision(int width) const {
  const std::string area = "area" + std::to_string(areaCounter_);
  return "<div id=\"" + area + "\"><!--%area(" + area + "," + std::to_string(width) + "px,)%--></div>";
}

void ExportConverter::ConvertSidebar(const std::string& name, int bound, int areaWidth, bool firstSidebar) {
  const std::string withClearfix = P("art-layout-cell art-" + name + " clearfix");
  const std::string plainCell = P("art-layout-cell art-" + name);
  std::string cellClass, blockClass, cellDiv;
  const bool inCell = Contains(pageText_, "<div class=\"" + withClearfix + "\">") ||
                      Contains(pageText_, "<div class=\"" + plainCell + "\">");
  if (inCell) {
    const bool clearfix = Contains(pageText_, "<div class=\"" + withClearfix + "\">");
    cellClass = clearfix ? withClearfix : plainCell;
    blockClass = P("art-block clearfix");
    cellDiv = DivisionOf(pageText_, "<div class=\"" + cellClass + "\">");
    const std::string open = "<div class=\"" + cellClass + "\">";
    const std::string inner = cellDiv.substr(open.size(), cellDiv.size() - open.size() - 6);
    if (Trim(inner) == "<div class=\"cleared\"></div>") {
      // A cell with nothing in it gets one block, which becomes an area below.
      if (!clearfix) blockClass = P("art-box-body art-blockcontent-body");
      const std::string filled = open + "<div class=\"" + blockClass + "\">max</div>" + inner + "</div>";
      pageText_ = ReplaceFirst(pageText_, cellDiv, filled);
      cellDiv = filled;
    }
  } else {
    cellClass = P("art-block");
    blockClass = P("art-BlockContent-body");
  }
  const std::string cellOpen = "<div class=\"" + cellClass + "\">";

  const std::string emptyCell = "<div class=\"" + cellClass + "\"></div>";
  if (ContainsNoCase(pageText_, emptyCell)) {
    // The blank before ">" keeps this cell from being found again.
    pageText_ = ReplaceFirstNoCase(pageText_, emptyCell,
                                   "<div class=\"" + cellClass + "\" >" + AreaDivision(areaWidth) + "</div>");
    ++areaCounter_;
  }

  auto blockLoop = [&](std::string rest) {
    const std::string blockOpen = "<div class=\"" + blockClass + "\">";
    while (ContainsNoCase(rest, blockOpen) && areaCounter_ <= bound) {
      const std::string block = DivisionOf(rest, blockOpen);
      if (!TakeOutFirstNoCase(rest, block)) break;
      if (Contains(block, "name=\"searchform\"")) {
        // The search form keeps its place and uses up an area number.
        pageText_ = ReplaceFirst(
            pageText_, block, SearchBlock(block, cellDiv, P("<a class=\"art-button\" href=\"javascript:void(0)\">")));
        pageText_ = ReplaceFirstNoCase(pageText_, cellOpen, "<div id=\"search\" class=\"" + cellClass + "\">");
      } else {
        std::string content;
        if (Contains(block, "<div>"))
          content = ExtractBetween(block, "<div>", "</div>");
        else if (!Contains(block, P("<div class=\"art-blockcontent\">")))
          content = block.substr(blockOpen.size(), block.size() - blockOpen.size() - 6);
        else
          content = ExtractNestedBetween(block, P("<div class=\"art-blockcontent\">"), "</div>", "<div");
        if (const size_t cleared = content.find("<div class=\"cleared\"></div>"); cleared != std::string::npos)
          content.erase(cleared);
        if (!content.empty())
          pageText_ = ReplaceFirstNoCase(pageText_, block, ReplaceFirstNoCase(block, content, AreaDivision(areaWidth)));
      }
      ++areaCounter_;
    }
  };

  if (!firstSidebar) {
    if (ContainsNoCase(pageText_, cellOpen)) {
      pageText_ = ReplaceFirstNoCase(pageText_, cellOpen, "<div  class=\"" + cellClass + "\">");
      blockLoop(cellDiv);
    }
    return;
  }
  // The first cell of the first sidebar holds the areas; further cells go.
  while (ContainsNoCase(pageText_, cellOpen)) {
    if (areaCounter_ != 1) {
      const bool removed = TakeOutFirstNoCase(pageText_, cellDiv);
      cellDiv = ChunkBetween(pageText_, cellOpen, "</div>");
      if (!TakeOutFirstNoCase(pageText_, cellDiv) && !removed) break;
      continue;
    }
    // Two blanks, so the cell is not found again.
    pageText_ = ReplaceFirstNoCase(pageText_, cellOpen, "<div  class=\"" + cellClass + "\">");
    blockLoop(cellDiv);
  }
}

}  // namespace vlm
