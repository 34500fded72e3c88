#include "commands/gui/editor_commands.h"

#include "commands/core/pictures/button_to_text.h"
#include "commands/core/pictures/float_and_clear.h"
#include "commands/core/tables/table_commands.h"
#include "editor/gui/clipboard/editor_clipboard.h"
#include "foundation/core/ports/key_state.h"

namespace vlm {

// The page's text is Unicode inside the editor, so the charset of an 8-bit
// page plays no part in what is pasted; it matters only when the page is saved.
bool EditorCommands::PasteFromClipboard(editor::IEditor& editor, bool unicode, int charset) {
  if (unicode || IsKeyDown(VK_SHIFT)) return PasteAsPlainText(editor, charset);
  // A clipboard of its own, so the paste does not come back to this port.
  return editor::EditorClipboard(editor).Paste();
}

bool EditorCommands::PasteAsPlainText(editor::IEditor& editor, int) {
  return editor::EditorClipboard(editor).PasteAsText();
}

void EditorCommands::ExecuteTableCommand(editor::IEditor& editor, int code, bool keepBlockParams) {
  // Div box columns with their settings and the insert dialog come with the
  // block commands.
  if (keepBlockParams || code == kInsertRowsOrColumns) {
    EditorCommandPort::ExecuteTableCommand(editor, code, keepBlockParams);
    return;
  }
  vlm::ExecuteTableCommand(editor, code);
}

void EditorCommands::SetPictureFloat(editor::IEditor& editor, int floatCode) { vlm::SetPictureFloat(editor, floatCode); }

void EditorCommands::SetClearSides(editor::IEditor& editor, int clearCode) { vlm::SetClearSides(editor, clearCode); }

void EditorCommands::ButtonToText(editor::IEditor& editor) { vlm::ButtonToText(editor); }

}  // namespace vlm
