// Questions to the user, answered with a modal-result number.
#pragma once
#include <string>

namespace vlm {

// Button flags of a question.
enum PromptButton : int {
  kButtonOk = 1,
  kButtonYes = 2,
  kButtonNo = 4,
  kButtonCancel = 8,
  kButtonRetry = 16,
  kButtonClose = 32,
};

// Modal results. 0 means no dialog could be shown.
enum ModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrClose = 3,
  mrRetry = 4,
  mrYes = 6,
  mrNo = 7,
};

struct PromptRequest {
  std::string text;
  int buttons = kButtonOk;
  int icon = 0;       // message icon code (81, 84, 98, 99) or 0
  std::string title;  // empty: the application title
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual int Ask(const PromptRequest& request) = 0;
};

Prompter& prompter();
Prompter* setPrompter(Prompter* p);  // nullptr: back to "no dialog" (answers 0)

inline int Ask(const std::string& text, int buttons, int icon = 99) {
  return prompter().Ask(PromptRequest{text, buttons, icon, {}});
}
inline bool AskYesNo(const std::string& text, int icon = 99) {
  return Ask(text, kButtonYes | kButtonNo, icon) == mrYes;
}

}  // namespace vlm
