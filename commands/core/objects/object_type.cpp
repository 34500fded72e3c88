/*
 * Looks for the type in three spellings, trying the next when the last gave nothing, and falls
 * back to "NONE". The type is upper-cased, so callers can compare it directly.
 */
#include "commands/core/objects/object_type.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm {

ObjectType ResolveObjectType(const std::string& tag) {
  ObjectType resolved{UpperAscii(ExtractBetween(tag, "&type=", "&")), tag};
  if (resolved.type.empty()) {
    resolved.type = UpperAscii(ExtractBetween(tag, "%26type%3D", "%26"));
    // Decoding waits until the encoded type is found; otherwise the caller gets the tag exactly as
    // passed in.
    if (!resolved.type.empty()) resolved.tag = UrlDecode(tag);
  }
  if (resolved.type == "RESET" || resolved.type == "SUBMIT") resolved.type = "FORMBUTTON";
  if (resolved.type.empty()) resolved.type = UpperAscii(ExtractBetween(tag, "?type=", "&"));
  if (resolved.type.empty()) resolved.type = "NONE";
  return resolved;
}

}  // namespace vlm
