// A page package put into the current page: its pictures and site pictures
// copied into the project (asking once before a different file of the
// project is replaced), its document, scripts and CSS into the page.
#pragma once
#include <string>
#include <vector>

namespace vlm {

// What becomes of the package's page settings.
enum class PackageSettings {
  kIgnore,
  kAsk,    // "Import Page Settings ?": Yes replaces the page's settings
  kMerge,  // merged into the page's settings, its list fields kept
};

// A further package for another record of the page table (a companion
// record of the current page).
struct RecordPackage {
  int pageId = 0;
  std::string file;
};

// False, with the reason shown, when the package cannot be read or holds no
// page document; the page then stays as it was. Each of Companions that
// reads goes into its record's document, scripts and CSS; one that does
// not is named and left out. The question about differing files is asked
// once for all packages.
bool LoadPageContent(const std::string& file, PackageSettings settings,
                     const std::vector<RecordPackage>& companions = {});

}  // namespace vlm
