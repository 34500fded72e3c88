// Page documents kept as readable files beside a project (one per W_ID) and
// stored into the page table's W_PAGE column by a developer step.
#pragma once
#include <string>
#include <vector>

#include "platform/dataset/row_store.h"

namespace vlm {

struct PageSource {
  std::string id;    // the row's W_ID, as text
  std::string path;  // the page document file
};

// Puts each file's bytes into W_PAGE of the row with that W_ID and marks the
// row changed (W_CHANGED, when the table has it). Throws
// std::runtime_error naming the source when the table has no such column or
// row, or the file cannot be read; the table is then left unchanged.
void StorePageSources(TableContents& table, const std::vector<PageSource>& sources);

}  // namespace vlm
