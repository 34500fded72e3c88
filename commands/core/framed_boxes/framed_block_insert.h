// Putting the selection into a new framed box: a one-cell table tagged as a
// box of the chosen kind, and a preset's border images copied into the
// project so that the build can bring them to the site.
#pragma once
#include <optional>
#include <string>

#include "editor/core/api/position.h"

namespace vlm {

namespace editor {
class IEditor;
}

// The tag of a new box: "%customborder=TRUE&caption=&bordertype=N&", with
// "&bordername=" and the name for a preset (border type above 2).
std::string NewFramedBlockTag(int borderType, const std::string& borderName);

// Several selected cells are merged first; the selection moves into the
// box's cell. One undo step; answers where the box's table stands.
std::optional<editor::Position> InsertFramedBlock(editor::IEditor& editor, int borderType,
                                                  const std::string& borderName);

// The nine border images of an image preset, from the images of its
// template style, into ProjectFolder/framed_tables/ as NAME_1.gif …
// NAME_9.gif. A CSS preset, an unknown one, or one whose template or style
// is not a single folder name copies nothing. Missing images are skipped.
void CopyBoxImages(const std::string& presetName, const std::string& presetText, const std::string& templatesFolder,
                   const std::string& projectFolder);

}  // namespace vlm
