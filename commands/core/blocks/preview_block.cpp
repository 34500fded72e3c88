/*
 * Builds the stored one-item documents for the div box and tabs previews. Both public functions go
 * through StoredBlock and differ only in the look they apply and the parameter text they build.
 * StoredBlock works on copies throughout, so the owner document is only read.
 */
#include "commands/core/blocks/preview_block.h"

#include <functional>
#include <memory>
#include <vector>

#include "document/core/document.h"
#include "document/core/item_tag.h"
#include "document/core/vdoc.h"
#include "properties/core/blocks/div_editor_look.h"
#include "properties/core/blocks/tab_editor_look.h"

namespace vlm {
namespace {

// The block's item alone, on a copy of its table dressed by Look.
std::string StoredBlock(const richdoc::Table& table, const std::function<void(richdoc::Table&)>& look,
                        const std::string& params) {
  const richdoc::Document* owner = table.owner();
  if (!owner) return {};
  for (int i = 0; i < owner->count(); ++i) {
    // The item is found by the table's address, not its content; when no item of the owner holds
    // this table, the result is empty.
    if (owner->item(i).table.get() != &table) continue;
    richdoc::Document block = owner->CopyRange(i, i);
    richdoc::Item item = block.item(0);
    std::unique_ptr<richdoc::Table> copy = table.Clone();
    // The look is applied before the holder takes the copy over, since the pointer is moved away
    // on the next line.
    look(*copy);
    item.table = richdoc::TableHolder(std::move(copy));
    item.tag = richdoc::ParamsToItemTag("%" + params + "&");
    std::vector<richdoc::Item> items;
    items.push_back(std::move(item));
    // The copied range holds just this item at index 0, so replacing one item there swaps in the
    // dressed version.
    block.Splice(0, 1, std::move(items));
    return richdoc::SaveVdoc(block);
  }
  return {};
}

}  // namespace

std::string StoredDivPreviewBlock(const richdoc::Table& table, const props::DivBlockParams& params) {
  return StoredBlock(
      table, [&params](richdoc::Table& copy) { props::ApplyDivEditorLook(copy, params); }, params.Build({}));
}

std::string StoredTabsPreviewBlock(const richdoc::Table& table, const props::TabBlockParams& params,
                                   const std::string& width, const std::string& pageHeight) {
  return StoredBlock(
      table, [&](richdoc::Table& copy) { props::ApplyTabEditorLook(copy, params, width, pageHeight); },
      params.Build(false));
}

}  // namespace vlm
