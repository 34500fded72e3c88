/*
 * Runs MakeMenuButtonImages on arbitrary bytes in an emptied folder and compares the saved button
 * with the returned height.
 */
#include "imaging/core/template_images/menu_button_fuzz_entry.h"

#include <exception>
#include <filesystem>

#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/picture_limits.h"
#include "imaging/core/template_images/menu_button_images.h"

namespace vlm {

std::string ExerciseMenuButtonCss(std::string_view bytes, const std::string& scratchFolder) {
  // scratchFolder must end with a separator, since the name is simply appended.
  const std::string folder = scratchFolder + "menu_button/";
  try {
    // Clears earlier output, so that a button.png found after a returned height of 0 comes from
    // this run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const int height = MakeMenuButtonImages(std::string(bytes), folder);
    if (height <= 0) return std::filesystem::exists(folder + "button.png") ? "no height, yet a picture" : "";
    const Picture button = LoadPicture(folder + "button.png");
    if (const std::string problem = PictureSizeProblem(button.width(), button.height()); !problem.empty())
      return "made a button picture of " + problem;
    if (button.height() != 3 * height)
      return "height " + std::to_string(height) + " made a button " + std::to_string(button.height()) + " high";
    return "";
  } catch (const PictureError&) {
    // Stands before the general handler, so that a refusal is not reported as a fault.
    return "";
  } catch (const std::exception& e) {
    return std::string("threw ") + e.what();
  }
}

}  // namespace vlm
