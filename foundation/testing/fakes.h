// Fakes of the foundation ports that every subsystem's tests reuse.
// Each installs itself for its lifetime and puts the previous port back.
#pragma once
#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/event_pump.h"
#include "foundation/core/ports/key_state.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/ports/prompter.h"

namespace vlm::testing {

struct RecordedMessage {
  std::string text;
  int icon;
};

class RecordingSink final : public MessageSink {
 public:
  void ShowMessage(const std::string& text, int icon) override { messages.push_back({text, icon}); }
  bool Contains(const std::string& part) const;
  std::vector<RecordedMessage> messages;

 private:
  ScopedPort<MessageSink> installed_{setMessageSink, *this};
};

// Answers questions from a script, in order; when the script is empty it
// answers `fallback`. Every question asked is kept.
class ScriptedPrompter final : public Prompter {
 public:
  explicit ScriptedPrompter(std::deque<int> answers = {}, int fallback = mrNone)
      : answers(std::move(answers)), fallback(fallback) {}
  int Ask(const PromptRequest& request) override;
  std::deque<int> answers;
  int fallback;
  std::vector<PromptRequest> asked;

 private:
  ScopedPort<Prompter> installed_{setPrompter, *this};
};

// A clock that stands still unless moved; Sleep moves it at once and records the wait.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::chrono::system_clock::time_point start = std::chrono::system_clock::now()) : now(start) {}
  std::chrono::system_clock::time_point Now() override { return now; }
  void Sleep(std::chrono::milliseconds d) override {
    sleeps.push_back(static_cast<int>(d.count()));
    now += d;
  }
  std::chrono::system_clock::time_point now;
  std::vector<int> sleeps;  // milliseconds, in order

 private:
  ScopedPort<Clock> installed_{setAppClock, *this};
};

class FakeKeys final : public KeyState {
 public:
  std::int16_t GetKeyState(int key) override {
    return held.count(key) && held.at(key) ? static_cast<std::int16_t>(0x8000) : 0;
  }
  void Hold(int key, bool down = true) { held[key] = down; }
  std::map<int, bool> held;

 private:
  ScopedPort<KeyState> installed_{setKeyState, *this};
};

class CountingPump final : public EventPump {
 public:
  void ProcessEvents() override { ++calls; }
  int calls = 0;

 private:
  ScopedPort<EventPump> installed_{setEventPump, *this};
};

// Records what a job shows on its progress display; `cancelAfterSteps` sets
// the cancel flag once that many positions were reported (-1: never).
class RecordingProgress final : public Progress {
 public:
  void Open(const std::string& caption, int maximum) override;
  void SetPosition(int position) override;
  void Step(int amount) override { SetPosition(position + amount); }
  void Close() override {
    ++closed;
    open = false;
  }
  bool Cancelled() const override { return cancelled; }

  std::vector<std::string> captions;
  std::vector<int> positions;
  int maximum = 0, position = 0, closed = 0, cancelAfterSteps = -1;
  bool open = false, cancelled = false;

 private:
  ScopedPort<Progress> installed_{setProgress, *this};
};

}  // namespace vlm::testing
