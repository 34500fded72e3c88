/*
 * Builds a one-item document showing a div box as the given parameters would make it. It finds the
 * table in its owner, copies that item out, gives the copy a newly dressed table and a new tag,
 * and returns it in stored form.
 */
#include "commands/core/blocks/div_preview_block.h"

#include <memory>
#include <vector>

#include "document/core/document.h"
#include "document/core/item_tag.h"
#include "document/core/vdoc.h"
#include "properties/core/blocks/div_editor_look.h"

namespace vlm {

std::string StoredDivPreviewBlock(const richdoc::Table& table, const props::DivBlockParams& params) {
  const richdoc::Document* owner = table.owner();
  if (!owner) return {};
  for (int i = 0; i < owner->count(); ++i) {
    // Matched by address, so two tables with equal content are told apart.
    if (owner->item(i).table.get() != &table) continue;
    richdoc::Document block = owner->CopyRange(i, i);
    richdoc::Item item = block.item(0);
    std::unique_ptr<richdoc::Table> look = table.Clone();
    props::ApplyDivEditorLook(*look, params);
    item.table = richdoc::TableHolder(std::move(look));
    item.tag = richdoc::ParamsToItemTag("%" + params.Build({}) + "&");
    std::vector<richdoc::Item> items;
    items.push_back(std::move(item));
    block.Splice(0, 1, std::move(items));
    return richdoc::SaveVdoc(block);
  }
  return {};
}

}  // namespace vlm
