#include "shell/core/page_editor/editor_command_port.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

EditorCommandPort& editorCommandPort() { return SlotWithDefault<EditorCommandPort>().get(); }
EditorCommandPort* setEditorCommandPort(EditorCommandPort* port) {
  return SlotWithDefault<EditorCommandPort>().set(port);
}

}  // namespace vlm
