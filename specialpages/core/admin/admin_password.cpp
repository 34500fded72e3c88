/*
 * Makes and checks bcrypt hashes through the system's crypt library. A new hash gets a random salt
 * and would differ on every build, so the hash in the previous script is tried first and reused
 * while it fits.
 */
#include "specialpages/core/admin/admin_password.h"

#include <crypt.h>

#include <cstring>
#include <memory>

#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

namespace {

constexpr const char* kPrefix = "$2y$";  // the prefix PHP's password_hash writes
constexpr unsigned long kCost = 10;

// crypt_rn's answer, or "" when it failed (it then starts with "*").
std::string Crypt(const std::string& password, const char* setting) {
  // The work area is large, so it lives on the heap rather than the stack.
  auto data = std::make_unique<crypt_data>();
  std::memset(data.get(), 0, sizeof(crypt_data));
  const char* out = crypt_rn(password.c_str(), setting, data.get(), sizeof(crypt_data));
  if (out == nullptr || out[0] == '*') return {};
  return out;
}

// The first "$2y$…" hash in Text (60 characters), or "".
std::string HashIn(const std::string& text) {
  const size_t at = text.find(kPrefix);
  if (at == std::string::npos || text.size() < at + 60) return {};
  return text.substr(at, 60);
}

}  // namespace

bool AdminPasswordMatches(const std::string& password, const std::string& hash) {
  if (password.empty() || !hash.starts_with(kPrefix)) return false;
  // The hash itself serves as the setting: bcrypt reads prefix, cost and salt from its start, so
  // the right password reproduces all 60 characters.
  return Crypt(password, hash.c_str()) == hash;
}

std::string AdminPasswordHash(const std::string& password, const std::string& previousScript) {
  if (password.empty()) return {};
  if (const std::string previous = HashIn(previousScript); AdminPasswordMatches(password, previous)) return previous;
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  // With no random bytes passed in, the library draws them from the system.
  if (crypt_gensalt_rn(kPrefix, kCost, nullptr, 0, salt, sizeof salt) == nullptr) return {};
  return Crypt(password, salt);
}

}  // namespace vlm
