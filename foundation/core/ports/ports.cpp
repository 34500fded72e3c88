/*
 * Supplies the defaults that answer until a GUI or a test installs its own ports, so callers need
 * not check for one. Each getter and its setter share a slot made on first use; both must name the
 * same default type, or they would work on different slots. The slots hold plain pointers and own
 * nothing, so an installed port has to be taken out before it is destroyed.
 */
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/event_pump.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/ports/prompter.h"

#include <iostream>
#include <thread>

namespace vlm {
namespace {

class StderrSink final : public MessageSink {
 public:
  void ShowMessage(const std::string& text, int icon) override {
    // Other icon codes, such as 99 for a question, are printed as "message".
    const char* kind = icon == kIconError ? "error" : icon == kIconWarning ? "warning" : "message";
    std::cerr << kind << ": " << text << '\n';
  }
};

class NoDialogPrompter final : public Prompter {
 public:
  // mrNone equals no button's result, so AskYesNo gives false when no dialog can be shown.
  int Ask(const PromptRequest&) override { return mrNone; }
};

class NoOpPump final : public EventPump {
 public:
  void ProcessEvents() override {}
};

class NoKeysHeld final : public KeyState {
 public:
  std::int16_t GetKeyState(int) override { return 0; }
};

class RealClock final : public Clock {
 public:
  std::chrono::system_clock::time_point Now() override { return std::chrono::system_clock::now(); }
  void Sleep(std::chrono::milliseconds d) override { std::this_thread::sleep_for(d); }
};

class SilentProgress final : public Progress {
 public:
  void Open(const std::string&, int) override {}
  void SetPosition(int) override {}
  void Step(int) override {}
  void Close() override {}
  bool Cancelled() const override { return false; }
};

}  // namespace

MessageSink& messageSink() { return SlotWithDefault<MessageSink, StderrSink>().get(); }
MessageSink* setMessageSink(MessageSink* s) { return SlotWithDefault<MessageSink, StderrSink>().set(s); }
// Leaves the slot alone and sets the thread's own pointer, which PortSlot looks at first; other
// threads keep their sink. The caller should put the returned pointer back when done.
MessageSink* setThreadMessageSink(MessageSink* s) {
  // A reference, because the assignment below has to reach the thread_local pointer itself.
  MessageSink*& own = PortSlot<MessageSink>::ThreadPort();
  MessageSink* previous = own;
  own = s;
  return previous;
}
Prompter& prompter() { return SlotWithDefault<Prompter, NoDialogPrompter>().get(); }
Prompter* setPrompter(Prompter* p) { return SlotWithDefault<Prompter, NoDialogPrompter>().set(p); }
EventPump& eventPump() { return SlotWithDefault<EventPump, NoOpPump>().get(); }
EventPump* setEventPump(EventPump* p) { return SlotWithDefault<EventPump, NoOpPump>().set(p); }
KeyState& keyState() { return SlotWithDefault<KeyState, NoKeysHeld>().get(); }
KeyState* setKeyState(KeyState* k) { return SlotWithDefault<KeyState, NoKeysHeld>().set(k); }
Clock& appClock() { return SlotWithDefault<Clock, RealClock>().get(); }
Clock* setAppClock(Clock* c) { return SlotWithDefault<Clock, RealClock>().set(c); }
Progress& progress() { return SlotWithDefault<Progress, SilentProgress>().get(); }
Progress* setProgress(Progress* p) { return SlotWithDefault<Progress, SilentProgress>().set(p); }

}  // namespace vlm
