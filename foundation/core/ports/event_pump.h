// Lets pending window events run during long work on the GUI thread.
#pragma once

namespace vlm {

class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void ProcessEvents() = 0;
};

EventPump& eventPump();
EventPump* setEventPump(EventPump* pump);  // nullptr: back to a no-op

inline void ProcessEvents() { eventPump().ProcessEvents(); }

}  // namespace vlm
