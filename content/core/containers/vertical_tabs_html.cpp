/*
 * Turns a two-column table into a vertical tab block: column 0 becomes the content panes, column 1
 * the list of tabs. WriteVerticalTabsHtml settles the parameters and the id, has
 * WriteVerticalTabsCss write the rules and the start call, then writes the markup. The two halves
 * meet only through names built from the id ("_d", "_di", "_do", "_inner", "_n", and the class
 * "_ddi"), so a suffix changed in one must change in the other. Column widths come from the first
 * row's tab cell and the table's best width.
 */
#include "content/core/containers/tabs_html.h"
#include "content/core/export/export_context.h"
#include "content/core/layout/container_attributes.h"
#include "content/core/tables/table_css.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm {
namespace {

// Widths of the tab column and of the contents, in Unit.
struct ColumnWidths {
  // With the unit "%" the two add up to 100; with "px" each is adjusted for the borders in its own
  // CSS.
  long long tabs = 0;
  long long contents = 0;
  std::string unit = "px";
};

// A percent-wide container measures its tab column against the width it
// gets on the page: the context's content width times the percentage.
ColumnWidths MeasureColumns(const richdoc::Table& table, const ExportContext& context, const std::string& tabCss,
                            const std::string& pageCss) {
  // The tab cell of the first row stands for the whole column; without it the tab width counts as
  // 0.
  const richdoc::Cell* tabCell = ExistingCell(table, 0, 1);
  const int tabWidth = tabCell ? tabCell->bestWidth : 0;
  ColumnWidths widths;
  // A negative best width is a percentage, so -80 means 80 percent.
  if (table.bestWidth < 0) {
    const double percent = -static_cast<double>(table.bestWidth);
    // The fallback of 1000 also keeps the division below away from zero.
    const int contentWidth = context.project.contentWidth > 0 ? context.project.contentWidth : 1000;
    const double current = contentWidth * percent / 100.0;
    // With a best width of -100, a content width of 1000 and a tab cell of 200, this gives 200 /
    // 1000 * 100 = 20, which leaves 80 for the contents.
    widths.tabs = RoundHalfEvenToInt(tabWidth / current * percent);
    widths.contents = 100 - widths.tabs;
    widths.unit = "%";
    return widths;
  }
  widths.tabs = AddBorderWidthFromCss(tabWidth, tabCss, /*subtract=*/true);
  widths.contents = AddBorderWidthFromCss(table.bestWidth - tabWidth, pageCss, /*subtract=*/true);
  return widths;
}

// Position -1 follows "tabsbottom="; 1 puts the tabs on the left.
bool TabsOnLeft(const std::string& params) {
  // "tabspos=" wins over "tabsbottom="; with neither given the result is 0 and the tabs stand on
  // the right.
  int position = KeyNumber(params, "tabspos=", -1);
  if (position == -1) position = ParseBoolExpr(KeyValue(params, "tabsbottom=", "false")) ? 1 : 0;
  return position == 1;
}

void WriteVerticalTabsCss(const richdoc::Table& table, const std::string& params, const std::string& id,
                          const ExportContext& context, std::string& out) {
  const std::string sel = "#" + id;
  const std::string height = AddPxUnit(KeyValue(params, "contheight="));
  // Stays empty when no height is given, so the rules below that append it leave their boxes to
  // grow with the contents.
  const std::string heightCss = height.empty() ? std::string() : "height:" + height + ";";
  const bool left = TabsOnLeft(params);
  std::string pageCss = SectionCss(params, "page", true);
  // The page section carries its padding between marks. It is cut out here and given to the
  // ".vdiv" around each pane, so neither the marks nor the padding reach the "_inner" rule.
  const std::string contentPadding = ExtractBetween(pageCss, "<padding>", "</padding>", {}, true);
  pageCss = ReplaceAll(pageCss, "<padding>" + contentPadding + "</padding>", "");
  const std::string tabColumnCss = SectionCss(params, "vtab");
  const ColumnWidths widths = MeasureColumns(table, context, tabColumnCss, pageCss);

  WriteLine(out, "");
  WriteLine(out, "<xvstyle type=\"text/css\">");
  std::string boxCss = SectionCss(params, "cont", true);
  // More declarations are appended to this text, so it has to end with a semicolon.
  if (!boxCss.empty() && !boxCss.ends_with(';')) boxCss += ";";
  if (table.bestWidth != 0) boxCss += "width:" + TableLengthText(table.bestWidth) + ";";
  WriteLine(out, sel + "{" + boxCss + "clear:both;position:relative;z-index:1;;}");
  const std::string contents = std::to_string(widths.contents) + widths.unit;
  // In pixels both nested boxes take the same width. A percentage goes on the outer one alone,
  // because the inner one would apply it again: 80% of 80% is 64%.
  if (widths.unit == "px") {
    WriteLine(out, sel + "_d," + sel + "_di{width:" + contents + ";" + heightCss + "}");
  } else {
    WriteLine(out, sel + "_d{width:" + contents + ";" + heightCss + "}");
    WriteLine(out, sel + "_di{" + heightCss + "}");
  }
  WriteLine(out, sel + (left ? "_d{float:right;}" : "_d{float:left;}"));
  // No rule here shows the contents again; that is left to script on the page.
  WriteLine(out, sel + "_di{display:none;}");
  WriteLine(out, sel + "_do{" + heightCss + "position:relative;}");
  if (!contentPadding.empty()) WriteLine(out, sel + " .vdiv{" + contentPadding + "}");
  WriteLine(out, "." + id + "_ddi{z-index:3;position:relative;overflow:auto;" + heightCss + "}");
  if (!pageCss.empty()) WriteLine(out, sel + "_inner{" + pageCss + "}");
  // The tab column floats to the side opposite the contents. Its own CSS comes last, so it can
  // override the declarations before it.
  WriteLine(out, sel + "_n{" + std::string(left ? "float:left;" : "float:right;") +
                     "overflow:hidden;position:relative;z-index:4;" + heightCss +
                     "width:" + std::to_string(widths.tabs) + widths.unit + ";" + tabColumnCss + "}");
  WriteLine(out, sel + "_n ul{margin:0;padding:0;list-style:none;}");
  WriteLine(out, sel + "_n li{display:inline;padding:0;margin:0;}");
  const std::string tabHeight = AddPxUnit(KeyValue(params, "tabheight="));
  WriteLine(out, sel + "_n .vtab{display:block;margin:0;cursor:pointer;text-decoration:none;overflow:hidden;" +
                     SectionCss(params, "tab") + (tabHeight.empty() ? "" : "height:" + tabHeight + ";") + "}");
  // The markup below never carries "ct_act"; the class has to be set while the page runs.
  if (const std::string active = SectionCss(params, "acttab"); !active.empty())
    WriteLine(out, sel + "_n div.ct_act{" + active + "}");
  // Not tied to the id, so it applies to every "clear" element on the page.
  WriteLine(out, ".clear{clear:both;height:0;}");

  // These options follow others in the same object literal and need a comma in front.
  std::string more = LowerAscii(KeyValue(params, "params="));
  if (!more.empty() && !more.starts_with(',')) more = "," + more;
  // The call is a string handed to setTimeout, so the selector is parsed twice, first as part of
  // the single-quoted text and then as a double-quoted string inside it; hence the double
  // escaping.
  WriteLine(out, "$(document).ready(function(){setTimeout('tab_" + JsNameText(id) + "=$(\"" +
                     JsStringText(JsStringText(sel)) + "\").x_tabs({dir:\"v\"," + TabAnimationOptions(params) + more +
                     "})',500)});");
  WriteLine(out, "</xvstyle>");
}

}  // namespace

void WriteVerticalTabsHtml(const richdoc::Item&, const richdoc::Table& table, const ContainerStart& start,
                           ExportContext& context, std::string& out) {
  // Older parameter texts must be converted before any key is read from them.
  const std::string params = CurrentTabParams(start.params);
  // Counts containers with an id of their own too: if the first is named and the second is not,
  // the second becomes "vtabs2".
  ++context.page.containerCounter;
  const std::string id = KeyValue(params, "id=", "vtabs" + std::to_string(context.page.containerCounter));
  WriteVerticalTabsCss(table, params, id, context, out);

  const ContainerAttributes attributes = BuildContainerAttributes(context, false, start.keyPart);
  const std::string classAttribute =
      attributes.className.empty() ? std::string() : " class=\"" + HtmlEncode(attributes.className) + "\"";
  // Opens two elements, the box and its "_inner"; the last line written closes both.
  WriteLine(out, "<div" + IdAttribute(id) + attributes.titleAttr + classAttribute + "><div" +
                     IdAttribute(id + "_inner") + ">");
  WriteLine(out, "\t<div" + IdAttribute(id + "_d") + ">");
  WriteLine(out, "\t\t<div" + IdAttribute(id + "_di") + ">");
  WriteLine(out, "\t\t\t<div" + IdAttribute(id + "_do") + ">");
  const std::string emptyText = EmptyCellText(context);
  // One line per row of a column: the cell's contents in their two elements.
  auto writeColumn = [&](int col, const auto& open, const std::string& close) {
    for (int r = 0; r < table.rowCount(); ++r) {
      const richdoc::Cell* cell = ExistingCell(table, r, col);
      // A missing cell writes nothing at all, and neither tabs nor panes carry a row number, so
      // only their order relates them.
      if (!cell) continue;
      out += open(*cell);
      WriteContainerCell(start, cell, emptyText, out);
      WriteLine(out, close);
    }
  };
  const std::string contentClass = HtmlEncode(id + "_ddi");
  writeColumn(
      0,
      [&](const richdoc::Cell& cell) {
        // The caller may leave the style callback unset, so it is tested before the call.
        const std::string style = start.cellStyle ? start.cellStyle(table, cell) : std::string();
        return "\t\t\t\t<div class=\"vdiv\"><div class=\"" + contentClass + "\"" + StyleAttribute(style) + ">";
      },
      "</div></div>");
  WriteLine(out, "\t\t\t</div>");
  WriteLine(out, "\t\t</div>");
  WriteLine(out, "\t</div>");
  WriteLine(out, "\t<div" + IdAttribute(id + "_n") + ">");
  WriteLine(out, "\t\t<ul class=\"n_ul\">");
  // Runs over the rows in the same order as the panes above.
  writeColumn(
      1, [](const richdoc::Cell&) { return std::string("\t\t\t<li class=\"litab ct\"><div class=\"vtab ct\">"); },
      "</div></li>");
  WriteLine(out, "\t\t</ul>");
  WriteLine(out, "\t</div>");
  // Both columns float, so without this element the box would not stretch around them.
  WriteLine(out, "\t<div class=\"clear\"></div>");
  WriteLine(out, "</div></div>");
}

}  // namespace vlm
