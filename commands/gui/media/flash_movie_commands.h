// Flash movie objects of the page editor: "Flash Object" chooses a movie
// and puts it at the caret, Properties on one edits its settings.
#pragma once
#include <string>

namespace vlm {

namespace editor {
class IEditor;
}

void InsertFlashMovie(editor::IEditor& editor);
// Tag: the movie object's parameters at the caret.
void EditFlashMovie(editor::IEditor& editor, const std::string& tag);

// The new object's parameters: the movie by its file name, its size and
// header version, and the object number.
std::string FlashMovieTag(const std::string& fileName, int width, int height, int version, int objectId);

}  // namespace vlm
