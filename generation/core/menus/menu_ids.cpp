#include "generation/core/menus/menu_ids.h"

#include <cstdint>
#include <cstdio>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "platform/dataset/dataset.h"

namespace vlm {
namespace {

std::string ColumnOr(Dataset* pages, const std::string& value, const char* column) {
  if (!value.empty() || pages == nullptr || !pages->Active() || pages->IsEmpty()) return value;
  return pages->FieldByName(column).AsString();
}

}  // namespace

std::string GetMenuItemId(Dataset* pages, const std::string& idText) {
  if (!idText.empty() || pages == nullptr || !pages->Active() || pages->IsEmpty()) return "mi_" + idText;
  return "mi_" + std::to_string(pages->FieldByName("W_ID").AsInteger());
}

std::string GetCategoryMenuId(Dataset* pages, const std::string& language, const std::string& category,
                              const std::string& suffix) {
  // Summed over UTF-16 units, so an id does not depend on how the page table
  // stores the names; each unit shifted by 0, 8, 16 or 24 bits and cut to 32
  // bits, the sum kept wide enough that long names cannot overflow.
  const std::u16string text = LowerAscii(
      DecodeUnmarkedText(ColumnOr(pages, language, "W_LANGUAGE") + ColumnOr(pages, category, "W_CATEGORY") + suffix));
  std::uint64_t sum = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::uint64_t code = text[i];
    sum += (code << (8 * (i % 4))) & 0xFFFFFFFFu;
  }
  char digits[24];
  std::snprintf(digits, sizeof digits, "%02llx", static_cast<unsigned long long>(sum));
  return std::string("ca_") + digits;
}

}  // namespace vlm
