// Passwords as the settings files keep them: in the protected form, or in an
// older form still read (character-shifted in web.ini, as entered in vlm.ini).
#pragma once
#include <string>
#include <string_view>

namespace vlm {

enum class PasswordLegacy {
  kShifted,    // ScrambleText, undone with UnscrambleText
  kAsEntered,  // the password itself
};

// The password of a stored value. One that cannot be decrypted reads empty;
// the first such failure of the run is reported, without the value.
std::string RevealPassword(std::string_view stored, PasswordLegacy legacy);

// The form to write: a protected value unchanged (so saves are stable), any
// other value revealed and protected. When no key can be made the stored value
// stays as it was, and that is reported once.
std::string ProtectForSave(std::string_view stored, PasswordLegacy legacy);

// Lets the next failure be reported again (for tests).
void ResetPasswordWarnings();

}  // namespace vlm
