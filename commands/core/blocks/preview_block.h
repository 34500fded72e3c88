// The stored documents the block dialogs' previews export: the edited block
// alone, with the dialog's parameters and the look they give its table. The
// page's own table is never touched, so Cancel leaves the page as it was.
#pragma once
#include <string>

#include "properties/core/blocks/div_block_params.h"
#include "properties/core/blocks/tab_block_params.h"

namespace vlm {

namespace richdoc {
class Table;
}

// "" when the table belongs to no document.
std::string StoredDivPreviewBlock(const richdoc::Table& table, const props::DivBlockParams& params);
// Width and pageHeight as the tabs dialog's edits hold them.
std::string StoredTabsPreviewBlock(const richdoc::Table& table, const props::TabBlockParams& params,
                                   const std::string& width, const std::string& pageHeight);

}  // namespace vlm
