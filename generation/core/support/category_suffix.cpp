/*
 * Turns a category into a picture name suffix by cutting at the first space: " Blue Sky" gives
 * "_blue".
 */
#include "generation/core/support/category_suffix.h"

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

std::string GetCategorySuffix(std::string_view category) {
  const std::string_view text = TrimView(category);
  if (text.empty()) return {};
  return "_" + LowerAscii(text.substr(0, text.find(' ')));
}

}  // namespace vlm
