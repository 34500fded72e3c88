// Picture files dropped onto the page editor: JPEG, GIF and PNG files are
// copied under a free name into the page's web folder and the project's
// images folder; a bitmap goes there as a JPEG. Other files are left alone.
#pragma once
#include <string>

namespace vlm {

// The name the picture got (only the dropped file's name part counts), or
// "" when the file is not one the page takes or could not be copied.
std::string TakeDroppedPicture(const std::string& droppedFile, const std::string& pageWebFolder,
                               const std::string& imagesFolder);

}  // namespace vlm
