/*
 * Holds the port that asks the user for names, with a default that refuses by returning an empty
 * text. The getter and the setter reach the same slot because both name the same template
 * arguments.
 */
#include "foundation/core/ports/name_prompter.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {
namespace {

class NoNamePrompts final : public NamePrompter {
 public:
  std::string AskName(const std::string&, const std::string&, const std::string&) override { return {}; }
  // charsetIndex and siteName stay as the caller set them; just the empty name tells of the
  // refusal.
  std::string AskNameSiteCharset(const std::string&, const std::string&, const std::string&, const std::string&,
                                 const std::string&, int&, std::string&) override {
    return {};
  }
  std::string AskNameWithOption(const std::string&, const std::string&, const std::string&, const std::string&,
                                std::string&) override {
    return {};
  }
  bool ShowMessageWithDontShow(const std::string&, int, const std::string&) override { return false; }
};

}  // namespace

NamePrompter& namePrompter() { return SlotWithDefault<NamePrompter, NoNamePrompts>().get(); }
NamePrompter* setNamePrompter(NamePrompter* prompter) {
  return SlotWithDefault<NamePrompter, NoNamePrompts>().set(prompter);
}

}  // namespace vlm
