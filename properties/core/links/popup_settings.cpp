/*
 * Converts popup and multibox settings between the packed texts a link stores and the fields a
 * dialog edits. Sizes and the group are "name=value," items, while caption and closing time stand
 * between "&" signs. Reading depends on these end marks, so the writers put one after each value.
 */
#include "properties/core/links/popup_settings.h"

#include "content/core/links/url_properties.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/codepage/codepage.h"

namespace vlm {
namespace {

// An empty value leaves out the whole item, so reading it back gives an empty field again.
std::string PopupItem(const char* name, const std::string& value) {
  return value.empty() ? std::string() : std::string(name) + "=" + value + ",";
}

}  // namespace

PopupFields ReadPopupFields(const TM_Url_properties& props) {
  PopupFields fields;
  fields.width = ExtractBetween(props.PopParams, "width=", ",");
  fields.height = ExtractBetween(props.PopParams, "height=", ",");
  // Undoes StorePopupFields in reverse order: the quotes first, then the percent escapes, and the
  // page's charset last.
  const std::string caption = UrlDecode(ReplaceAll(ExtractBetween(props.Caption, "&CAPTION=", "&"), "&quot;", "\""));
  fields.title = WideToUtf8(CharsetToWide(caption, props.Charset, props.Utf8));
  fields.seconds = ExtractBetween(props.PopCloseTime, "&POPCTIME=", "&");
  // There is no stored flag for closing; a time that is present means yes.
  fields.closeAfter = !fields.seconds.empty();
  return fields;
}

void StorePopupFields(const PopupFields& fields, TM_Url_properties& props) {
  // The text is built anew from the two sizes, so other items it held are not kept.
  props.PopParams = PopupItem("width", fields.width) + PopupItem("height", fields.height);
  props.PopCloseTime = fields.closeAfter && !fields.seconds.empty() ? "&POPCTIME=" + fields.seconds + "&" : "";
  // The title goes into the page's charset before escaping, because the escapes stand for that
  // charset's bytes.
  const std::string title = WideToCharset(codepage::Utf8ToUtf16(fields.title), props.Charset, props.Utf8);
  props.Caption = title.empty() ? "" : "&CAPTION=" + ReplaceAll(EscapeNonWordChars(title, "%"), "\"", "&quot;") + "&";
}

MultiboxFields ReadMultiboxFields(const std::string& popParams) {
  MultiboxFields fields;
  // Automatic size is the default: only an explicit "as=false" turns it off, so empty parameters
  // give true.
  fields.autoSize = popParams.find("as=false") == std::string::npos;
  fields.width = ExtractBetween(popParams, "width=", ",");
  fields.height = ExtractBetween(popParams, "height=", ",");
  fields.group = ExtractBetween(popParams, "gid=", ",");
  return fields;
}

std::string MultiboxPopParams(const MultiboxFields& fields) {
  std::string params = fields.autoSize ? "as=true," : "as=false,";
  // With automatic size the width and height are not stored, even if the fields hold values.
  if (!fields.autoSize) params += PopupItem("width", fields.width) + PopupItem("height", fields.height);
  return params + PopupItem("gid", fields.group);
}

std::string PopParamsWithSize(const std::string& popParams, int width, int height) {
  std::string params = popParams;
  // Replaces each size where it stands or appends it, leaving other items alone:
  // "width=100,gid=a," with 300 and 200 becomes "width=300,gid=a,height=200,". An item without a
  // closing comma is replaced up to the end of the text.
  for (const auto& [key, value] : {std::pair<std::string, int>{"width=", width}, {"height=", height}}) {
    const std::string item = key + std::to_string(value) + ",";
    const size_t at = params.find(key);
    const size_t end = at == std::string::npos ? at : params.find(',', at);
    if (at == std::string::npos)
      params += item;
    else
      params.replace(at, end == std::string::npos ? std::string::npos : end + 1 - at, item);
  }
  return params;
}

}  // namespace vlm
