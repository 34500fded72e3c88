// Bringing the open project's generated site in line with its installed
// template: the template made sure of (fetched and installed when missing),
// the previous template's generated pictures and scripts cleared, the
// template's pictures, CSS and scripts copied in, the user's pictures put in
// their place, and the upload history told what to send again.
#pragma once
#include <string>

namespace vlm {

struct ApplyTemplateOptions {
  bool deleteButtons = false;         // generated buttons of the pages and the project
  bool deleteSpecialScripts = false;  // newsletter, mail and edit scripts (a Full Build)
  bool cleanImages = false;           // web/images/ emptied first (but slideshow/ and .ini files)
  bool ensureDownloaded = false;      // fetch the style when the store lacks it
};

// Works on the open project (nothing without one). Always true.
bool ApplyTemplate(const ApplyTemplateOptions& options);

}  // namespace vlm
