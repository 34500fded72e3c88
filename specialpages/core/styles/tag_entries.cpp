/*
 * Keeps a style value as plain text between its tags; nothing is escaped on writing, and reading
 * trims, so blanks around a value are lost.
 */
#include "specialpages/core/styles/tag_entries.h"

#include "foundation/core/text/extract.h"
#include "foundation/core/text/text_trim.h"

namespace vlm {

std::string StyleTagValue(std::string_view text, std::string_view name) {
  const std::string tag(name);
  return Trim(ExtractBetween(text, "<" + tag + ">", "</" + tag + ">"));
}

std::string StyleTagEntry(std::string_view value, std::string_view name) {
  const std::string tag(name);
  return "<" + tag + ">" + std::string(value) + "</" + tag + ">";
}

}  // namespace vlm
