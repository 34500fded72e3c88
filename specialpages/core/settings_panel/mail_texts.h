// The notification mails of the settings tab: which keys a mail kind edits,
// the macros it offers, and the texts between their stored form (percent
// escaped, line breaks of messages as "##") and the editor's.
#pragma once
#include <string>
#include <string_view>

namespace vlm::sp_panel {

struct MailKind {
  int kind;
  std::string_view subjectKey;
  std::string_view messageKey;
  std::string_view macros;  // "%A%|%B%|"
};

// nullptr for an unknown kind.
const MailKind* FindMailKind(int kind);

// The text with its line breaks taken out (addresses, subjects and other
// one-line values reach mail headers).
std::string SingleLine(std::string_view text);

// Stored form to the editor's UTF-8 and back, with the page's charset.
std::string ShowMailSubject(std::string_view stored, int charset);
std::string ShowMailMessage(std::string_view stored, int charset);
std::string StoreMailSubject(std::string_view text, int charset);
std::string StoreMailMessage(std::string_view text, int charset);

}  // namespace vlm::sp_panel
