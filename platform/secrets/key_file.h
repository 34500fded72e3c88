// The user's key file of the protected passwords.
#pragma once
#include <string>

namespace vlm::secrets {

inline constexpr std::size_t kKeyBytes = 32;

// The key when the file exists and holds exactly kKeyBytes bytes, else "".
// A plain string rather than an optional: moving the key into an optional
// trips GCC 12's bounds check on the short-string buffer (-Warray-bounds).
std::string ReadKey(const std::string& path);

// The key, made once (mode 0600 in a folder of mode 0700) when the file is
// missing. Throws SecretsError when it cannot be made or the file is damaged.
std::string ReadOrCreateKey(const std::string& path);

}  // namespace vlm::secrets
