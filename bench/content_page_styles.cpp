// Page-own text styles at build scale: a "cfonts.ini" of 2,500 page sections
// of four styles each. The site sheet loads once; per page the sheet is
// copied, the page's styles loaded and a 200-run document re-mapped.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "content/core/styles/page_text_styles.h"
#include "document/core/document.h"
#include "document/core/profile_text.h"
#include "document/core/style_ini.h"

namespace {

using vlm::richdoc::StyleSheet;
using vlm::richdoc::TextStyle;

constexpr int kPages = 2500;
constexpr int kStylesPerPage = 4;
constexpr int kRuns = 200;

std::string WriteCfonts(const std::string& folder) {
  const std::string file = folder + "cfonts.ini";
  vlm::richdoc::ProfileText profile;
  StyleSheet sheet;
  sheet.textStyles.resize(48 + kStylesPerPage);
  std::vector<int> numbers;
  for (int i = 0; i < kStylesPerPage; ++i) {
    TextStyle& style = sheet.textStyles[48 + i];
    style.standard = false;
    style.styleName = "own" + std::to_string(i);
    style.height = 12 + i;
    numbers.push_back(48 + i);
  }
  for (int page = 1; page <= kPages; ++page)
    vlm::richdoc::WriteTextStylesAt(profile, std::to_string(page), sheet, numbers);
  vlm::richdoc::SaveProfile(file, profile);
  return file;
}

// Each run carries both a style number from 48 to 51 and the matching name "own0" to "own3", the
// same pairs that WriteCfonts stores.
vlm::richdoc::Document PageDocument() {
  vlm::richdoc::Document document;
  std::vector<vlm::richdoc::Item> items;
  for (int i = 0; i < kRuns; ++i) {
    vlm::richdoc::Item run = vlm::richdoc::TextItem("word ", 48 + i % kStylesPerPage);
    run.styleName = "own" + std::to_string(i % kStylesPerPage);
    items.push_back(run);
  }
  document.Splice(0, 0, items);
  return document;
}

}  // namespace

int main() {
  // The process id keeps two runs at the same time apart. The empty last part gives the path a
  // trailing separator, which WriteCfonts needs because it appends the file name directly.
  const std::string folder =
      std::filesystem::temp_directory_path() / ("vlm_page_styles_" + std::to_string(getpid())) / "";
  std::filesystem::create_directories(folder);
  const std::string cfonts = WriteCfonts(folder);
  StyleSheet site;
  // The pages were stored against 48 site styles, so the run numbers 48 and 49 now fall on site
  // styles and have to be mapped anew.
  site.textStyles.resize(50);  // two site styles added since the pages were stored

  const auto start = std::chrono::steady_clock::now();
  // Opened once inside the timed span, so its cost is spread over the 2,500 pages.
  const vlm::PageStylesFile profile(cfonts);
  int remapped = 0;
  for (int page = 1; page <= kPages; ++page) {
    // A fresh copy for each page keeps one page's styles out of the next page's sheet.
    StyleSheet sheet = site;
    if (vlm::LoadPageTextStyles(sheet, profile, page, true) > 0) {
      // Building the 200 runs is timed too, so the figure per page is more than loading and
      // mapping.
      vlm::richdoc::Document document = PageDocument();
      remapped += vlm::RemapPageTextStyles(document, sheet);
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("pages %d, remapped %d\n", kPages, remapped);
  std::printf("per page: %.3f ms (target < 1 ms)\n", seconds * 1000 / kPages);
  std::printf("peak RSS: %.1f MB\n", usage.ru_maxrss / 1024.0);
  std::filesystem::remove_all(folder);
  return 0;
}
