/*
 * Drives the movie insert path from raw bytes: they are written to a scratch file, read back as a
 * header and turned into a placeholder, whose sizes are then compared with the header's. The first
 * check that does not hold is returned as a message, and an empty string means none failed.
 */
#include "editor/core/media/swf_fuzz_entry.h"

#include <cmath>
#include <exception>
#include <filesystem>

#include "editor/core/media/flash_placeholder.h"
#include "editor/core/media/swf_header.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "imaging/core/pictures/picture_error.h"

namespace vlm::editor {

std::string ExerciseSwfHeader(std::string_view bytes, const std::string& scratchFolder) {
  // Joined by plain concatenation, so scratchFolder must end with a separator. The subfolder is
  // wiped on each call, so no picture of an earlier input remains.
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
    const std::string frame = std::to_string(info.Width) + " x " + std::to_string(info.Height);
    // A side below 2 pixels is not compared, so the placeholder may have another size there.
    if ((info.Width >= 2 && placeholder.width != info.Width) || (info.Height >= 2 && placeholder.height != info.Height))
      return "a frame of " + frame + " made an object of " + std::to_string(placeholder.width) + " x " +
             std::to_string(placeholder.height);
    const int drawnWidth = placeholder.graphic.width, drawnHeight = placeholder.graphic.height;
    const std::string drawn = std::to_string(drawnWidth) + " x " + std::to_string(drawnHeight);
    if (drawnWidth < 1 || drawnHeight < 1 || drawnWidth > kLargestPlaceholderSide ||
        drawnHeight > kLargestPlaceholderSide)
      return "a frame of " + frame + " drew a placeholder of " + drawn;
    // Scaled with its proportions: the sides differ from the exact scale by rounding only.
    const double scale = static_cast<double>(drawnWidth) / placeholder.width;
    // Both directions must be off by more than a pixel. A 5 x 5000 object drawn as 1 x 800 misses
    // by 200 in height, but by only 0.2 in width, and passes.
    if (std::abs(placeholder.height * scale - drawnHeight) > 1.0 &&
        std::abs(placeholder.width * (static_cast<double>(drawnHeight) / placeholder.height) - drawnWidth) > 1.0)
      return "a frame of " + frame + " drew a placeholder of another shape: " + drawn;
    return "";
  } catch (const PictureError&) {
    return "";
  } catch (const std::exception& e) {
    return std::string("threw ") + e.what();
  }
}

}  // namespace vlm::editor
