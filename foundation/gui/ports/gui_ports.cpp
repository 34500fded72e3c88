/*
 * Connects the core's ports to Qt and to the program's own dialogs. The adapters translate between
 * the ports' std::string values and QString, call the matching dialog or Qt function, and pass its
 * answer back. Installed owns the adapters and the scoped slots that register them, so the
 * lifetime of one GuiPorts object decides how long the core reaches the GUI. The preset store's
 * steps are a set of functions rather than a port object, so PresetDialogsSlot saves and restores
 * them itself.
 */
#include "foundation/gui/ports/gui_ports.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "foundation/core/ports/event_pump.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/settings/presets.h"
#include "foundation/gui/dialogs/manage_presets_dialog.h"
#include "foundation/gui/dialogs/progress_window.h"
#include "foundation/gui/dialogs/prompts.h"
#include "foundation/gui/dialogs/task_dialogs.h"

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
    // The empty argument is the main instruction, so the request's text stands alone under its
    // title.
    return ShowTaskDialog(nullptr, QString::fromStdString(r.title), {}, QString::fromStdString(r.text), r.buttons,
                          r.icon);
  }
};

class QtEventPump final : public EventPump {
 public:
  void ProcessEvents() override {
    // Event handlers run inside this call, so a caller's state may have changed when it returns.
    // Without an application object it does nothing.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
  }
};

class QtKeyState final : public KeyState {
 public:
  std::int16_t GetKeyState(int key) override {
    // Only a GUI application can be asked for modifiers; under a QCoreApplication, or with no
    // application at all, the key counts as not held.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    const Qt::KeyboardModifier wanted = key == VK_SHIFT     ? Qt::ShiftModifier
                                        : key == VK_CONTROL ? Qt::ControlModifier
                                        : key == VK_MENU    ? Qt::AltModifier
                                                            : Qt::NoModifier;
    // A held key sets just the high bit: 0x8000 becomes -32768, so callers may test the bit or the
    // sign. A key other than the three maps to NoModifier and gives 0, even when nothing is held
    // and testFlag(NoModifier) would be true.
    return wanted != Qt::NoModifier && held.testFlag(wanted) ? static_cast<std::int16_t>(0x8000) : 0;
  }
};

// The name questions on the prompt form.
class FormNamePrompter final : public NamePrompter {
 public:
  std::string AskName(const std::string& title, const std::string& usedNames, const std::string& defaultText) override {
    // The vlm:: prefix is needed: inside the class the plain name finds this member, which hides
    // the free function.
    return vlm::AskName(Q(title), Q(usedNames), Q(defaultText)).toStdString();
  }
  std::string AskUniqueName(const std::string& caption, const std::string& label, const std::string& explanation,
                            const std::string& usedNames) override {
    return vlm::InputUniqueName(Q(caption), Q(label), Q(explanation), Q(usedNames)).toStdString();
  }
  std::string AskNameSiteCharset(const std::string& title, const std::string& usedNames, const std::string& nameLabel,
                                 const std::string& charsetLabel, const std::string& siteLabel, int& charsetIndex,
                                 std::string& siteName) override {
    // The form works on a QString, so the site goes in as a copy and is written back afterwards,
    // whatever name comes back. charsetIndex is an int and is passed straight through.
    QString site = Q(siteName);
    const QString name = vlm::AskNameSiteCharset(Q(title), Q(usedNames), Q(nameLabel), Q(charsetLabel), Q(siteLabel),
                                                 charsetIndex, site);
    siteName = site.toStdString();
    return name.toStdString();
  }
  std::string AskNameWithOption(const std::string& title, const std::string& label, const std::string& options,
                                const std::string& optionToSelect, std::string& chosenOption) override {
    // chosenOption goes in and out through a QString copy, as the site name does above.
    QString chosen = Q(chosenOption);
    const QString name = vlm::AskNameWithOption(Q(title), Q(label), Q(options), Q(optionToSelect), chosen);
    chosenOption = chosen.toStdString();
    return name.toStdString();
  }
  std::string AskNameAndLink(const std::string& title, std::string& link) override {
    QString address = Q(link);
    const QString name = vlm::AskNameAndLink(Q(title), address);
    link = address.toStdString();
    return name.toStdString();
  }
  bool ShowMessageWithDontShow(const std::string& message, int height, const std::string& buttonCaption) override {
    return vlm::ShowMessageWithDontShow(Q(message), height, Q(buttonCaption));
  }

 private:
  // Reads the text as UTF-8, the encoding toStdString writes, so names keep their accents both
  // ways.
  static QString Q(const std::string& text) { return QString::fromStdString(text); }
};

// The preset store's window steps for the ports' lifetime.
class PresetDialogsSlot {
 public:
  // The old steps are copied in the initialiser, before the body replaces them; the other order
  // would save the new ones and restore nothing.
  PresetDialogsSlot() : saved_(CurrentPresetDialogs()) { InstallPresetDialogs(); }
  ~PresetDialogsSlot() { SetPresetDialogs(saved_); }
  // A copy would put the saved steps back a second time, perhaps over steps installed since.
  PresetDialogsSlot(const PresetDialogsSlot&) = delete;
  PresetDialogsSlot& operator=(const PresetDialogsSlot&) = delete;

 private:
  PresetDialogs saved_;
};

}  // namespace

// Each adapter is declared above the slot that refers to it: it exists before it is registered and
// is destroyed after the slot has let go.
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
  FormNamePrompter namePrompts;
  ScopedPort<NamePrompter> namePromptsSlot{setNamePrompter, namePrompts};
};

GuiPorts::GuiPorts() : installed_(std::make_unique<Installed>()) {}
// Defaulted here, where Installed is complete; the header only declares it, and unique_ptr cannot
// delete an incomplete type.
GuiPorts::~GuiPorts() = default;

}  // namespace vlm
