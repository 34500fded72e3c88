/*
 * Holds the installed editor for a page's menu HTML in a port slot; the base class is the default,
 * which shows a message and answers nothing, as a cancelled edit does.
 */
#include "shell/core/ribbon/menu_html_editor_port.h"

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {

std::optional<std::string> MenuHtmlEditorPort::EditMenuHtml(const std::string&, bool) {
  ShowMessage("The mini HTML editor is not in this version yet.", kIconInformation);
  return std::nullopt;
}

MenuHtmlEditorPort& menuHtmlEditor() { return SlotWithDefault<MenuHtmlEditorPort>().get(); }
MenuHtmlEditorPort* setMenuHtmlEditor(MenuHtmlEditorPort* port) {
  return SlotWithDefault<MenuHtmlEditorPort>().set(port);
}

}  // namespace vlm
