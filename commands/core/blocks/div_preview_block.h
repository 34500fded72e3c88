// The stored document the div box dialog's preview exports: the edited box
// alone, with the dialog's parameters and the look they give its table.
#pragma once
#include <string>

#include "properties/core/blocks/div_block_params.h"

namespace vlm {

namespace richdoc {
class Table;
}

// "" when the table belongs to no document.
std::string StoredDivPreviewBlock(const richdoc::Table& table, const props::DivBlockParams& params);

}  // namespace vlm
