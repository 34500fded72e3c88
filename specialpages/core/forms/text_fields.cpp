// Edit, password and memo fields.
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "site/core/pages/page_types.h"
#include "specialpages/core/forms/field_links.h"
#include "specialpages/core/forms/form_request.h"

namespace vlm {
namespace {

// The field's type; password managers fill a login's user name and password
// and offer a new password anywhere else.
std::string KindAttributes(bool password, bool email, bool loginPage, const std::string& name) {
  // Password is tested before email, so a field flagged as both becomes a password field. The name
  // pv_password means the current password on any page type; elsewhere the page type decides.
  if (password)
    return loginPage || name == "pv_password" ? "type=\"password\" autocomplete=\"current-password\""
                                              : "type=\"password\" autocomplete=\"new-password\"";
  if (email) return "type=\"email\"";
  return name == "pv_username" ? "type=\"text\" autocomplete=\"username\"" : "type=\"text\"";
}

}  // namespace

// Swaps one field link of the block for an input element and returns the new block. A block
// without a link of the wanted type comes back unchanged. On the way the field is recorded in the
// request's lists, so the call has effects beyond the returned text.
std::string TRequest::ConvertEditField(const std::string& block, bool password) {
  const std::string link = FindFieldLink(block, password ? "&type=password" : "&type=edit");
  if (link.empty()) return block;
  const std::string name = FieldNameOf(link);
  std::string classText = "class=\"input1\" ";
  if (const std::string width = LinkValue(link, "width"); !width.empty())
    classText += "style=\"width:" + width + "px;\" ";
  std::string events = EventsOf(link);
  // Gets both strings before they are joined into the control, so whatever it changes in them
  // still reaches the element.
  MergeEventStyle(classText, events);

  const bool email = LinkFlag(link, "isemail");
  if (email) {
    // The first email field converted keeps this place; later ones are added to EmailFields but do
    // not replace it.
    if (FirstEmailField.empty()) FirstEmailField = name;
    AddListed(EmailFields, name);
  }
  ListField(link, name, false);

  const bool required = LinkFlag(link, "required");
  std::string control = "<input " + classText;
  // A field named pv_password is given the password type even if its link says edit.
  control += KindAttributes(password || name == "pv_password", email, PageType == page_type::kLogin, name);
  control += " name=\"" + name + "\"";
  if (const std::string value = LinkText(link, "default"); !password && !value.empty())
    control += " value=\"" + HtmlAttributeValue(value) + "\"";
  control += MaxLengthAttribute(link) + events + NamingAttributes(link);
  if (required) control += " " + BooleanAttribute("required");
  control += TagCloser();
  // An email field gets a hint area even when it is optional; other fields need the required flag
  // for one.
  if (email || required) control += HintArea(FormId, name);
  // The link must still be in the block exactly as found, since it is the search text. Identical
  // copies of it all turn into this same control.
  return ReplaceAll(block, link, control);
}

// Works like ConvertEditField, but the default text goes between the tags and the size comes from
// rows and columns as well as from the style.
std::string TRequest::ConvertMemoField(const std::string& block) {
  const std::string link = FindFieldLink(block, "&type=memo");
  if (link.empty()) return block;
  const std::string name = FieldNameOf(link);
  std::string style;
  // Width and height pass through AddPxUnit, whereas the edit field puts "px" after its width
  // itself.
  if (const std::string width = LinkValue(link, "width"); !width.empty()) style += "width:" + AddPxUnit(width) + ";";
  if (const std::string height = LinkValue(link, "height"); !height.empty())
    style += "height:" + AddPxUnit(height) + ";";
  std::string classText = "class=\"input1\" ";
  if (!style.empty()) classText += "style=\"" + style + "\" ";
  const std::string size = LinkValue(link, "size");
  const std::string rows = LinkValue(link, "rows");
  // Without a size or rows value in the link the area is 34 columns by 5 rows.
  const std::string columnsText = "cols=\"" + (size.empty() ? std::string("34") : size) + "\" ";
  const std::string rowsText = "rows=\"" + (rows.empty() ? std::string("5") : rows) + "\" ";
  std::string events = EventsOf(link);
  MergeEventStyle(classText, events);

  // Here the result of ListField decides whether a hint area follows; the edit field ignores that
  // result and reads the flag from the link.
  const bool required = ListField(link, name, true);
  std::string keyLimit;
  // A maxlength that is missing, not a number, zero or negative ends up as no limit, and no key
  // handler is written.
  if (const int length = ParseInt(LinkValue(link, "maxlength"), 0); length > 0)
    keyLimit = " onkeypress=\"return (this.value.length<=" + std::to_string(length) + ")\"";

  std::string control = "<textarea " + classText + rowsText + columnsText + "name=\"" + name + "\"" + events +
                        NamingAttributes(link) + keyLimit + ">" + LinkText(link, "default") + "</textarea>";
  if (required) control += HintArea(FormId, name);
  return ReplaceAll(block, link, control);
}

}  // namespace vlm
