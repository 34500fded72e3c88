// Puts other stored content into the current page (a backup, a preset) and
// shows it in the page editor.
#pragma once
#include <string>

namespace vlm {

// False, with the reason shown, when Bytes are no page document; the page
// then stays as it was. Name names the source in that message.
bool ReplaceCurrentPageContent(const std::string& bytes, const std::string& name);

}  // namespace vlm
