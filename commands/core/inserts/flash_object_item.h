// The Flash object's placeholder picture put at the caret with its tag.
#pragma once
#include <functional>
#include <string>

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

}  // namespace vlm
