// Messages to the user: a text and an icon code.
#pragma once
#include <string>

namespace vlm {

enum MessageIcon : int {
  kIconNone = 0,
  kIconInformation = 81,
  kIconWarning = 84,
  kIconError = 98,
  kIconQuestion = 99,
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void ShowMessage(const std::string& text, int icon) = 0;
};

MessageSink& messageSink();
MessageSink* setMessageSink(MessageSink* sink);  // nullptr: back to stderr
// A sink for the calling thread only (nullptr: the program-wide one again);
// returns what the thread had before.
MessageSink* setThreadMessageSink(MessageSink* sink);

// Shorthand for the common case.
inline void ShowMessage(const std::string& text, int icon = kIconNone) { messageSink().ShowMessage(text, icon); }

}  // namespace vlm
