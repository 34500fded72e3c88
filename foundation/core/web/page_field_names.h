// The page table's column names with the captions the user sees for them,
// and the test that tells user-visible columns from internal ones.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vlm {

struct PageFieldName {
  const char* name;
  const char* caption;
};
std::span<const PageFieldName> PageFieldNames();

// Look-ups ignore case; a text that is not in the list comes back unchanged.
std::string FieldCaptionToName(std::string_view caption);
std::string FieldNameToCaption(std::string_view fieldName);

// False for the internal columns; kind 1 also hides PNR, W_CHARSET and W_CURSOR.
bool IsUserField(std::string_view fieldName, int kind);

}  // namespace vlm
