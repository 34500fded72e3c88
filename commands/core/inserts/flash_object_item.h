// The Flash object's placeholder picture put at the caret with its tag.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "editor/core/media/swf_header.h"

namespace vlm {

class TWebIni;
namespace editor {
class IEditor;
}

// The Flash placeholder of the requested size (its own size when 0) at the
// caret, its tag made by TagOf(width, height, object number); the project's
// object number then goes up. False, with a message, when the picture
// cannot be made.
bool InsertFlashObjectItem(editor::IEditor& editor, TWebIni& settings, int width, int height,
                           const std::function<std::string(int width, int height, int objectId)>& tagOf);

// The movie's header, or a message ("File is Read Only!", "File error!",
// "Not valid .swf file", or a frame beyond the picture limits) and nothing
// when it cannot be read, is no movie or is too large for a page.
std::optional<editor::TSwfHeaderInfo> ReadFlashMovie(const std::string& file);

}  // namespace vlm
