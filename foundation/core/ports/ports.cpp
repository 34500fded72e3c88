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
    const char* kind = icon == kIconError ? "error" : icon == kIconWarning ? "warning" : "message";
    std::cerr << kind << ": " << text << '\n';
  }
};

class NoDialogPrompter final : public Prompter {
 public:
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

template <class Port, class Default>
PortSlot<Port>& SlotFor() {
  static Default fallback;
  static PortSlot<Port> slot(fallback);
  return slot;
}

}  // namespace

MessageSink& messageSink() { return SlotFor<MessageSink, StderrSink>().get(); }
MessageSink* setMessageSink(MessageSink* s) { return SlotFor<MessageSink, StderrSink>().set(s); }
Prompter& prompter() { return SlotFor<Prompter, NoDialogPrompter>().get(); }
Prompter* setPrompter(Prompter* p) { return SlotFor<Prompter, NoDialogPrompter>().set(p); }
EventPump& eventPump() { return SlotFor<EventPump, NoOpPump>().get(); }
EventPump* setEventPump(EventPump* p) { return SlotFor<EventPump, NoOpPump>().set(p); }
KeyState& keyState() { return SlotFor<KeyState, NoKeysHeld>().get(); }
KeyState* setKeyState(KeyState* k) { return SlotFor<KeyState, NoKeysHeld>().set(k); }
Clock& appClock() { return SlotFor<Clock, RealClock>().get(); }
Clock* setAppClock(Clock* c) { return SlotFor<Clock, RealClock>().set(c); }
Progress& progress() { return SlotFor<Progress, SilentProgress>().get(); }
Progress* setProgress(Progress* p) { return SlotFor<Progress, SilentProgress>().set(p); }

}  // namespace vlm
