// The build writes every page through SaveTextFileIfChanged and asks the
// template for many blocks per page: an unchanged site must cost little.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/core/settings/site_ini.h"
#include "foundation/core/files/writing/text_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPages = 2500;

// A fresh folder under the system's temporary folder, removed at the end.
class BenchFolder {
 public:
  // mkdtemp creates the folder and writes its unique name over the six X's in place, so the
  // pattern has to be a writable string. The slash is added so that callers can append names
  // directly.
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "vlmbench-XXXXXX").string();
    path_ = std::string(mkdtemp(pattern.data())) + "/";
  }
  ~BenchFolder() { fs::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// About 40 KB of page markup with a date meta tag that changes on every build.
std::string Page(int number, const std::string& date) {
  std::string page = "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta name=\"date\" content=\"" + date +
                     "\">\r\n<title>Page " + std::to_string(number) + "</title>\r\n</head>\r\n<body>\r\n";
  const std::string paragraph =
      "<p class=\"rvps1\"><span class=\"rvts2\">Lorem ipsum dolor sit amet, consectetur adipiscing elit, "
      "sed do eiusmod tempor incididunt ut labore.</span></p>\r\n";
  while (page.size() < 40'000) page += paragraph;
  return page + "</body>\r\n</html>\r\n";
}

// The files are saved with one date and then offered with another, so old and new text differ only
// in the date tag. That is the case of a site built again with nothing else changed.
void BM_SaveTextFileIfChangedUnchangedSite(benchmark::State& state) {
  BenchFolder folder;
  std::vector<std::string> names, pages;
  for (int i = 0; i < kPages; ++i) {
    names.push_back(folder.path() + "web/page" + std::to_string(i) + ".html");
    vlm::SaveTextFile(names.back(), Page(i, "2024-01-01T00:00:00"));
    // Built ahead of the timed loop, so making 2,500 pages of 40 KB is not counted.
    pages.push_back(Page(i, "2025-06-30T12:00:00"));
  }
  for (auto _ : state) {
    for (int i = 0; i < kPages; ++i) benchmark::DoNotOptimize(vlm::SaveTextFileIfChanged(names[i], pages[i], true));
  }
  state.SetItemsProcessed(state.iterations() * kPages);
  // The rate flag divides the count by the time and the invert flag turns that over, giving
  // seconds per page: 2,500 pages in 0.5 s shows as 0.0002 s.
  state.counters["per_page"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPages,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SaveTextFileIfChangedUnchangedSite)->Unit(benchmark::kMillisecond);

void BM_GetSiteIniSectionWarm(benchmark::State& state) {
  BenchFolder folder;
  std::string site;
  for (int i = 0; i < 400; ++i)
    site += "[BLOCK" + std::to_string(i) + "]\r\n<script>var x" + std::to_string(i) + " = 1;</script>\r\n[END]\r\n";
  // SLIDESHOW holds a reference to SLIDES2, a section that only the shared file below has.
  vlm::SaveTextFile(folder.path() + "project/template/site.ini", site + "[SLIDESHOW]USEMAINSITE.INI[SLIDES2][END]\r\n");
  vlm::SaveTextFile(folder.path() + "project/site.ini", "[META]\r\n<meta name=\"x\">\r\n[END]\r\n");
  vlm::SaveTextFile(folder.path() + "app/webtemplates/___shared/site.ini", site + "[SLIDES2]shared[END]\r\n");
  const std::string project = folder.path() + "project/", templ = project + "template/", app = folder.path() + "app/";
  // The keys cover different places: META is in the project's own file, BLOCK17 is near the start
  // and BLOCK399 at the end of the long list, SLIDESHOW holds the reference, and MISSING is in
  // none of the files. With i % 5 each is asked for 20,000 times in one iteration.
  const std::string keys[] = {"META", "BLOCK17", "BLOCK399", "SLIDESHOW", "MISSING"};
  // Sections cached by earlier work are dropped before the timing. The files are then read inside
  // the loop, a cost spread over 100,000 lookups.
  vlm::ClearSiteIniCache();
  constexpr int kLookups = 100'000;
  for (auto _ : state) {
    for (int i = 0; i < kLookups; ++i)
      benchmark::DoNotOptimize(vlm::GetSiteIniSection(templ, app, keys[i % 5], project, true));
  }
  state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * kLookups,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The folder is deleted when this function returns, so nothing read from it should stay in the
  // cache.
  vlm::ClearSiteIniCache();
}
BENCHMARK(BM_GetSiteIniSectionWarm)->Unit(benchmark::kMillisecond);

}  // namespace
