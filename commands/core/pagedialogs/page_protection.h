// The visitor log-in protection of a generated page: the choices and the
// explanation the protection dialog shows, and the page file of the other
// state that a change of protection leaves behind.
#pragma once
#include <optional>
#include <string>

namespace vlm {

// Kinds whose page editing the online administration controls.
bool IsAdminControlledPageType(int pageType);
// The shop check-out page, which may ask for a log-in at check-out only.
inline constexpr int kCheckoutPageType = 181;

// The protection box's two entries: unprotected, then protected.
struct ProtectionChoices {
  std::string unprotectedText;
  std::string protectedText;
};
ProtectionChoices ProtectionChoicesFor(int pageType);

// The lines explaining the chosen entry, joined by "\n".
std::string ProtectionExplanation(int pageType, bool isProtected);

// What a change of protection does to the page file of the other state.
struct StaleProtectionFile {
  std::string deleteName;  // file name to delete in the page's folder, or ""
  bool needsPhpName = false;  // protected, but the page's file name is ".htm…"
};
// FileNameBox: the file name the user gave the page; GeneratedName: the
// page's file name as the build writes it.
StaleProtectionFile StaleFileOfProtectionChange(bool nowProtected, const std::string& fileNameBox,
                                                const std::string& generatedName);

inline constexpr const char* kProtectedPageNeedsPhp =
    "Protected page requires .php extension. Please change filename for current page!";

}  // namespace vlm
