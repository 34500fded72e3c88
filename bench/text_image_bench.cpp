// Text images at scale: 500 template buttons (GIF, anti-aliased, with a
// shadow, two states) and 50 titles with slogan and shadow layers, then the
// same buttons again with nothing changed, which must rewrite no file.
// Reports images per second and the process's peak memory.
//
//   text_image_bench [BUTTONS] [TITLES]
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/text_images/button_images.h"
#include "imaging/core/text_images/title_images.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Main writes this between the [MENUBUTTON] and [END] lines of site.ini, and Buttons asks for the
// block by that name. The two image paths match the GIFs main saves under the template's images
// folder, and the height of 24 matches the bitmap Ground makes.
constexpr const char* kButtonBlock =
    "FONTNAME DejaVu Sans\r\nFONTSIZE 10\r\nFONTCOLOR 16777215\r\nBACKIMAGEPATH button.gif\r\nIMAGEHEIGHT 24\r\n"
    "RECTTOP 0\r\nRECTBOTTOM 24\r\nRECTLEFT 6\r\nANTIAL TRUE\r\nSHADOWI TRUE\r\nSHADOWEXTENTI 2\r\nSHADOWEXTENTII 1\r\n"
    "DUALSTATEBUTTONS TRUE\r\nDUALSTATEBUTTONSIMAGEPATH button_over.gif\r\nDUALSTATEFONTCOLOR 255\r\n";

// Linux gives ru_maxrss in kilobytes, so dividing by 1024 yields megabytes. It is a high-water
// mark for the whole process: the one call at the end of main covers buttons and titles together.
double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

vlm::Picture Ground(QRgb colour) {
  vlm::Picture picture = vlm::NewBitmap(40, 24);
  picture.image.fill(colour);
  return picture;
}

// Returns wall-clock seconds for the whole loop. Text and output name depend on nothing but i, so
// a second call with the same folders and count repeats the same requests, which the unchanged
// pass in main builds on.
double Buttons(const fs::path& tpl, const fs::path& out, int count) {
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i) {
    vlm::ButtonImageRequest request{.text = "Menu item " + std::to_string(i),
                                    .templateFolder = tpl.string() + "/",
                                    .outputBase = (out / ("button" + std::to_string(i))).string(),
                                    .blockName = "MENUBUTTON"};
    vlm::MakeTemplateButtonImage(request);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

fs::file_time_type NewestTime(const fs::path& folder) {
  fs::file_time_type newest{};
  for (const auto& entry : fs::directory_iterator(folder)) newest = std::max(newest, entry.last_write_time());
  return newest;
}

}  // namespace

int main(int argc, char** argv) {
  // atoi turns text that is not a number into 0, and a count of 0 or less skips the loop it
  // controls.
  const int buttons = argc > 1 ? std::atoi(argv[1]) : 500;
  const int titles = argc > 2 ? std::atoi(argv[2]) : 50;
  // The process id keeps the folders of parallel runs apart, so the remove_all at the end deletes
  // this run's files and not another's.
  const fs::path root = fs::temp_directory_path() / ("text_image_bench_" + std::to_string(::getpid()));
  const fs::path tpl = root / "template", out = root / "out", project = root / "project";
  // The folders must exist before the writes below, because an ofstream creates a file but not its
  // parent folder.
  fs::create_directories(out);
  fs::create_directories(tpl / "images");
  fs::create_directories(project / "tempimages");
  // The temporary stream closes at the end of this statement, so site.ini is complete on disk
  // before Buttons needs it.
  std::ofstream(tpl / "site.ini", std::ios::binary) << "[MENUBUTTON]\r\n" << kButtonBlock << "[END]\r\n";
  vlm::SavePicture(Ground(qRgb(30, 60, 120)), (tpl / "images/button.gif").string(), vlm::PictureFormat::kGif);
  vlm::SavePicture(Ground(qRgb(120, 30, 30)), (tpl / "images/button_over.gif").string(), vlm::PictureFormat::kGif);

  const double first = Buttons(tpl, out, buttons);
  // Counts files, not requests: if each button leaves two state images, 500 buttons count as 1000
  // images in the rate. The count has to come before the titles, which are written to the same
  // folder.
  const auto written = std::distance(fs::directory_iterator(out), fs::directory_iterator());
  std::printf("buttons: %d (%ld files) in %.2f s, %.1f images/s\n", buttons, static_cast<long>(written), first,
              written / first);

  const auto before = NewestTime(out);
  const double again = Buttons(tpl, out, buttons);
  const bool untouched = NewestTime(out) == before;
  std::printf("unchanged buttons again: %.2f s, %s\n", again, untouched ? "no file rewritten" : "FILES REWRITTEN");

  const auto start = Clock::now();
  for (int i = 0; i < titles; ++i) {
    const std::string settings =
        "FONTNAME DejaVu Sans\r\nFONTSIZE 24\r\nFONTCOLOR 8388608\r\nBACKIMAGEPATH title.png\r\nIMAGEWIDTH 400\r\n"
        "IMAGEHEIGHT 60\r\nRECTLEFT 5\r\nRECTTOP 5\r\nRECTRIGHT 395\r\nRECTBOTTOM 45\r\nAUTOWIDTH FALSE\r\n"
        "SHADOWI TRUE\r\nSHADOWEXTENTI 2\r\nSHADOWEXTENTII 2\r\n";
    // Both text layers share one settings text, and every title reuses the same work file path, so
    // these requests depend on running one after another. Number, output file and site name change
    // with i.
    vlm::TitleImageRequest request{.projectFolder = project.string() + "/",
                                   .templateFolder = tpl.string() + "/",
                                   .number = i,
                                   .outputFile = (out / ("title" + std::to_string(i) + ".png")).string(),
                                   .settings = settings,
                                   .settings2 = settings,
                                   .workFile = (project / "tempimages/work.gif").string(),
                                   .text = "Site name " + std::to_string(i),
                                   .text2 = "A slogan"};
    vlm::MakeTitleImage(request);
  }
  const double titleSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("titles: %d in %.2f s, %.1f titles/s\n", titles, titleSeconds, titles / titleSeconds);
  std::printf("peak memory: %.1f MB\n", PeakMb());
  fs::remove_all(root);
  return untouched ? 0 : 1;
}
