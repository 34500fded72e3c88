// The images wizard's Finish without its window: 50 photos of 3000 x 2000
// made into thumbnails and slides for Slideshow II (mode 4), the wait a user
// has after pressing Finish; the median of runs and the peak memory.
//
//   images_wizard_bench [RUNS]
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench_timing.h"
#include "imaging/core/images/images_production.h"
#include "imaging/core/images/resize_settings.h"
#include "imaging/core/pictures/picture_file.h"

namespace {

namespace fs = std::filesystem;

// Also the divisor of the time per photo, so a change here carries through to the report.
constexpr int kPhotos = 50;

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const fs::path folder = fs::temp_directory_path() / "vlm_images_wizard_bench";
  fs::remove_all(folder);
  fs::create_directories(folder / "tempimages");
  vlm::ImagesProductionRequest request;
  request.mode = vlm::kImagesSlideshow2;
  // 120 x 80 has the 3:2 shape of the 3000 x 2000 photos and 800 x 600 does not, so the crop mode
  // meets both a matching and a differing shape.
  request.sizes = {120, 80, 800, 600};
  request.scaleMode = vlm::kScaleAutoCrop;
  request.tempFolder = (folder / "tempimages").string() + "/";
  {
    vlm::Picture photo = vlm::NewBitmap(3000, 2000);
    for (int y = 0; y < photo.height(); ++y) {
      QRgb* row = photo.row(y);
      // The largest product, 2999 * 1999 = 5995001, fits an int; x = 20, y = 30 gives blue 600 %
      // 256 = 88.
      for (int x = 0; x < photo.width(); ++x) row[x] = qRgb(x % 256, y % 256, (x * y) % 256);
    }
    for (int i = 0; i < kPhotos; ++i) {
      const std::string file = (folder / ("photo" + std::to_string(i) + ".jpg")).string();
      vlm::SavePicture(photo, file, vlm::PictureFormat::kJpeg, 90);
      // The second field cycles through 0 to 3, so photo 5 gets 1. All files hold the same pixels
      // under different names.
      request.sources.push_back({file, i % 4, "Photo " + std::to_string(i), ""});
    }
  }
  vlm::TIFIni settings;
  settings.LoadFromText("IF_FRAMEON=FALSE");
  size_t lines = 0;
  const double seconds = vlm::bench::MedianSeconds(
      [&] {
        // Each repetition starts with an empty output folder, so none meets the files of the one
        // before. The clearing counts in the measured time; the source photos lie one level up and
        // survive it.
        fs::remove_all(folder / "tempimages");
        fs::create_directories(folder / "tempimages");
        lines = vlm::ProduceImages(request, settings, nullptr).lines.size();
      },
      runs);
  std::printf("%d photos 3000 x 2000, mode 4: %.2f s (%.0f ms a photo), %zu lines; peak memory %.0f MB\n", kPhotos,
              seconds, seconds * 1000 / kPhotos, lines, vlm::bench::PeakMemoryMb());
  fs::remove_all(folder);
  return 0;
}
