/*
 * Takes one dropped file into the page: checks its extension, stores it under a free name in the
 * page's web folder, then copies the stored file to the images folder. A failed copy or an
 * exception gives an empty name.
 */
#include "shell/core/page_editor/dropped_pictures.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/pictures/picture_file.h"

namespace vlm {

std::string TakeDroppedPicture(const std::string& droppedFile, const std::string& pageWebFolder,
                               const std::string& imagesFolder) {
  const std::string fileName = FileNameOf(ToSlashPath(droppedFile));
  const std::string extension = LowerAscii(ExtractFileExt(fileName));
  const bool bitmap = extension == ".bmp";
  if (!bitmap && extension != ".jpg" && extension != ".gif" && extension != ".png") return "";
  try {
    EnsureFolder(pageWebFolder);
    EnsureFolder(imagesFolder);
    const std::string wanted = bitmap ? RemoveFileExt(fileName) + ".jpg" : fileName;
    // The free name is sought for the name as stored, so "a.bmp" is looked up as "a.jpg".
    const std::string target = GetUniqueFileName(pageWebFolder, wanted, "_");
    const std::string name = FileNameOf(target);
    if (bitmap) {
      SavePicture(LoadPicture(droppedFile), target, PictureFormat::kJpeg);
    } else if (!CopyFileOver(droppedFile, target)) {
      return "";
    }
    // Copying from target rather than from the dropped file gives the images folder the converted
    // JPEG of a bitmap, under the same name.
    return CopyFileOver(target, IncludeTrailingSlash(imagesFolder) + name) ? name : "";
  } catch (const std::exception&) {
    return "";  // an unreadable or damaged file is left out of the page
  }
}

}  // namespace vlm
