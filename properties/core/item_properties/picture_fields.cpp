/*
 * Splits a picture's stored parameters into the texts the dialog edits, and finds the text of its
 * source. The events are decoded first because an image map, an id or a class may be written
 * inside them. Whatever is moved from there into its own field is cut out before the rest is
 * returned as the events.
 */
#include "properties/core/item_properties/picture_fields.h"

#include "content/core/params/object_params.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

// Takes the first attribute `name="…"` (name in any case) out of Events and
// gives its value; "" when there is none.
std::string TakeOutAttribute(std::string& events, std::string_view name) {
  const std::string start = std::string(name) + "=\"";
  // The match includes both markers, so the name and the quotes are cut off again. For ` id="a1"`
  // the match has 8 characters and the start 5, which leaves 8 - 5 - 1 = 2 characters, "a1".
  const std::string whole = ExtractBetweenWithMarkers(events, start, "\"", true);
  if (whole.empty()) return {};
  TakeOutFirstNoCase(events, whole);
  return whole.substr(start.size(), whole.size() - start.size() - 1);
}

}  // namespace

PictureFields ReadPictureFields(std::string_view stored) {
  const std::string params = ReplaceAll(stored, "%20", " ");
  PictureFields fields;
  fields.imageEvents = DecodedParamValue(params, "IMAEVE");
  fields.imageMap = DecodedParamValue(params, "map");
  if (fields.imageMap.empty() && ContainsNoCase(params, "map")) {
    fields.imageMap = ExtractBetweenWithMarkers(fields.imageEvents, "<map", "</map>", true);
    if (!fields.imageMap.empty()) TakeOutFirstNoCase(fields.imageEvents, fields.imageMap);
  }
  fields.id = DecodedParamValue(params, "id");
  fields.title = DecodedParamValue(params, "title");
  fields.alt = DecodedParamValue(params, "alt");
  fields.cssClass = DecodedParamValue(params, "class");
  // An id or class that only the events carry; " id=" so that "data-id="
  // is not taken for it.
  std::string events = " " + fields.imageEvents;
  // An id in the events is taken only when the parameters have none; otherwise it stays there.
  if (fields.id.empty()) fields.id = TakeOutAttribute(events, " id");
  // A class is merged instead: "a" and "b" give "a b", and Trim drops the blank when the first is
  // empty.
  if (const std::string extra = TakeOutAttribute(events, " class"); !extra.empty())
    fields.cssClass = Trim(fields.cssClass + " " + extra);
  fields.imageEvents = Trim(events);
  return fields;
}

std::string PictureSourceText(std::string_view params, std::string_view name) {
  std::string source =
      ContainsNoCase(params, "&btext=") ? DecodedParamValue(params, "btext") : UrlDecode(GetFieldBy(name, 2, '|'));
  return source.empty() ? GetFieldBy(name, 1, '|') : source;
}

}  // namespace vlm::props
