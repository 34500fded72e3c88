// Check boxes, radio buttons and hidden fields.
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "specialpages/core/forms/field_links.h"
#include "specialpages/core/forms/form_request.h"

namespace vlm {

// The control's name attribute uses the raw name, while the hint area uses the field name, the
// same one that is given to ListField. A block without a check box link comes back unchanged.
std::string TRequest::ConvertCheckField(const std::string& block) {
  const std::string link = FindFieldLink(block, "&type=check");
  if (link.empty()) return block;
  const std::string name = FieldNameOf(link);
  const bool required = ListField(link, name, false);
  std::string value = ReplaceAll(LinkText(link, "default"), ";", "|");
  // A ticked box with an empty value would submit no text, so the field's name stands in: a link
  // for AGREE without a default sends "AGREE".
  if (value.empty()) value = name;
  const std::string checked = LinkFlag(link, "checked") ? BooleanAttribute("CHECKED") : "";
  std::string control = "<input type=\"checkbox\" name=\"" + RawNameOf(link) + "\" value=\"" +
                        HtmlAttributeValue(value) + "\" " + checked + TagCloser() + "\r\n";
  if (required) control += HintArea(FormId, name);
  return ReplaceAll(block, link, control);
}

// Radio buttons of one group share their name and differ by value, so an empty default stays empty
// here instead of falling back to the name. A default of "a;b" is written as "a|b".
std::string TRequest::ConvertRadioField(const std::string& block) {
  const std::string link = FindFieldLink(block, "&type=radio");
  if (link.empty()) return block;
  const std::string name = FieldNameOf(link);
  const bool required = ListField(link, name, false);
  const std::string value = ReplaceAll(LinkText(link, "default"), ";", "|");
  const std::string checked = LinkFlag(link, "checked") ? BooleanAttribute("CHECKED") : "";
  std::string control = "<input type=\"radio\" name=\"" + RawNameOf(link) + "\" value=\"" + HtmlAttributeValue(value) +
                        "\" " + checked + EventsOf(link) + NamingAttributes(link) + TagCloser() + "\r\n";
  if (required) control += HintArea(FormId, name);
  return ReplaceAll(block, link, control);
}

// Name and value come from the link's "Name" and "Value" settings, not from the text after its
// first "%". Both are URL-decoded before they are made into attribute text, and the name also
// serves as the id.
std::string TRequest::ConvertHiddenField(const std::string& block) {
  const std::string link = FindHiddenLink(block);
  if (link.empty()) return block;
  const std::string name = HtmlAttributeValue(LinkText(link, "Name"));
  const std::string value = HtmlAttributeValue(LinkText(link, "Value"));
  return ReplaceAll(
      block, link,
      "<input type=\"hidden\" id=\"" + name + "\" name=\"" + name + "\" value=\"" + value + "\"" + TagCloser());
}

}  // namespace vlm
