// Questions that ask the user for a name (and a little more), answered with
// the typed text. The GUI shows the prompt form; without one every prompt is
// refused, which callers read as "cancelled".
#pragma once
#include <string>

namespace vlm {

class NamePrompter {
 public:
  virtual ~NamePrompter() = default;
  // The name as typed; "" when refused. Names listed in usedNames (lines)
  // are refused by the form itself.
  virtual std::string AskName(const std::string& title, const std::string& usedNames,
                              const std::string& defaultText) = 0;
  // A new entry's name on a prompt that explains what it is for: Caption
  // titles the prompt and labels the name, Label and Explanation say what
  // the entries do. Without its own form this is AskName.
  virtual std::string AskUniqueName(const std::string& caption, const std::string& label,
                                    const std::string& explanation, const std::string& usedNames) {
    (void)label;
    (void)explanation;
    return AskName(caption, usedNames, "");
  }
  // A language name with its site name and the index of its character set
  // (in the order of CharsetChoices).
  virtual std::string AskNameSiteCharset(const std::string& title, const std::string& usedNames,
                                         const std::string& nameLabel, const std::string& charsetLabel,
                                         const std::string& siteLabel, int& charsetIndex, std::string& siteName) = 0;
  // A name and one of the options (lines); optionToSelect is preselected.
  virtual std::string AskNameWithOption(const std::string& title, const std::string& label, const std::string& options,
                                        const std::string& optionToSelect, std::string& chosenOption) = 0;
  // A name and, in a second box, a link address; "" when refused. Without
  // its own form every such prompt is refused.
  virtual std::string AskNameAndLink(const std::string& title, std::string& link) {
    (void)title;
    (void)link;
    return {};
  }
  // A hint with a "Do not show this message anymore" box; true when ticked.
  virtual bool ShowMessageWithDontShow(const std::string& message, int height, const std::string& buttonCaption) = 0;
};

NamePrompter& namePrompter();
NamePrompter* setNamePrompter(NamePrompter* prompter);  // nullptr: back to refusing every prompt

}  // namespace vlm
