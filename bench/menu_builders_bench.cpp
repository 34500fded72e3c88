// The template menu builders on one language of 2,500 pages in 100 menus,
// every fifth page a sub-page: the time of one Build per menu type (1; 2
// plain, arty and space-saving, which writes 100 menu pages; 4; 7), medians
// of 5 runs, and the peak memory.
//
//   menu_builders_bench [PAGES [MENUS]]
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "generation/core/menus/combined_menus.h"
#include "generation/core/menus/dropdown_menu.h"
#include "generation/core/menus/split_menus.h"
#include "generation/tests/menu_rows.h"
#include "platform/dataset/dataset.h"
#include "site/core/settings/web_ini.h"

namespace {

namespace fs = std::filesystem;

// Pages in Menus menus, every fifth page (not a menu's first) a sub-page.
void OpenTable(vlm::Dataset& table, int pages, int menus) {
  // Builds the rows in menu order, so the pages of a menu stand together in the table.
  std::vector<vlm::testing::MenuRow> rows;
  // Whole division: 2500 / 100 gives 25 pages a menu. MENUS must lie between 1 and PAGES, because
  // perMenu is a divisor below; a remainder spills into further menus.
  const int perMenu = pages / menus;
  for (int page = 0; page < pages; ++page) {
    // With 25 pages a menu, page 52 gets the id 152 and falls into "Menu 2".
    rows.emplace_back(100 + page, "Menu " + std::to_string(page / perMenu), "Page " + std::to_string(page));
    // Pages 4, 9, 14 and so on become level 1. The first test matters when a menu starts on such a
    // page: with 24 pages a menu, page 24 opens Menu 1 and stays at level 0.
    rows.back().Level(page % perMenu != 0 && page % 5 == 4 ? 1 : 0).Title("Tip " + std::to_string(page));
  }
  vlm::testing::OpenMenuRows(table, rows);
}

}  // namespace

int main(int argc, char** argv) {
  const int pages = argc > 1 ? std::atoi(argv[1]) : 2500;
  const int menus = argc > 2 ? std::atoi(argv[2]) : 100;
  // The process id keeps the folders of two benches running at once apart.
  const fs::path root = fs::temp_directory_path() / ("menu_builders_bench_" + std::to_string(getpid()));
  const std::string project = (root / "project").string() + "/";
  fs::create_directories(root / "app" / "data");
  fs::create_directories(project);
  // The variable is set before the reset, so a lookup after it finds the bench's own folder.
  setenv("VELLOMAR_HOME", (root / "app").c_str(), 1);
  vlm::ResetProgramFolder();
  // The temporary stream closes at the end of this statement, so web.ini is complete on disk
  // before TWebIni is constructed on the project.
  std::ofstream(project + "web.ini") << "SITELANGUAGES=English|\r\n";
  vlm::TWebIni settings(project, false, "project");
  settings.SUBSUBINMENU = true;
  vlm::Dataset table;
  OpenTable(table, pages, menus);
  const std::string menuFolder = project + "tempmenus/English/";
  const std::string fixtures = VLM_MENU_FIXTURES;

  // Swaps the project's template. The old folder goes first because fs::copy fails on files that
  // already exist, and the ini cache is cleared because other files now lie under the same paths.
  auto useTemplate = [&](const char* type) {
    fs::remove_all(project + "template");
    fs::copy(fixtures + type, project + "template", fs::copy_options::recursive);
    vlm::ClearSiteIniCache();
  };
  auto report = [](const char* name, const std::function<void()>& build) {
    std::printf("%-28s %8.1f ms\n", name, vlm::bench::MedianSeconds(build) * 1000.0);
  };
  // Output strings shared by the builds; main never reads them, only the times are reported.
  std::string menu, split, categories;

  useTemplate("type1");
  report("type 1 split", [&] {
    // Rewinds the table inside the timed work, so each repetition starts at the first record
    // wherever the last build left the cursor. The builder is also constructed anew each time, and
    // that cost is measured too.
    table.First();
    vlm::TSplitTemplateMenu(settings, false, table, project).Build("English", menuFolder + "LEVEL1MENU", menu, split);
  });
  useTemplate("type7");
  report("type 7 split areas", [&] {
    table.First();
    vlm::TSplitTwoTemplateMenu(settings, false, table, project)
        .Build("English", menuFolder + "LEVEL1MENU", menu, categories, split);
  });
  useTemplate("type2");
  report("type 2 combined", [&] {
    table.First();
    vlm::TCombineTemplateMenu(settings, false, table, project).Build("English", menu);
  });
  // Runs on the type2 template that the report above installed.
  report("type 2 space-saving", [&] {
    table.First();
    vlm::TCombineSpaceSavingTemplateMenu(settings, false, table, project)
        .Build("English", project + "template/LEVEL1MENU", menuFolder + "LEVEL1MENU", menu);
  });
  useTemplate("type2art");
  report("type 2 arty", [&] {
    table.First();
    vlm::TCombineSpaceSavingArtyTemplateMenu(settings, false, table, project).Build("English", "", "", menu);
  });
  useTemplate("type4");
  report("type 4 drop-down", [&] {
    table.First();
    vlm::TDropDownTemplateMenu(settings, false, table, project).Build("English", menu);
  });

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes. It is the high-water mark of the whole process, so it
  // covers all the builds together and not a single type.
  std::printf("peak RSS: %.1f MB\n", usage.ru_maxrss / 1024.0);
  fs::remove_all(root);
  return 0;
}
