// A name prompter for tests: answers from a script, in order, and keeps every
// title it was asked with. An empty script refuses.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm::testing {

// One scripted reply, whichever kind of question comes next; fields that question does not use are
// ignored. The constructor takes only the name and the option, so a script sets siteName and
// charsetIndex on the object afterwards.
struct NameAnswer {
  NameAnswer(std::string name = {}, std::string option = {}) : name(std::move(name)), option(std::move(option)) {}
  std::string name;
  std::string option;    // AskNameWithOption: the chosen option; AskNameAndLink: the link
  std::string siteName;  // AskNameSiteCharset
  int charsetIndex = 0;
};

// All the questions for a name draw on one queue through Next, so the script has to follow the
// order in which the code under test asks them.
class ScriptedNamePrompter final : public NamePrompter {
 public:
  explicit ScriptedNamePrompter(std::deque<NameAnswer> answers = {}) : answers(std::move(answers)) {}

  std::string AskName(const std::string& title, const std::string& usedNames, const std::string& defaultText) override {
    titles.push_back(title);
    defaults.push_back(defaultText);
    used.push_back(usedNames);
    return Next().name;
  }
  std::string AskUniqueName(const std::string& caption, const std::string& label, const std::string& explanation,
                            const std::string& usedNames) override {
    // Passing on to AskName takes one answer and also adds to `titles`, `used` and `defaults`, the
    // last with an empty text.
    explanations.push_back(label + "\n" + explanation);
    return AskName(caption, usedNames, "");
  }
  std::string AskNameSiteCharset(const std::string& title, const std::string&, const std::string&, const std::string&,
                                 const std::string&, int& charsetIndex, std::string& siteName) override {
    titles.push_back(title);
    const NameAnswer answer = Next();
    // Both outputs are written even when the script has run out; the caller's values then become 0
    // and an empty name.
    charsetIndex = answer.charsetIndex;
    siteName = answer.siteName;
    return answer.name;
  }
  std::string AskNameWithOption(const std::string& title, const std::string&, const std::string& options,
                                const std::string& optionToSelect, std::string& chosenOption) override {
    titles.push_back(title);
    offered.push_back(options);
    const NameAnswer answer = Next();
    // An answer without an option accepts the preselected one: with "B" preselected, an answer
    // holding only a name chooses "B".
    chosenOption = answer.option.empty() ? optionToSelect : answer.option;
    return answer.name;
  }
  std::string AskNameAndLink(const std::string& title, std::string& link) override {
    titles.push_back(title);
    const NameAnswer answer = Next();
    link = answer.option;
    return answer.name;
  }
  bool ShowMessageWithDontShow(const std::string& message, int, const std::string&) override {
    // Takes no answer from the script; each message gets the same tickDontShow.
    hints.push_back(message);
    return tickDontShow;
  }

  std::deque<NameAnswer> answers;
  // `defaults` and `used` grow only with AskName and AskUniqueName, so their indexes match those
  // of `titles` only while no other kind of question is asked.
  std::vector<std::string> titles, defaults, offered, hints;
  std::vector<std::string> used;          // AskName: the names the form refuses
  std::vector<std::string> explanations;  // AskUniqueName: label and explanation
  bool tickDontShow = false;

 private:
  NameAnswer Next() {
    if (answers.empty()) return {};
    NameAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  ScopedPort<NamePrompter> installed_{setNamePrompter, *this};
};

}  // namespace vlm::testing
