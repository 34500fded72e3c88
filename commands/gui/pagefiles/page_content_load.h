// A page package put into the current page: its pictures and site pictures
// copied into the project (asking once before a different file of the
// project is replaced), its document, scripts and CSS into the page.
#pragma once
#include <string>

namespace vlm {

// What becomes of the package's page settings.
enum class PackageSettings {
  kIgnore,
  kAsk,    // "Import Page Settings ?": Yes replaces the page's settings
  kMerge,  // merged into the page's settings, its list fields kept
};

// False, with the reason shown, when the package cannot be read or holds no
// page document; the page then stays as it was.
bool LoadPageContent(const std::string& file, PackageSettings settings);

}  // namespace vlm
