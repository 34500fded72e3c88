// Ids of menu items: the page items' "mi_" ids and the menus' "ca_" ids,
// which name the menu button pictures and the menu areas of split menus.
#pragma once
#include <string>

namespace vlm {

class Dataset;

// "mi_" + IdText, or + the W_ID of the record Pages stands on when IdText is
// "".
std::string GetMenuItemId(Dataset* pages, const std::string& idText);

// "ca_" + a 64-bit sum over Language + Category + Suffix (A-Z lower-cased) in
// lower-case hex; an empty language or category is the current record's
// W_LANGUAGE or W_CATEGORY (nothing without a record).
std::string GetCategoryMenuId(Dataset* pages, const std::string& language, const std::string& category,
                              const std::string& suffix);

}  // namespace vlm
