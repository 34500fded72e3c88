// vltools: the update unpacker. The main program starts it as it closes when
// the downloader left vlupdate.ini; it ends a main program still running,
// installs the packages with a progress window and leaves the result for the
// main program's next start. It never starts the main program itself.
#include <QApplication>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/gui/ports/gui_ports.h"
#include "platform/ipc/instance_lock.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/ipc/unpacker_beacon.h"
#include "updater/vltools/core/unpack_run.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Vellomar Online Update");
  // First the sign that keeps a main program from starting meanwhile.
  vlm::ipc::UnpackerBeacon beacon(vlm::ipc::RuntimeFolder());
  vlm::GuiPorts ports;
  vlm::update::UnpackHooks hooks;
  hooks.terminateMainProgram = [] {
    vlm::ipc::TerminateLockHolder(vlm::ipc::RuntimePath(vlm::ipc::kInstanceLockName), vlm::update::kMainProgramFile);
  };
  hooks.showBusy = [](bool busy) {
    if (busy)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  };
  vlm::update::RunUnpack(vlm::ProgramFolder(), hooks);
  return 0;
}
