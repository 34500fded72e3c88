// A change of a page's protection changes its file: a protected page is a
// script, an unprotected one a plain page. The file of the other state is
// left over from an earlier build and goes, so no public copy of a
// protected page stays in the site.
#pragma once
#include <string>

namespace vlm {

class Dataset;

// What a change of protection does to the page file of the other state.
struct StaleProtectionFile {
  std::string deleteName;     // file name to delete in the page's folder, or ""
  bool needsPhpName = false;  // protected, but the page's file name is ".htm…"
};
// FileNameBox: the file name the user gave the page; GeneratedName: the
// page's file name as the build writes it.
StaleProtectionFile StaleFileOfProtectionChange(bool nowProtected, const std::string& fileNameBox,
                                                const std::string& generatedName);

// Deletes the file of the other state of the page at the cursor, whose
// record holds its new protection, from the open project's site.
StaleProtectionFile RemoveStaleProtectionFile(Dataset& pages);

inline constexpr const char* kProtectedPageNeedsPhp =
    "Protected page requires .php extension. Please change filename for current page!";

}  // namespace vlm
