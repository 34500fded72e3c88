// The visitor log-in protection of a generated page: the choices and the
// explanation the protection dialog shows.
#pragma once
#include <string>

namespace vlm {

// The protection box's two entries: unprotected, then protected.
struct ProtectionChoices {
  std::string unprotectedText;
  std::string protectedText;
};
ProtectionChoices ProtectionChoicesFor(int pageType);

// The lines explaining the chosen entry, joined by "\n".
std::string ProtectionExplanation(int pageType, bool isProtected);

}  // namespace vlm
