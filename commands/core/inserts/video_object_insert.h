// A video of the video service put at the caret as a media object, which
// the build turns into the service's player.
#pragma once
#include <string>

namespace vlm {

class TWebIni;
namespace editor {
class IEditor;
}

// The address as a 425 x 344 object at the caret, numbered as the project's
// other media objects; a watch page's address ("…/watch?v=ID&…") is stored
// as "…/v/ID". False when nothing went in.
bool InsertVideoObject(editor::IEditor& editor, TWebIni& settings, const std::string& address);

}  // namespace vlm
