/*
 * Carries out the operations on a project's settings that go beyond plain values: field lists kept
 * as text, e-mail checks, script tags and the program-wide pointer that WebIni returns. The
 * constructor loads, and the destructor saves when asked to. List entries end with "|" and are
 * numbered from 1, so a field number holds only until its list changes.
 */
#include "site/core/settings/web_ini.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/message_sink.h"
#include "site/core/settings/stored_passwords.h"

namespace vlm {
namespace {

TWebIni*& OpenInstance() {
  static TWebIni* instance = nullptr;
  return instance;
}

// The content delivery network that serves jQuery to published pages.
constexpr std::string_view kJQueryCdnHost = "https://cdnjs.cloudflare.com";
constexpr std::string_view kJQueryCdnPath = "/ajax/libs/jquery/%VERSION%/jquery.min.js";

}  // namespace

TWebIni::TWebIni(const std::string& projectFolder, bool saveOnFree, const std::string& projectName)
    : projectFolder_(IncludeTrailingSlash(ToSlashPath(projectFolder))),
      projectName_(projectName),
      saveOnFree_(saveOnFree) {
  LoadSettings();
}

TWebIni::~TWebIni() {
  // Cleared first, so that WebIni does not hand out an object being destroyed; an object that is
  // not the open one leaves the pointer alone.
  if (OpenInstance() == this) OpenInstance() = nullptr;
  if (!saveOnFree_) return;
  try {
    // An exception leaving a destructor would end the program, so a failed save is shown instead.
    SaveSettings();
  } catch (const std::exception& e) {
    ShowMessage(std::string("The project settings could not be saved: ") + e.what(), kIconError);
  }
}

std::string JQueryCdnAddress(const std::string& version) {
  std::string address = std::string(kJQueryCdnHost) + std::string(kJQueryCdnPath);
  return address.replace(address.find("%VERSION%"), 9, version);
}

std::string TWebIni::GetJQueryScriptTags(bool mobile) const {
  const std::string& version = mobile ? JQUERY_VER_MOB : JQUERY_VER_DESK;
  // XHTML 1.0 asks every script for its type; HTML5 takes JavaScript as given.
  const std::string open = IsXhtml() ? "<script type=\"text/javascript\" src=\"" : "<script src=\"";
  const std::string jquery = version == "local" ? std::string("../jquery.js") : JQueryCdnAddress(version);
  // Browsers run plain script tags in order, so jQuery is there before jquery_utils.js.
  return open + jquery + "\"></script>\r\n" + open + "../jquery_utils.js\"></script>";
}

void TWebIni::AddEditablePage(int pageId, bool contentBuilder) {
  if (!IsEditablePage(pageId)) EDITABLEPAGES += std::to_string(pageId) + "|";
  CONTENTBUILDER = CONTENTBUILDER || contentBuilder;
}

bool TWebIni::IsEditablePage(int pageId) const { return FindField("|" + EDITABLEPAGES, std::to_string(pageId)) > 0; }

void TWebIni::RemoveEditablePage(int pageId) {
  // Searched in "|" + the list, so the field number is one past the list's own.
  int found = FindField("|" + EDITABLEPAGES, std::to_string(pageId));
  // Page 8 in "3|8|" is field 3 of "|3|8|", so field 2 is deleted.
  if (found > 0) EDITABLEPAGES = DeleteField(EDITABLEPAGES, found - 1);
  // The list does not record which page needed the content builder, so the flag is cleared only
  // with the last page.
  CONTENTBUILDER = CONTENTBUILDER && !EDITABLEPAGES.empty();
}

void TWebIni::SetDefaultEmail(const std::string& address) {
  // A refused address leaves the former one in place. The placeholder need not be stored, because
  // GetDefaultEmail supplies it for an empty setting.
  if (IsValidEmail(address) && address != kPlaceholderEmail) DEF_EMAIL = address;
}

std::string TWebIni::GetDefaultEmail() const { return DEF_EMAIL.empty() ? std::string(kPlaceholderEmail) : DEF_EMAIL; }

void TWebIni::SetDefaultEmailFrom(const std::string& address) {
  // Unlike the default address, this one may be cleared.
  if (address.empty() || (IsValidEmail(address) && address != kPlaceholderEmail)) DEF_EMAIL_FROM = address;
}

void TWebIni::SyncLoginForms() {
  // Runs backwards, so that a deletion does not shift the fields still to come and the entries put
  // in front end up in the order of LANG_LOGIN_FORMS. With "3|9|5|" there and "5|7|3|" in
  // LOGIN_FORMS, 9 is dropped and LOGIN_FORMS becomes "3|5|7|".
  for (int n = CountSeparators(LANG_LOGIN_FORMS); n >= 1; --n) {
    std::string entry = GetField(LANG_LOGIN_FORMS, n);
    int found = FindField(LOGIN_FORMS, entry);
    if (found == 0) {
      LANG_LOGIN_FORMS = DeleteField(LANG_LOGIN_FORMS, n);
    } else {
      LOGIN_FORMS = entry + "|" + DeleteField(LOGIN_FORMS, found);
    }
  }
}

void TWebIni::AddRequestMacro(int formId, const std::string& macroName) {
  std::string entry = macroName + "@" + std::to_string(formId) + "|";
  if (REQUEST_MACROS.find(entry) == std::string::npos) REQUEST_MACROS += entry;
}

bool IsEmailPartValid(std::string_view text) {
  for (char c : text) {
    bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool IsValidEmail(std::string_view address) {
  auto at = address.find('@');
  if (at == std::string_view::npos) return false;
  std::string_view local = address.substr(0, at);
  std::string_view domain = address.substr(at + 1);
  if (local.empty() || domain.size() < 5) return false;
  auto dot = domain.find('.');
  // At least two characters must follow the first dot: "ab.de" passes, "abc.d" does not.
  if (dot == std::string_view::npos || dot + 2 >= domain.size()) return false;
  return IsEmailPartValid(local) && IsEmailPartValid(domain);
}

std::string RevealWebIniPassword(std::string_view stored) { return RevealPassword(stored, PasswordLegacy::kShifted); }

TWebIni* WebIni() { return OpenInstance(); }

TWebIni* SetWebIni(TWebIni* settings) {
  TWebIni* previous = OpenInstance();
  OpenInstance() = settings;
  return previous;
}

}  // namespace vlm
