#include "commands/core/blocks/block_properties.h"

#include "commands/core/tables/table_properties.h"
#include "document/core/item_tag.h"
#include "editor/core/api/editor.h"
#include "properties/core/blocks/div_editor_look.h"

namespace vlm {

bool EditDivProperties(editor::IEditor &editor, const DivParamsAsker &ask) {
  const std::optional<editor::Position> at = editor.TableAtCaret();
  const richdoc::Table *table = at ? TableAtPosition(editor, *at) : nullptr;
  const std::string tag = at ? editor.ItemTag(*at).value_or("") : "";
  if (!table || !ask || tag.find("type=div") == std::string::npos)
    return false;
  const std::optional<props::DivBlockParams> params = ask(*table, tag);
  if (!params)
    return false;
  std::unique_ptr<richdoc::Table> copy = table->Clone();
  props::ApplyDivEditorLook(*copy, *params);
  editor::UndoGroupGuard group(editor, "div properties");
  editor.ReplaceTable(*at, std::move(copy));
  editor.SetItemTag(
      *at, richdoc::ParamsToItemTag(props::DivBlockTag(params->Build({}))));
  return true;
}

} // namespace vlm
