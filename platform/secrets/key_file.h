// The user's key file of the protected passwords.
#pragma once
#include <optional>
#include <string>

namespace vlm::secrets {

inline constexpr std::size_t kKeyBytes = 32;

// The key when the file exists and holds exactly kKeyBytes bytes.
std::optional<std::string> ReadKey(const std::string& path);

// The key, made once (mode 0600 in a folder of mode 0700) when the file is
// missing. Throws SecretsError when it cannot be made or the file is damaged.
std::string ReadOrCreateKey(const std::string& path);

}  // namespace vlm::secrets
