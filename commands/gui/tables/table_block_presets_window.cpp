#include "commands/gui/tables/table_block_presets_window.h"

#include <QPointer>

#include "commands/gui/tables/table_block_presets_dialog.h"

namespace vlm {
namespace {

// Used on the GUI thread only; no page build reaches it.
QPointer<Tfrm_framedtables>& PresetsWindow() {
  static QPointer<Tfrm_framedtables> window;
  return window;
}

}  // namespace

Tfrm_framedtables& ShowTableBlockPresets(const std::string& projectFolder) {
  QPointer<Tfrm_framedtables>& window = PresetsWindow();
  // No owner: the window lives beside every other one, and no dialog that
  // closes takes it down with it.
  if (!window) {
    window = new Tfrm_framedtables(projectFolder);
    window->setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window
  }
  window->SetProjectFolder(projectFolder);
  window->setModal(false);
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

Tfrm_framedtables* TableBlockPresetsWindow() { return PresetsWindow().data(); }

void FreeTableBlockPresets() {
  Tfrm_framedtables* window = PresetsWindow().data();
  if (!window) return;
  PresetsWindow() = nullptr;
  window->close();  // its preview file goes with it
  // Later, as the call may come from a handler that still runs inside it.
  window->deleteLater();
}

}  // namespace vlm
