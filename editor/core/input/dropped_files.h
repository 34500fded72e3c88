// Files dropped on the page editor: pictures inserted under a free name of
// the project's images folder, stored fragments, rich text and text files.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/core/document.h"
#include "editor/core/api/editor.h"
#include "platform/codepage/codepage.h"

namespace vlm::editor {

// Inserts a picture at the caret as one undo step, named Name, with the
// vertical alignment code VAlign; a Width or Height above 0 becomes its
// explicit size. The program's own object pictures are inserted with their
// size locked. False when the editor refuses (read-only).
bool InsertNamedPicture(IEditor& editor, const std::string& name, richdoc::Graphic graphic, int vAlign, int width,
                        int height);

// The name a dropped picture takes: the dropped file's name made free in
// the images folder with "_" before the counter ("photo.jpg" is "photo_1.jpg"
// when images/photo.jpg exists). The file itself is not copied.
std::string DroppedPictureName(const std::string& imagesFolder, const std::string& droppedPath);

// What a dropped file that is no picture is taken for, by its extension.
enum class DroppedFileKind { Fragment, RichText, Text, Other };
DroppedFileKind KindOfDroppedFile(const std::string& path);

// A dropped file as a picture (its format told by its content); none when
// it is no picture this system reads. Throws FileError when it cannot be read.
std::optional<richdoc::Graphic> LoadDroppedPicture(const std::string& path);
using PictureLoader = std::function<std::optional<richdoc::Graphic>(const std::string& path)>;

struct FileDropContext {
  std::string imagesFolder;
  int textCodePage = codepage::kUtf8;  // of text files that are not UTF-8
  // Reads pictures; LoadDroppedPicture when not set.
  PictureLoader loadPicture;
};

// Inserts the dropped files at the caret one after another: pictures with
// vertical alignment 7, ".vdoc" and ".rvf" documents as fragments, ".rtf"
// files as formatted text (paragraphs, alignment, bold, italic, underline,
// colours), ".txt" files as text (UTF-8, else the context's code page). Folders, unreadable
// files and other kinds are skipped, and a failure inside one file's insert
// does not stop the rest. Gives how many files were taken.
int InsertDroppedFiles(IEditor& editor, const std::vector<std::string>& paths, const FileDropContext& context);

}  // namespace vlm::editor
