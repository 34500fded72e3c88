// The placeholder of a Flash object whose 23-byte movie header asks for a
// frame of 16384 x 4096 pixels, as inserting the movie makes it: the header
// read, the picture drawn and written as GIF (median of runs), with its size
// and the peak memory.
//
//   movie_placeholder_bench [RUNS]
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench_timing.h"
#include "editor/core/media/flash_placeholder.h"
#include "editor/core/media/swf_header.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const fs::path folder = fs::temp_directory_path() / "vlm_movie_placeholder_bench";
  fs::remove_all(folder);
  fs::create_directories(folder / "images");
  const std::string images = (folder / "images").string() + "/";

  vlm::editor::TSwfHeaderInfo info;
  vlm::editor::FlashPlaceholder made;
  const double seconds = vlm::bench::MedianSeconds(
      [&] {
        vlm::editor::ReadSwfInfo(VLM_MOVIE_HEADER, info);
        made = vlm::editor::MakeFlashPlaceholder(0, 0, info.Width, info.Height, images, folder.string() + "/");
      },
      runs);
  std::printf("header of %lld bytes, frame %d x %d\n", static_cast<long long>(fs::file_size(VLM_MOVIE_HEADER)),
              info.Width, info.Height);
  std::printf("placeholder %-21s %8.1f ms (drawn %d x %d, %zu bytes)\n", made.fileName.c_str(), seconds * 1000,
              made.graphic.width, made.graphic.height, made.graphic.bytes.size());
  std::printf("peak memory %.0f MB\n", vlm::bench::PeakMemoryMb());
  fs::remove_all(folder);
  return seconds < 1.0 ? 0 : 1;
}
