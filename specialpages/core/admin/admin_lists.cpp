/*
 * Turns the settings' separated lists into pieces of PHP array text for the back-end scripts.
 * JoinFields walks a list, and small functions cut each field at its "@" and quote the parts.
 */
#include "specialpages/core/admin/admin_lists.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/html_charset.h"
#include "foundation/core/web/php_literal.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

namespace {

// Values go through PhpSingleQuoted first, so a quote inside one cannot end the PHP string early.
std::string Quoted(const std::string& s) { return "'" + PhpSingleQuoted(s) + "'"; }

// Every field of List (1 to its separator count, empty ones included), made
// into an entry and joined with ",".
template <class EntryOf>
std::string JoinFields(const std::string& list, EntryOf entryOf) {
  std::string joined;
  // The count is of separators, so a last field without its closing separator is left out.
  for (int n = 1; n <= CountSeparators(list); ++n) {
    if (n > 1) joined += ",";
    joined += entryOf(GetField(list, n));
  }
  return joined;
}

// Without an "@" find gives npos, and substr then returns the whole field.
std::string BeforeAt(const std::string& field) { return field.substr(0, field.find('@')); }

std::string AfterAt(const std::string& field) {
  const size_t at = field.find('@');
  return at == std::string::npos ? std::string() : field.substr(at + 1);
}

// The field 12@Order becomes '12'=>'Order'.
std::string FormIdPairs(const std::string& list) {
  return JoinFields(list, [](const std::string& f) { return Quoted(BeforeAt(f)) + "=>" + Quoted(AfterAt(f)); });
}

}  // namespace

std::string GetLoginPageIds(TWebIni& settings) {
  // Brings LOGIN_FORMS up to date before it is read, which is why the settings are not const here.
  settings.SyncLoginForms();
  return JoinFields(settings.LOGIN_FORMS, [](const std::string& f) { return Quoted(BeforeAt(f)); });
}

std::string GetEditableAreaMacros(const TWebIni& settings) {
  return JoinFields(settings.EAREA_MACROS, [](const std::string& f) { return Quoted(AfterAt(f)); });
}

std::string GetRequestFormIds(const TWebIni& settings) { return FormIdPairs(settings.REQUEST_MACROS); }

std::string GetNewsletterFormIds(const TWebIni& settings) { return FormIdPairs(settings.NEWSLETTER_MACROS); }

std::string GetPollTemplateList(const TWebIni& settings) {
  std::string list;
  // Each entry brings its own leading comma, so the result continues an array that already has an
  // element; empty fields are skipped.
  for (int n = 1; n <= CountSeparators(settings.POLL_USEDIDS); ++n)
    if (const std::string id = GetField(settings.POLL_USEDIDS, n); !id.empty()) list += "," + Quoted("poll_" + id);
  return list;
}

std::string GetSiteCharsets(const TWebIni& settings) {
  return JoinFields(settings.LANG_CHARSETS, [&](const std::string& f) {
    return "\"" + (settings.UNICODE2 ? std::string("UTF-8") : GetHtmlCharset(ParseInt(f, 0))) + "\"";
  });
}

}  // namespace vlm
