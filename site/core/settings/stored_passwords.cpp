/*
 * Converts passwords between their stored and plain forms through the secrets module; a failed
 * read gives an empty text, a failed protection the unchanged value, each with a warning.
 */
#include "site/core/settings/stored_passwords.h"

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/encoding/scramble.h"
#include "platform/secrets/secrets.h"

namespace vlm {
namespace {

// One flag serves reading and saving, so whichever fails first gives the only message until it is
// reset.
bool& Reported() {
  static bool reported = false;
  return reported;
}

void ReportOnce(const std::string& text) {
  if (Reported()) return;
  Reported() = true;
  ShowMessage(text, kIconWarning);
}

secrets::LegacyForm LegacyOf(PasswordLegacy legacy) {
  if (legacy == PasswordLegacy::kAsEntered) return nullptr;
  return [](std::string_view stored) { return UnscrambleText(stored); };
}

}  // namespace

std::string RevealPassword(std::string_view stored, PasswordLegacy legacy) {
  auto plain = secrets::reveal(stored, LegacyOf(legacy));
  if (plain) return *plain;
  ReportOnce("A saved password could not be read: the key file " + secrets::KeyFilePath() +
             " is missing or belongs to another user. Please enter the password again.");
  return {};
}

std::string ProtectForSave(std::string_view stored, PasswordLegacy legacy) {
  // An empty value is written empty, so a password that was never set gains no protected form.
  if (stored.empty() || secrets::IsProtected(stored)) return std::string(stored);
  try {
    return secrets::protect(*secrets::reveal(stored, LegacyOf(legacy)));
  } catch (const secrets::SecretsError& e) {
    ReportOnce(std::string("Passwords are saved in their older form: ") + e.what());
    return std::string(stored);
  }
}

void ResetPasswordWarnings() { Reported() = false; }

}  // namespace vlm
