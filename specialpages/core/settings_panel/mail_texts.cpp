/*
 * Finds the setting keys and macros of a mail kind in a constant table, and converts subjects and
 * messages between stored and edited form. The Show functions undo the steps of the Store
 * functions in reverse order: storing encodes to the page's charset, then escapes; showing
 * unescapes, then decodes.
 */
#include "specialpages/core/settings_panel/mail_texts.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/pages/page_charset.h"

namespace vlm::sp_panel {
namespace {

constexpr std::string_view kShopMacros =
    "%SHOP_NAME%|%PAYMENT_TYPE%|%ORDERS_LINK%|%ORDER_ID%|%FORM_DATA%|%SHOP_CART%|%SHOP_CART_LINES%|%ip%|%whois%|%date%"
    "|";
constexpr std::string_view kBlogMacros =
    "%TYPE%|%URL%|%PAGEURL%|%FORM_DATA%|%date%|%url%|%ip%|%whois%|%name%|%comment%|%email%|%approveurl%|"
    "%unapproveurl%|%deleteurl%|%spamurl%|%adminurl%|%unapprovedcount%|";

// Kinds can share keys, as 5, 6, 7 and 9 do, so a key does not identify a kind.
constexpr MailKind kMailKinds[] = {
    {0, "E-MAILSUBJECT", "MAIN_MESSAGE", "%FORM_DATA%|%IP%|%date%|"},
    {1, "AUTOREPLY_SUBJECT", "AUTOREPLY_MESSAGE", ""},
    {2, "E-MAILSUBJECT", "SUBSCRIBE_MESSAGE", "%subscriber_id%|"},
    {3, "E-MAILSUBJECT_UNSUBSCRIBE", "UNSUBSCRIBE_MESSAGE", ""},
    {4, "AUTOREPLY_SUBJECT", "MAIN_MESSAGE", "%FORM_DATA%|%IP%|%TYPE%|%%sitename%%|"},
    {5, "NOTIFICATION_SUBJECT", "NOTIFICATION_MESSAGE", "%TYPE%|%URL%|%FORM_DATA%|%comments%|%date%|%ip%|%whois%|"},
    {6, "NOTIFICATION_SUBJECT", "NOTIFICATION_MESSAGE", kBlogMacros},
    {7, "NOTIFICATION_SUBJECT", "NOTIFICATION_MESSAGE", kShopMacros},
    {8, "CALLBACK_NOTIFICATION_SUBJECT", "CALLBACK_NOTIFICATION_MESSAGE", kShopMacros},
    {9, "NOTIFICATION_SUBJECT", "NOTIFICATION_MESSAGE", "%INFO%|%USER%|%URL%|%ip%|%whois%|%date%|"},
    {10, "E-MAILSUBJECT", "E-MAILMESSAGE", "%SCRIPTNAME%|%USER%|%SURVEY_DATA%|"},
    {11, "COMMENT_NOTIFICATION_SUBJECT", "COMMENT_NOTIFICATION_MESSAGE", kBlogMacros},
};

}  // namespace

// The result points into the constant table: it stays valid while the program runs and is not to
// be freed.
const MailKind* FindMailKind(int kind) {
  for (const MailKind& mail : kMailKinds)
    if (mail.kind == kind) return &mail;
  return nullptr;
}

// Breaks are dropped, not replaced by a space: "a\r\nb" becomes "ab".
std::string SingleLine(std::string_view text) {
  std::string line;
  for (char c : text)
    if (c != '\r' && c != '\n') line += c;
  return line;
}

std::string ShowMailSubject(std::string_view stored, int charset) { return DecodePageText(UrlDecode(stored), charset); }

std::string ShowMailMessage(std::string_view stored, int charset) {
  // Unescaping comes first because StoreMailMessage escapes the "##" marks along with the rest.
  return DecodePageText(ReplaceAll(UrlDecode(stored), "##", "\n"), charset);
}

std::string StoreMailSubject(std::string_view text, int charset) {
  return EscapeNonWordChars(EncodePageText(SingleLine(text), charset), "%");
}

std::string StoreMailMessage(std::string_view text, int charset) {
  // "\r\n" has to be replaced before the lone "\r"; the other way round, one Windows line break
  // would turn into two and be stored as "####".
  const std::string lines = ReplaceAll(ReplaceAll(EncodePageText(text, charset), "\r\n", "\n"), "\r", "\n");
  return EscapeNonWordChars(ReplaceAll(lines, "\n", "##"), "%");
}

}  // namespace vlm::sp_panel
