/*
 * Puts Qt behind the core's ports, so that core code can show messages, ask questions, run pending
 * events and read modifier keys through plain interfaces. Small adapter classes turn the port
 * calls into dialogs or Qt calls, and Installed keeps them together with the slots that register
 * them. Building a GuiPorts builds Installed and so registers everything; destroying it undoes
 * this in reverse order.
 */
#include "foundation/gui/gui_ports.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "foundation/core/ports/event_pump.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/presets.h"
#include "foundation/gui/manage_presets_dialog.h"
#include "foundation/gui/progress_window.h"
#include "foundation/gui/task_dialogs.h"

namespace vlm {
namespace {

class DialogMessageSink final : public MessageSink {
 public:
  void ShowMessage(const std::string& text, int icon) override {
    TaskMessage(nullptr, QString::fromStdString(text), icon);
  }
};

class DialogPrompter final : public Prompter {
 public:
  int Ask(const PromptRequest& r) override {
    return ShowTaskDialog(nullptr, QString::fromStdString(r.title), {}, QString::fromStdString(r.text),
                          r.buttons, r.icon);
  }
};

class QtEventPump final : public EventPump {
 public:
  void ProcessEvents() override {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
  }
};

class QtKeyState final : public KeyState {
 public:
  std::int16_t GetKeyState(int key) override {
    // The cast gives null without an application object and also under a plain QCoreApplication,
    // which has no keyboard state to ask for; both read as "not held".
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    const Qt::KeyboardModifier wanted = key == VK_SHIFT     ? Qt::ShiftModifier
                                        : key == VK_CONTROL ? Qt::ControlModifier
                                        : key == VK_MENU    ? Qt::AltModifier
                                                            : Qt::NoModifier;
    // NoModifier is ruled out first because testFlag(Qt::NoModifier) is true when nothing is held,
    // which would make an unknown key read as pressed.
    return wanted != Qt::NoModifier && held.testFlag(wanted) ? static_cast<std::int16_t>(0x8000) : 0;
  }
};

// The preset store's window steps for the ports' lifetime.
class PresetDialogsSlot {
 public:
  // saved_ is filled before the body runs, so it holds the steps in force before
  // InstallPresetDialogs.
  PresetDialogsSlot() : saved_(CurrentPresetDialogs()) { InstallPresetDialogs(); }
  ~PresetDialogsSlot() { SetPresetDialogs(saved_); }
  PresetDialogsSlot(const PresetDialogsSlot&) = delete;
  PresetDialogsSlot& operator=(const PresetDialogsSlot&) = delete;

 private:
  PresetDialogs saved_;
};

}  // namespace

// Members are destroyed in reverse order, so a slot declared below its adapter lets go of it while
// it still exists. Keep that order when adding a port.
struct GuiPorts::Installed {
  DialogMessageSink sink;
  DialogPrompter prompter;
  QtEventPump pump;
  QtKeyState keys;
  ScopedPort<MessageSink> sinkSlot{setMessageSink, sink};
  ScopedPort<Prompter> prompterSlot{setPrompter, prompter};
  ScopedPort<EventPump> pumpSlot{setEventPump, pump};
  ScopedPort<KeyState> keysSlot{setKeyState, keys};
  TdlgProg progressWindow;
  ScopedPort<Progress> progressSlot{setProgress, progressWindow};
  PresetDialogsSlot presetDialogs;
};

GuiPorts::GuiPorts() : installed_(std::make_unique<Installed>()) {}
GuiPorts::~GuiPorts() = default;

}  // namespace vlm
