/*
 * Draws a one-colour button three states high, saves it and cuts arrow pictures from its first two
 * states; separately, it stretches a sub-item picture to 400 rows. WriteSlices first cuts a
 * full-width band and then three slices out of it. Sizes are checked before the large pictures are
 * made, and a height of 0 or less returns before the first write.
 */
#include "imaging/core/template_images/menu_button_images.h"

#include <cmath>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/picture_limits.h"
#include "imaging/core/pictures/png_crop.h"

namespace vlm {
namespace {

constexpr int kButtonWidth = 400;
constexpr int kSliceWidth = 12;

struct Slices {
  const char* left;
  const char* middle;
  const char* right;
};

void WriteSlices(const Picture& button, int top, int height, const std::string& folder, const Slices& names) {
  const Picture band = CropPng(button, 0, button.width(), height, top, 0);
  SavePicture(CropPng(band, 0, kSliceWidth, height, 0, 0), folder + names.left, PictureFormat::kPng);
  // Part 1 starts at column 1 × (12 + 1) = 13, so this slice holds columns 13 to 24.
  SavePicture(CropPng(band, 1, kSliceWidth, height, 0, 0), folder + names.middle, PictureFormat::kPng);
  SavePicture(CropPng(band, 0, kSliceWidth, height, 0, band.width() - kSliceWidth), folder + names.right,
              PictureFormat::kPng);
}

}  // namespace

int MakeMenuButtonImages(const std::string& css, const std::string& folder) {
  const int height =
      FindAsciiNoCase(css, "height:") == std::string::npos ? 20 : ParseInt(ExtractBetween(css, "height:", "px;"), 0);
  if (height <= 0) return 0;
  const TColor ground = HtmlToColor(ExtractBetweenTrimmed(css, ";background:", ";"));
  const std::string buttonFile = folder + "button.png";
  // The height comes from the exported style sheet: "height:1000000px" would ask for gigabytes.
  CheckPictureSize(kButtonWidth, std::int64_t{3} * height, buttonFile,
                   "menu button of height " + std::to_string(height) + " px");
  // The check above multiplies in 64 bits, so a height near the int limit cannot wrap around
  // before it is judged.
  SavePicture(NewPng(kButtonWidth, 3 * height, 255, ground), buttonFile, PictureFormat::kPng);
  WriteSlices(LoadPicture(buttonFile), 0, height, folder, {"l_arrow.png", "arrow.png", "r_arrow.png"});
  WriteSlices(LoadPicture(buttonFile), height, height, folder,
              {"l_arrow_over.png", "arrow_over.png", "r_arrow_over.png"});
  return height;
}

int StretchSubitemImage(const std::string& folder) {
  const std::string file = folder + "subitem.png";
  const Picture source = LoadPicture(file);
  CheckPictureSize(source.width(), 400, file, "stretched sub-item picture");
  // With the usual rounding mode halves go to the even number: 45 rows give 22, 47 give 24.
  const int half = static_cast<int>(std::lrint(source.height() / 2.0));
  Picture stretched = NewRgbaPng(source.width(), 400);
  if (source.hasAlpha()) {
    // With 60 source rows half is 30: rows 0 to 29 are copied, 30 to 199 repeat row 29, 200 to 229
    // take rows 30 to 59, and the rest repeat row 59.
    for (int row = 0; row < stretched.height(); ++row) {
      int from;
      if (row < half)
        from = row;
      else if (row <= 199)
        from = half - 1;
      else if (row < half + 200)
        from = half + (row - 200);
      else
        from = 2 * half - 1;
      if (from >= 0 && from < source.height()) std::copy_n(source.row(from), source.width(), stretched.row(row));
    }
  }
  SavePicture(stretched, file, PictureFormat::kPng);
  return half;
}

}  // namespace vlm
