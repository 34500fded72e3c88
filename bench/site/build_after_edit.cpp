// vlm_build_after_edit --size NAME [--edits N] PROJECT_FOLDER
// The program's own Build after one page edit, in-process with the page
// table in memory, as the window's Build command runs it. The project (the
// synthetic site of that size, as vlm_site_gen writes it) is opened and
// fully built once, untimed; then N times one page of the first language
// gets new text through the table, as the editor posts it, and Build runs;
// the table's files, which Build writes while it composes, are waited for
// (untimed) before the next edit.
// Prints each Build's milliseconds, then the median as
// "build_after_edit_ms=...". Exit 1 when a build is refused, 2 on a usage
// or open error.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "bench/site/site_model.h"
#include "bench/site/vellomar_site.h"
#include "platform/dataset/dataset.h"
#include "site/core/operations/web_module.h"
#include "site/core/project/project.h"
#include "site/core/table/tdm.h"
#include "tools/common/headless_build.h"
#include "tools/common/project_run.h"

namespace {

using vlm::bench::SiteSize;

// What the page editor leaves in the table when the user saves a page.
bool PostEdit(const vlm::bench::ChangedPage& page) {
  vlm::Dataset& pages = vlm::dm().tabWeb;
  if (!pages.Locate("W_ID", vlm::Value(page.id))) return false;
  pages.Edit();
  pages.FieldByName("W_PAGE").SetString(page.text);
  pages.FieldByName("W_CHANGED").SetBoolean(true);
  pages.Post();
  return true;
}

int Run(const SiteSize& size, int edits) {
  vlm::TWeb_Module& module = *vlm::Project()->webModule;
  if (!module.PrepareProject({})) {
    std::cerr << "vlm_build_after_edit: the full build was refused or cancelled\n";
    return 1;
  }
  std::vector<double> times;
  for (int edit = 0; edit < edits; ++edit) {
    // A different page each time, around the middle of the language.
    const int number = size.pagesPerLanguage / 2 + edit;
    if (!PostEdit(vlm::bench::ChangedVellomarPage(size, number, edit + 1))) {
      std::cerr << "vlm_build_after_edit: page " << number << " is not in the table\n";
      return 1;
    }
    const auto started = std::chrono::steady_clock::now();
    const bool built = module.BuildSite({});
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    // Build writes the table's files while it composes and may return
    // before they are done; a user's next edit takes longer than that, so
    // the next Build does not find the save still under way.
    vlm::dm().FinishTableSave();
    const std::chrono::duration<double, std::milli> saved = std::chrono::steady_clock::now() - started;
    std::printf("edit %d (page %d): %.1f ms (table files written after %.1f ms)\n", edit + 1, number, took.count(),
                saved.count());
    if (!built) {
      std::cerr << "vlm_build_after_edit: Build was refused or cancelled\n";
      return 1;
    }
    times.push_back(took.count());
  }
  std::sort(times.begin(), times.end());
  std::printf("build_after_edit_ms=%.1f\n", times[(times.size() - 1) / 2]);
  return 0;
}

int Usage() {
  std::fprintf(stderr, "usage: vlm_build_after_edit --size small|medium|large [--edits N] PROJECT_FOLDER\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  SiteSize size;
  int edits = 5;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--size" && i + 1 < argc && vlm::bench::FindSiteSize(argv[i + 1], size))
      ++i;
    else if (arg == "--edits" && i + 1 < argc && (edits = std::atoi(argv[i + 1])) > 0)
      ++i;
    else if (folder.empty() && !arg.starts_with("--"))
      folder = arg;
    else
      return Usage();
  }
  if (folder.empty() || size.name.empty()) return Usage();
  const vlm::tools::HeadlessBuildPorts ports;
  return vlm::tools::RunOnProject("vlm_build_after_edit", folder, [&] { return Run(size, edits); });
}
