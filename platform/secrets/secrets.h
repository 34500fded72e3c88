// Passwords kept in settings files, protected with AES-256-GCM under a random
// key of the user's own: "ENC1:" + Base64(nonce, ciphertext, tag).
//
// The key is 32 random bytes in $XDG_CONFIG_HOME/vellomar/key (default
// ~/.config/vellomar/key), made on the first protect, readable only by the
// user. Nothing here logs or shows a secret.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vlm::secrets {

inline constexpr std::string_view kProtectedPrefix = "ENC1:";

// Raised by protect when the key cannot be read or made.
class SecretsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// True when the stored value is in the protected form.
bool IsProtected(std::string_view stored);

// The protected form of a password; an empty password stays empty. A fresh
// nonce each call, so two calls give different texts. Throws SecretsError.
std::string protect(std::string_view plain);

// How a stored value that is not in the protected form is undone (an older
// character-shifted form, or nullptr for a value kept as entered).
using LegacyForm = std::string (*)(std::string_view stored);

// The password of a stored value. A protected value that cannot be decrypted
// (no key file, another key, damaged text) gives nullopt.
std::optional<std::string> reveal(std::string_view stored, LegacyForm legacy);

// Where the key lives (for messages and tests).
std::string KeyFilePath();

}  // namespace vlm::secrets
