// The image factory's work path without its window on a 4000 x 3000 JPEG:
// open, fit into 1000 x 1000, two effects (contrast, greyscale) and the JPEG
// result, each step timed on its own (median of runs), and the peak memory.
//
//   image_factory_bench [RUNS]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "bench_timing.h"
#include "imaging/core/factory/factory_output.h"
#include "imaging/core/factory/factory_work.h"
#include "imaging/core/pictures/picture_file.h"

namespace {

namespace fs = std::filesystem;

void Report(const char* step, double seconds) { std::printf("%-28s %8.1f ms\n", step, seconds * 1000); }

}  // namespace

int main(int argc, char** argv) {
  // atoi turns text that is no number into 0, and the clamp turns that and negative counts into
  // one run, so there is at least one time to take a median of.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const fs::path folder = fs::temp_directory_path() / "vlm_image_factory_bench";
  // The folder name is fixed, so leftovers of a run that broke off are cleared here; let only one
  // copy of the bench run at a time.
  fs::remove_all(folder);
  fs::create_directories(folder / "tempimages");
  const std::string source = (folder / "photo.jpg").string();
  const std::string temp = (folder / "tempimages").string() + "/";
  {
    // The block ends the life of this bitmap before the timing starts.
    vlm::Picture photo = vlm::NewBitmap(4000, 3000);
    for (int y = 0; y < photo.height(); ++y) {
      QRgb* row = photo.row(y);
      // Smooth ramps that differ per channel: x = 300, y = 10 gives red 44, green 10 and blue 310
      // % 256 = 54.
      for (int x = 0; x < photo.width(); ++x) row[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    vlm::SavePicture(photo, source, vlm::PictureFormat::kJpeg, 90);
  }

  vlm::FactoryWork work(temp);
  work.state.outputKind = vlm::kFactoryJpeg;
  // The fixed seed gives the effects the same random sequence each time the program is started.
  std::mt19937 random(1);
  Report("open (load, 24 bits)", vlm::bench::MedianSeconds([&] { work.Open(source); }, runs));
  work.boxWidth = work.boxHeight = 1000;
  // The steps share one work object and nothing reopens the source between repetitions, so a call
  // starts from what the call before left in it. The box sides have to be set first.
  Report("fit into 1000 x 1000", vlm::bench::MedianSeconds([&] { work.FitToBox(); }, runs));
  Report("contrast", vlm::bench::MedianSeconds([&] { work.ApplyEffect(0, 10, random); }, runs));
  Report("greyscale", vlm::bench::MedianSeconds([&] { work.ApplyEffect(11, 10, random); }, runs));
  work.state.page = 2;
  Report("finish (JPEG result)", vlm::bench::MedianSeconds([&] { work.Finish(false, false); }, runs));
  // Open comes first in each repetition here, so the whole path starts from the source file each
  // time, unlike the single steps above.
  Report("whole path", vlm::bench::MedianSeconds(
                           [&] {
                             work.Open(source);
                             work.FitToBox();
                             work.ApplyEffect(0, 10, random);
                             work.ApplyEffect(11, 10, random);
                             work.Finish(false, false);
                           },
                           runs));
  // This has to come before the folder is removed, and file_size throws if Finish left no result
  // file.
  std::printf("result %s, %lld bytes; peak memory %.0f MB\n", work.OutputFile().c_str(),
              static_cast<long long>(fs::file_size(work.OutputFile())), vlm::bench::PeakMemoryMb());
  fs::remove_all(folder);
  return 0;
}
