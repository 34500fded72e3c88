// The one place that installs every port of the program: the build's
// services (program/core/build_time_services.h, shared with vlm-build) and
// on top of them the desktop's dialogs and launchers, the site model's
// window ports, the page tree and the binder. Later parts of the program add
// their lines to install_ports.cpp. Everything is put back when the object
// goes, so a test can run the program in-process.
#pragma once
#include <memory>

namespace vlm {

class MainWindow;
class ProjectDialogPorts;

struct PortChoices {
  bool desktopDialogs = true;    // message boxes, questions and the start dialog
  bool desktopLaunchers = true;  // programs and addresses started through the desktop
};

// The ports that need no window, installed before it exists.
class BasePorts {
 public:
  explicit BasePorts(const PortChoices& choices);
  ~BasePorts();
  BasePorts(const BasePorts&) = delete;
  BasePorts& operator=(const BasePorts&) = delete;

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

// The start dialog, New Project (the wizard, with Shift the quick dialog)
// and Manage Projects, installed for as long as the returned object lives.
// Part of the desktop's dialogs; a test without those may install them alone.
std::unique_ptr<ProjectDialogPorts> InstallProjectCommands(MainWindow& window);

// The ports the main window serves.
class WindowPorts {
 public:
  WindowPorts(MainWindow& window, const PortChoices& choices);
  ~WindowPorts();
  WindowPorts(const WindowPorts&) = delete;
  WindowPorts& operator=(const WindowPorts&) = delete;

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

}  // namespace vlm
