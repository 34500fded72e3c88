/*
 * Judges a requested size before a picture is made from it. One function words the problem and the
 * other throws it, so both apply the same limits.
 */
#include "imaging/core/pictures/picture_limits.h"

#include "imaging/core/pictures/picture_error.h"

namespace vlm {

std::string PictureSizeProblem(std::int64_t width, std::int64_t height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
  // Checked first because the area test relies on it. 16384 x 4096 is exactly 2^26 and passes both
  // tests; 16384 x 4097 fails the area test only.
  if (width > kMaxPictureSide || height > kMaxPictureSide)
    return size + " is larger than " + std::to_string(kMaxPictureSide) + " pixels a side";
  // Both sides are at most 2^14 here, so the product cannot overflow.
  if (width > 0 && height > 0 && width * height > kMaxPicturePixels)
    return size + " is more than " + std::to_string(kMaxPicturePixels) + " pixels in all";
  return {};
}

void CheckPictureSize(std::int64_t width, std::int64_t height, const std::string& file, const std::string& what) {
  if (const std::string problem = PictureSizeProblem(width, height); !problem.empty())
    throw PictureError(file, what + " too large: " + problem);
}

}  // namespace vlm
