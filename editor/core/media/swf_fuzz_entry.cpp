#include "editor/core/media/swf_fuzz_entry.h"

#include <exception>
#include <filesystem>

#include "editor/core/media/flash_placeholder.h"
#include "editor/core/media/swf_header.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_limits.h"

namespace vlm::editor {

std::string ExerciseSwfHeader(std::string_view bytes, const std::string& scratchFolder) {
  const std::string folder = scratchFolder + "swf/";
  try {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "images/");
    WriteFileAtomic(folder + "movie.swf", bytes);
    TSwfHeaderInfo info;
    ReadSwfInfo(folder + "movie.swf", info);
    if (info.ErrorCode != 0 || !info.Valid) return "";
    // No program folder: the framed box without the sign.
    const FlashPlaceholder placeholder =
        MakeFlashPlaceholder(0, 0, info.Width, info.Height, folder + "images/", folder);
    if (const std::string problem = PictureSizeProblem(placeholder.width, placeholder.height); !problem.empty())
      return "made a placeholder of " + problem;
    if ((info.Width >= 2 && placeholder.width != info.Width) || (info.Height >= 2 && placeholder.height != info.Height))
      return "a frame of " + std::to_string(info.Width) + " x " + std::to_string(info.Height) +
             " made a placeholder of " + std::to_string(placeholder.width) + " x " + std::to_string(placeholder.height);
    return "";
  } catch (const PictureError&) {
    return "";
  } catch (const std::exception& e) {
    return std::string("threw ") + e.what();
  }
}

}  // namespace vlm::editor
