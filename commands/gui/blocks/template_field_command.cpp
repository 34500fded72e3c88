// The fields of frameless templates put at the page editor's caret: a menu
// field gets a one-column box of its own, a page header or footer goes in as
// the bare macro.
#include "commands/gui/blocks/block_place.h"
#include "commands/gui/editor_commands.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/text/search/text_search.h"
#include "shell/gui/page_editor/page_editor_host.h"

namespace vlm {

void EditorCommands::InsertTemplateField(editor::IEditor& editor, const std::string& field) {
  if (!ContainsNoCase(field, "page")) {
    // The box is sized from the page editor that shows the page.
    PageEditorHost* host = MainPageEditor();
    if (!host || &host->Editor() != &editor) return;
    const std::optional<editor::Position> box = InsertBlockAtCaret(*host, BlockKind::Div, 1, false);
    if (!box) return;
    editor::DocPath firstCell = box->path;
    firstCell.push_back({box->item, 0, 0});
    editor.SetCaret({firstCell, 0, 0});
  }
  editor.InsertText("%" + field + "%");
}

}  // namespace vlm
