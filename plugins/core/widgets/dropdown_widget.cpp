#include "plugins/core/widgets/dropdown_widget.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/dropdown_settings.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

std::string SelectOpening(const std::string& marker, int size) {
  bool templateLook = false;
  std::string style;
  if (marker.find("USETEMPLATESTYLE") == std::string::npos) {
    style = UrlDecode(MarkerParam(marker, "style", ""));
    templateLook = Trim(style).empty();
  } else {
    templateLook = ParseBoolExpr(MarkerParam(marker, "USETEMPLATESTYLE", ""));
    if (!templateLook)
      style = "font-family:" + MarkerParam(marker, "FONT", "Verdana, Geneva, Arial, Helvetica, sans-serif") +
              ";font-size:" + MarkerParam(marker, "FONTSIZE", "7") + "pt;color:#" +
              MarkerParam(marker, "FONTCOLOR", "000000");
  }
  // A box with its own style is always a drop-down.
  if (templateLook) return "<select class=\"input1\" size=\"" + std::to_string(size) + "\" ";
  return "<select style=\"" + ReplaceAll(style, "\"", "'") + "\" size=\"1\" ";
}

// The Go button's code: the chosen item's address opens as the target says.
// Mail and the call that shows one of the page's hidden layers stay in the
// page: a new window would have no such layer to show. The code is plain
// JavaScript, escaped as a whole for the attribute it stands in.
std::string GoHandler(const std::string& marker) {
  std::string open = "window.open(link";
  if (FindAsciiNoCase(marker, "&TARGET=") != std::string::npos) {
    const std::string target = ExtractBetween(marker, "&TARGET=\"", "\"");
    open += ",'" + JsStringText(target) + "'";
    if (target == "_pop") open += ",'" + JsStringText(MarkerParam(marker, "POPPARAMS", "")) + "'";
  }
  const std::string code =
      "var box=this.previousElementSibling,choice=box.options[box.selectedIndex],"
      "link=choice?choice.getAttribute('value'):'';"
      "if(link){if(link.toLowerCase().indexOf('mailto:')>=0||link.indexOf('javascript:show_Hdiv')==0)"
      "{window.location.href=link;}else{" +
      open + ");}}";
  return " onclick=\"" + HtmlEncode(code) + "\"";
}

// The box's accessible name: the item without an address that prompts for a
// choice ("Select item..." in a new widget), else the first item.
std::string BoxName(const std::string& values) {
  std::string first;
  for (int i = 1; 2 * i <= CountChar('|', values); ++i) {
    const std::string label = UrlDecode(GetFieldBy(values, 2 * i - 1, '|'));
    if (first.empty()) first = label;
    if (!label.empty() && DropDownBareAddress(UrlDecode(GetFieldBy(values, 2 * i, '|'))).empty()) return label;
  }
  return first;
}

std::string ItemsText(const std::string& marker) { return ExtractBetween(marker, "&Values=", "|&", "", true) + "|"; }

std::string Options(const std::string& values, int selected) {
  std::string options;
  for (int i = 1; 2 * i <= CountChar('|', values); ++i) {
    const std::string label = UrlDecode(GetFieldBy(values, 2 * i - 1, '|'));
    const std::string address = DropDownBareAddress(UrlDecode(GetFieldBy(values, 2 * i, '|')));
    options += "<option";
    if (i == selected) options += " selected";
    options += address.empty() ? ">" : " value=\"" + HtmlEncode(address) + "\">";
    options += HtmlEncode(label) + "</option>\r\n";
  }
  return options;
}

}  // namespace

std::string GenerateDropDownPlugin(const std::string& marker) {
  const int selected = ParseInt(MarkerParam(marker, "default", "1"), 0);
  const int size = ParseInt(MarkerParam(marker, "size", "1"), 0);
  const std::string values = ItemsText(marker);
  // Choosing an item only selects it, so arrow keys move through the list;
  // Enter or the button beside the box opens the chosen address.
  std::string html = SelectOpening(marker, size) + "aria-label=\"" + HtmlEncode(BoxName(values)) +
                     "\" onkeydown=\"if(event.key=='Enter'){event.preventDefault();this.nextElementSibling.click();}\"";
  if (ParseBoolExpr(MarkerParam(marker, "hover", "false"))) html += " onmouseover=\"\" onmouseout=\"\"";
  return html + ">\r\n" + Options(values, selected) + "</select> <button type=\"button\"" + GoHandler(marker) +
         ">OK</button>";
}

}  // namespace vlm
