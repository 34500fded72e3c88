// The GUI's side of the foundation ports: messages and questions become task
// dialogs, the event pump runs Qt's pending events, the key state asks
// the window system which modifiers are held, progress shows in TdlgProg, the
// preset store opens its manager and name question, and name prompts use the
// prompt form.
#pragma once
#include <memory>

namespace vlm {

// Installs all of these for its lifetime (the program's main, or a
// test) and puts back what was installed before.
class GuiPorts {
 public:
  GuiPorts();
  ~GuiPorts();
  GuiPorts(const GuiPorts&) = delete;
  GuiPorts& operator=(const GuiPorts&) = delete;

 private:
  struct Installed;
  std::unique_ptr<Installed> installed_;
};

}  // namespace vlm
