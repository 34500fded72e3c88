#include "foundation/core/text/lists/field_lookup.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

FieldLookup::FieldLookup(std::string_view list) {
  // FindField's form: the list trimmed and upper-cased as a whole, every
  // field (empty ones too) compared exactly.
  const std::string upper = UpperAscii(TrimView(list));
  const char separator = FieldSeparator();
  std::string_view rest = upper;
  for (std::size_t end = rest.find(separator); end != std::string_view::npos; end = rest.find(separator)) {
    fields_.emplace(rest.substr(0, end));
    rest.remove_prefix(end + 1);
  }
  fields_.emplace(rest);
}

bool FieldLookup::Contains(std::string_view value) const { return fields_.contains(UpperAscii(TrimView(value))); }

}  // namespace vlm
