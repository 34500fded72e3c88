// The page editor commands the editor host calls (object, table, cell and
// block properties, action links, pastes, spelling, page backups, palette
// fields). Their owners install the real commands; until then
// these do nothing, and the window's host brings the clipboard pastes.
#pragma once
#include <string>

namespace vlm {

namespace editor {
class IEditor;
}

class EditorCommandPort {
 public:
  virtual ~EditorCommandPort() = default;

  // DirectCode 5555 opens a Flash object's own editor.
  virtual void EditCurrentObject(editor::IEditor& editor, bool fromDoubleClick, int directCode, int styleGroup,
                                 bool bold, bool italic) {}
  virtual void EditTableProperties(editor::IEditor& editor) {}
  virtual void EditCellProperties(editor::IEditor& editor) {}
  // Layout blocks by their kind: "div", "ul", "hul", "scr", "tab".
  virtual void EditBlockProperties(editor::IEditor& editor, const std::string& kind) {}
  // A link target holding "?action=" that our own drag brought.
  virtual void HandleActionLink(editor::IEditor& editor, const std::string& target) {}
  // Charset -1: the project writes UTF-8. True when something was pasted.
  virtual bool PasteFromClipboard(editor::IEditor& editor, bool unicode, int charset) { return false; }
  virtual bool PasteAsPlainText(editor::IEditor& editor, int charset) { return false; }
  virtual void CheckSpelling(editor::IEditor& editor) {}
  virtual void RestorePageBackup(editor::IEditor& editor) {}
  virtual void InsertPaletteField(editor::IEditor& editor, int pageType) {}
};

EditorCommandPort& editorCommandPort();
EditorCommandPort* setEditorCommandPort(EditorCommandPort* port);  // nullptr: back to the default

}  // namespace vlm
