/*
 * Builds the link element of a CSS-drawn button and turns older icon names into current class
 * pairs. The style text is registered with the export context as a page rule, and the number that
 * comes back goes into the class, which ties the link to its rule. Sign and caption are prepared
 * first and then joined in the order the sign position asks for.
 */
#include "content/core/buttons/css_button.h"

#include "content/core/buttons/icon_renames.h"
#include "content/core/export/export_context.h"
#include "content/core/params/object_params.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

std::string IconClassName(std::string_view name) {
  // Only the bare name is looked up: "icon-ok" becomes "ok", matches "ok|check" and gives "fa
  // fa-check". A name without an entry is kept, so "icon-home" gives "fa fa-home".
  std::string rest = ReplaceFirst(name, "icon-", "");
  for (std::string_view pair : kIconRenames) {
    size_t bar = pair.find('|');
    // The whole old name has to match, so "ok-sign" does not stop at the entry for "ok".
    if (pair.substr(0, bar) == rest) {
      rest = std::string(pair.substr(bar + 1));
      // A new name can be the old name of a later entry. Without the break "share-alt" would
      // become "share" and then "share-square-o".
      break;
    }
  }
  return "fa fa-" + rest;
}

void BuildCssButtonLink(ExportContext& context, std::string_view classAttr, std::string_view params,
                        std::string_view linkAttrs, std::string_view extraAttrs, std::string_view itemText,
                        std::string& html) {
  const std::string css = ParamValue(params, "css");
  std::string sign = ParamValue(params, "sign_class");
  std::string position;
  if (!sign.empty()) {
    // A sign that does not start with "icon-" is taken as a complete class text and is not
    // translated.
    if (sign.starts_with("icon-")) sign = IconClassName(sign);
    position = ParamValue(params, "sign_position");
    sign = "<i class=\"" + HtmlEncode(sign) + "\"> </i>";
  }
  int rule = context.AddPageRule(css);
  std::string classes =
      (context.page.randomizerExport ? "css_button bpr_r_" : "css_button bpr_") + std::to_string(rule);
  // An existing attribute loses its closing quote so that the button's classes can join it: with
  // rule 3, ` class="a"` becomes ` class="a css_button bpr_3"`. A second class attribute would be
  // ignored by the browser.
  std::string classText = classAttr.empty()
                              ? " class=\"" + classes + "\""
                              : std::string(classAttr.substr(0, classAttr.size() - 1)) + " " + classes + "\"";
  // The caption is text the user typed: "a<b & c" shows as such.
  const std::string caption = HtmlEncode(UrlDecode(GetBarField(itemText, 2)));
  html += "<a " + std::string(linkAttrs) + std::string(extraAttrs) + classText + ">";
  // Only "r" puts the sign behind the caption, with a blank between them. Without a sign the first
  // branch gives the caption alone.
  html += sign.empty() || position != "r" ? sign + caption : caption + " " + sign;
  html += "</a>";
}

}  // namespace vlm
