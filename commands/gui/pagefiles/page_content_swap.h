// Puts other stored content into the current page (a backup, a preset) and
// shows it in the page editor.
#pragma once
#include <string>

#include "commands/core/pagefiles/page_package.h"

namespace vlm {

// False, with the reason shown, when Bytes are no page document; the page
// then stays as it was. Name names the source in that message.
bool ReplaceCurrentPageContent(const std::string& bytes, const std::string& name);

// The page editor's site styles, which a package's document carries the
// page's own styles behind; without an editor no styles go along.
PackageTextStyles EditorPackageStyles();

}  // namespace vlm
