/*
 * Reads a table's parameter text once and prepares everything the element writers need. StartTable
 * fills the TableStart from the top down: the texts and flags first, then the wrapper and frame
 * lines written straight to the output, then the attributes and style, and last the class markers
 * of row styles. The helpers read fields set by earlier steps, so the order of these steps
 * matters. A lister table skips the wrapper, the frame and the computed style.
 */
#include "content/core/tables/table_start.h"

#include "content/core/export/export_context.h"
#include "content/core/export/page_export.h"
#include "content/core/links/link_markup.h"
#include "content/core/params/style_params_css.h"
#include "content/core/params/object_params.h"
#include "content/core/pictures/picture_files.h"
#include "content/core/styles/site_text_css.h"
#include "content/core/tables/table_css.h"
#include "content/core/tables/table_kinds.h"
#include "document/core/document.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {

void AppendHtmlLine(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

namespace {

// The row style sections of a table: a header when block 1 applies, a
// footer when block 4 does, neither for one row or for two rows that would
// get both or none.
void ReadRowSections(const richdoc::Table& table, TableStart& start) {
  // Without row styles the section flags keep their false defaults and firstRowHeader stays as it
  // was read.
  start.hasRowStyles = Contains(start.params, "csscode=[");
  if (!start.hasRowStyles) return;
  start.rowStyles = ReadRowStyleBlocks(start.params, start.cssMode);
  start.headerSection = start.rowStyles.codes[0] > 0;
  start.footerSection = start.rowStyles.codes[3] > 0;
  const int rows = table.rowCount();
  if (rows == 1 || (rows == 2 && start.headerSection == start.footerSection)) {
    // Two rows with only a header keep it; two rows with both sections lose both. The plain header
    // flag is cleared too, so StartTable has to read "1strH=" before it calls this function.
    start.headerSection = start.footerSection = false;
    start.firstRowHeader = false;
  }
}

// The mouse-over colouring of rows, its values as script arguments.
std::string RolloverAttributes(std::string_view keys) {
  // The values end up inside quoted script strings in an attribute, so each one goes through
  // SafeScriptArgument.
  auto arg = [&](std::string_view key) { return SafeScriptArgument(ExtractBetween(keys, key, "&")); };
  // Both events share this tail. It begins by closing the quote of the colour argument:
  // "ro_color=ff0000" gives "rollover_on(event,'#ff0000','" followed by the other values.
  const std::string rest = "','" + arg("ro_type=") + "','" + arg("ro_disfr=") + "','" + arg("co_disfr=") + "',this)";
  return " onmouseover=\"rollover_on(event,'#" + arg("ro_color=") + rest + "\" onmouseout=\"rollover_off(event,'#" +
         arg("ro_color_off=") + rest + "\"";
}

// The sources are tried in order: CSS from the parameters, the graphic stored in the table, the
// picture named in the parameters, then the colour alone.
std::string TableBackgroundCss(const richdoc::Table& table, std::string_view keys, ExportContext& context,
                               const std::string& picture) {
  if (Contains(keys, "backgroundcss=")) {
    std::string css = UrlDecode(ExtractBetween(keys, "&backgroundcss=", "&"));
    // Text with a web address stays as it is. Otherwise only the first "url(" is pointed at the
    // picture folder.
    if (!Contains(css, "http")) css = ReplaceFirst(css, "url(", "url(../extimages/");
    return css;
  }
  std::string css;
  if (table.backgroundStyle == richdoc::kBackgroundStretched || table.backgroundStyle == richdoc::kBackgroundCentered)
    css += "background-position: center center; background-repeat: no-repeat;";
  const std::string colour = CssColourText(table.color);
  // A stored graphic has to be saved as a file first; the address that SavePictureFile returns
  // goes into the CSS.
  if (table.backgroundGraphic) {
    PictureFileRequest request;
    request.graphic = &*table.backgroundGraphic;
    request.imagesPrefix = context.page.picturePrefix;
    request.folder = context.page.exportFolder;
    css += "background:" + colour + " url(" + SafeHrefText(SavePictureFile(context, request)) + ");";
  } else if (!picture.empty()) {
    // Repeat and position are optional and follow the address. With no colour and the repeat
    // "repeat-x", "../extimages/a.png" gives "background: url(../extimages/a.png) repeat-x;".
    css += "background:" + colour + " url(" + SafeHrefText(picture) + ")";
    if (std::string repeat = ExtractBetween(keys, "background-repeat=", "&"); !repeat.empty()) css += " " + repeat;
    if (std::string position = ExtractBetween(keys, "background-position=", "&"); !position.empty())
      css += " " + ReplaceAll(position, "%20", " ");
    css += ";";
  } else if (!colour.empty()) {
    css += "background:" + colour + ";";
  }
  return css;
}

// The table's inline style: border, background, corners, collapsing and
// the author's extra CSS.
std::string TableStyle(const richdoc::Table& table, const TableStart& start, ExportContext& context) {
  const std::string& keys = start.keyPart;
  std::string css;
  // Border CSS from the parameters replaces the table's border fields completely, hidden sides
  // included.
  if (Contains(keys, "bordercss=")) {
    css += UrlDecode(ExtractBetween(keys, "&bordercss=", "&"));
  } else if (table.borderWidth > 0) {
    css += BorderDeclaration(table.borderWidth, table.borderStyle, table.borderColor);
    // The hidden sides come after the shorthand, which would otherwise switch them on again.
    if (!table.borderTop) css += "border-top: none;";
    if (!table.borderRight) css += "border-right: none;";
    if (!table.borderBottom) css += "border-bottom: none;";
    if (!table.borderLeft) css += "border-left: none;";
  }
  std::string picture;
  if (Contains(keys, "background="))
    picture = "../extimages/" + ReplaceAll(ExtractBetween(keys, "background=", "&"), "%2E", ".");
  css += TableBackgroundCss(table, keys, context, picture);
  // Only plain tables take the corners here. The value is added without a property name, so it has
  // to be a whole declaration.
  if (start.kind.empty()) css += ReplaceAll(ExtractBetween(keys, "border_radius=", "&"), "%20", " ");
  if (Contains(keys, "border_collapse=true")) css += "border-collapse:collapse;";
  // Added last, so that the extra CSS wins over the declarations collected above for the same
  // property.
  css += UrlDecode(ExtractBetween(keys, "&morecss=", "&"));
  return css;
}

// A style attribute inside the extra attributes joins the table's style,
// its declarations first.
void MoveStyleIntoTableStyle(TableStart& start) {
  // An element can have only one style attribute. For the attributes ` style="color:red"
  // title="x"` the position is 1, the declarations are "color:red", and ` title="x"` remains.
  const size_t at = start.extraAttributes.find("style=\"");
  if (at == std::string::npos) return;
  const size_t end = start.extraAttributes.find('"', at + 7);
  if (end == std::string::npos) return;
  std::string declarations = start.extraAttributes.substr(at + 7, end - at - 7);
  // The blank before the attribute goes with it, so the remaining attributes keep one leading
  // blank each.
  size_t from = at > 0 && start.extraAttributes[at - 1] == ' ' ? at - 1 : at;
  start.extraAttributes.erase(from, end + 1 - from);
  // The closing semicolon keeps the last declaration apart from the table's style that follows. As
  // the table's style comes second, it wins where both set the same property.
  if (!declarations.empty() && declarations.back() != ';') declarations += ';';
  start.style = declarations + start.style;
}

}  // namespace

TableStart StartTable(const richdoc::Item& item, const richdoc::Table& table, ExportContext& context,
                      const HtmlExportRequest& request, std::string& out) {
  TableStart start;
  start.request = &request;
  start.cssMode = true;
  // Only a page with id 0 gets a default cell border.
  if (context.page.id == 0 && table.cellBorderWidth > 0)
    start.defaultCellBorder = BorderDeclaration(table.cellBorderWidth, table.cellBorderStyle, table.cellBorderColor);

  // An override in the page context replaces the item's own text for everything read below.
  start.params = context.page.paramsOverride.empty() ? item.tag : context.page.paramsOverride;
  const std::string& params = start.params;
  // Without a "<c_" section the search gives npos, and substr then takes the whole text.
  start.keyPart = params.substr(0, params.find("<c_"));
  start.kind = std::string(TableKindOf(params));
  start.id = ExtractBetween(params, "id=", "&");
  start.firstRowHeader = ParseBoolExpr(ExtractBetween(params, "1strH=", "&", "0"));
  start.firstColumnHeader = ParseBoolExpr(ExtractBetween(params, "1stcH=", "&", "0"));
  start.sortable = Contains(params, "sortable=TRUE");
  ReadRowSections(table, start);

  const std::string& keys = start.keyPart;
  // The lister marker is found in any case, while "sortable=TRUE" above must match exactly.
  start.lister = Contains(UpperAscii(params), "LISTER");
  if (start.lister) {
    start.extraAttributes = " name=\"LISTER\"";
  } else {
    // The wrapper opens before the frame, so the frame is nested inside it, and WriteTableItemHtml
    // closes the wrapper after the element.
    if (Contains(keys, "scrollable")) {
      start.scrollable = true;
      AppendHtmlLine(out, "<SCROLLABLE><SC_WIDTH>" + ExtractBetween(keys, "scr_width=", "&", "100%") +
                              "</SC_WIDTH><SC_HEIGHT>" + ExtractBetween(keys, "scr_height=", "&", "150px") +
                              "</SC_HEIGHT>");
    }
    if (Contains(keys, "customborder")) {
      start.framed = true;
      AppendHtmlLine(out, "<BORDER=" + keys + ">");
    }
    if (Contains(keys, "rollover=true&")) start.extraAttributes += RolloverAttributes(keys);
    // This text may bring its own style attribute, which MoveStyleIntoTableStyle takes out again
    // at the end.
    if (Contains(keys, "tabletag=")) start.extraAttributes += " " + UrlDecode(ExtractBetween(keys, "tabletag=", "&"));
    start.style = TableStyle(table, start, context);
  }

  if (start.hasRowStyles) {
    // A sortable table needs an id for its rules, so it gets a fixed one when the parameters name
    // none.
    if (start.sortable && start.id.empty()) start.id = "sort_table";
    // With an id the rules are limited to this table; without one the scope stays empty.
    const std::string scope = start.id.empty() ? std::string() : "#" + start.id + " ";
    start.classMarkers = " class=\"<!--icss" + scope + ".s0 th=" + StyleParamsToCss(ParamSection(params, 1)) +
                         (start.sortable ? "cursor: pointer;" : "") + "-->\"";
    // Class and section numbers are one apart: ".s1" takes section 2 and ".s3" takes section 4,
    // because section 1 went to ".s0" above.
    for (int k = 1; k <= 3; ++k)
      start.classMarkers += " class=\"<!--icss" + scope + ".s" + std::to_string(k) +
                            " td=" + StyleParamsToCss(ParamSection(params, k + 1)) + "-->\"";
  }
  // Has to run after TableStyle, which assigns start.style and would overwrite declarations moved
  // there earlier.
  MoveStyleIntoTableStyle(start);
  return start;
}

}  // namespace vlm
