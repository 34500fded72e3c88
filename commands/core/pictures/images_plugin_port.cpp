#include "commands/core/pictures/images_plugin_port.h"

#include "editor/core/api/editor.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {
namespace {

struct CopiedPicture {
  std::string name;
  richdoc::Graphic graphic;
};

// The file read as a picture and copied into the images folder under a free
// name; none when it is no picture or cannot be copied.
std::optional<CopiedPicture> CopyIntoImages(const std::string& file, const std::string& imagesFolder) {
  std::optional<richdoc::Graphic> graphic;
  try {
    graphic = editor::LoadDroppedPicture(file);
  } catch (const std::exception&) {
    return std::nullopt;  // unreadable: not taken, like a file that is no picture
  }
  if (!graphic) return std::nullopt;
  EnsureFolder(imagesFolder);
  const std::string target = GetUniqueFileName(imagesFolder, FileNameOf(file), "_");
  if (!CopyFileTo(file, target)) return std::nullopt;
  return CopiedPicture{FileNameOf(target), std::move(*graphic)};
}

}  // namespace

bool ImagesPluginPort::ReplaceWithFile(editor::IEditor& editor, const std::string& file,
                                       const std::string& imagesFolder) {
  std::optional<editor::PictureInfo> info = editor.CurrentPictureInfo();
  if (!info || editor.readOnly()) return false;
  std::optional<CopiedPicture> picture = CopyIntoImages(file, imagesFolder);
  if (!picture) return false;
  info->name = picture->name;
  info->graphic = std::move(picture->graphic);
  info->width = info->height = 0;  // the new picture at its own size
  editor::UndoGroupGuard step(editor, "replace image");
  return editor.SetCurrentPictureInfo(*info);
}

ImagesPluginPort& imagesPlugin() { return SlotWithDefault<ImagesPluginPort>().get(); }

}  // namespace vlm
