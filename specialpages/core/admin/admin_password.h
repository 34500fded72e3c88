// The administrator's login data as the site's administration script keeps
// them: never the password, only its bcrypt hash (PHP's password_verify
// reads it).
#pragma once
#include <string>

namespace vlm {

// A bcrypt hash of Password; "" for an empty password, which no login
// matches. A hash found in PreviousScript that still matches Password is
// kept, so the script only changes when the password does.
std::string AdminPasswordHash(const std::string& password, const std::string& previousScript);
// True when Hash is a bcrypt hash of Password.
bool AdminPasswordMatches(const std::string& password, const std::string& hash);

}  // namespace vlm
