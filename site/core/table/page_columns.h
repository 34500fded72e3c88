// The columns every page table must have: the ones the tree load reads from
// every record without asking whether they exist. A table without one of
// them cannot be shown, so it is refused like a damaged file (and repaired
// from the backups). Other columns are asked for where they are used.
#pragma once
#include <array>
#include <string>

#include "platform/dataset/row_store.h"

namespace vlm {

inline constexpr std::array kRequiredPageColumns = {"W_ID",       "W_INDEX",     "W_PAGETYPE", "W_LANGUAGE",
                                                    "W_CATEGORY", "W_MENULEVEL", "W_MENUNAME"};

// Throws DatasetError "Cannot load table file (<fileName>): …" naming the
// first required column the table lacks (names compared ignoring ASCII case).
void RequirePageColumns(const TableContents& table, const std::string& fileName);

}  // namespace vlm
