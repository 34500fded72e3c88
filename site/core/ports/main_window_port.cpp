/*
 * Keeps the current main window port in a replaceable slot, and answers a missing site address
 * with a message, then a ribbon change through that port.
 */
#include "site/core/ports/main_window_port.h"

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {

void MainWindowPort::ShowRibbonPage(const std::string&) {}

MainWindowPort& mainWindowPort() { return SlotWithDefault<MainWindowPort>().get(); }
MainWindowPort* setMainWindowPort(MainWindowPort* port) { return SlotWithDefault<MainWindowPort>().set(port); }

void ShowSiteUrlMissing() {
  ShowMessage(
      "Project Url (Url of your website) is not yet defined!\r\n"
      "This setting is important for functionality of your website!",
      kIconInformation);
  // The page is found by its caption, so this text must match the ribbon's.
  mainWindowPort().ShowRibbonPage("Project Settings");
}

}  // namespace vlm
