// The program's start, run and end, in the calling process: main() calls it
// once, tests call it with their own fakes installed. A QApplication must
// exist. Returns the process's exit code.
#pragma once
#include <functional>

#include "program/gui/install_ports.h"

namespace vlm {

class MainWindow;

struct ProgramOptions {
  PortChoices ports;
  // Called once the first showing is done (tests look at the window, then close it).
  std::function<void(MainWindow&)> afterFirstShowing;
};

int RunVellomar(const ProgramOptions& options = {});

}  // namespace vlm
