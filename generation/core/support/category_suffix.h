// The suffix that names a category's own versions of template pictures.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// "_" + the first word of the category with A-Z lower-cased; "" for an empty
// category.
std::string GetCategorySuffix(std::string_view category);

}  // namespace vlm
