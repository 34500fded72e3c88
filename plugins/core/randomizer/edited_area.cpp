/*
 * Holds the edited area's width in one process-wide value. A scope swaps its own width in and puts
 * the previous one back when it ends, so nested scopes must end in reverse order.
 */
#include "plugins/core/randomizer/edited_area.h"

#include <atomic>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"

namespace vlm {
namespace {

std::atomic<int> editedWidth{0};

}  // namespace

int AreaStyleWidth(const std::string& areaStyle) { return ParseInt(ExtractBetween(areaStyle, "width:", "px"), 0); }

int EditedAreaWidth() { return editedWidth.load(); }

EditedAreaScope::EditedAreaScope(int width) : previous_(editedWidth.exchange(width)) {}

EditedAreaScope::~EditedAreaScope() { editedWidth.store(previous_); }

std::string NewFormWidthInEntry() {
  const int width = EditedAreaWidth();
  return width > 0 ? std::to_string(width - 8) : "150";
}

}  // namespace vlm
