// The per-page pipeline with the real content export: RenderPageCore on a
// 50 KB page and a 1 MB page (stored size) dense with macros, tables and
// headings. Prints the milliseconds per page (p50 and p95 of the runs) and
// the peak memory.
//
//   page_pipeline_bench [RUNS]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/core/document.h"
#include "document/core/vdoc.h"
#include "foundation/core/files/paths/program_folder.h"
#include "generation/core/pipeline/page_pipeline.h"
#include "platform/dataset/dataset.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/table/tdm.h"

namespace {

namespace fs = std::filesystem;
using namespace vlm::richdoc;

// One block of what a busy page holds: a heading, paragraphs with record
// and conditional macros, and a small table.
void AppendBlock(Document& doc, const SharedStyleSheet& styles, int n) {
  // The block number picks the styles, so neighbouring blocks differ: block 7 has a heading in
  // text style 41 and a paragraph in text style 7 and paragraph style 1. The highest numbers used
  // are 45 and 2, which must stay below the style counts that StoredPage sets.
  const std::string id = std::to_string(n);
  doc.Append(TextItem("Section " + id, 40 + n % 6, 0));
  doc.Append(
      TextItem("Page %W_MENUNAME% of %W_CATEGORY%, %IF(a = a,shown,hidden)% and %DATE(yyyy)%: "
               "ordinary text with <markup> & entities, long enough to look like a real paragraph " +
                   id + ".",
               n % 8, n % 3));
  // The table is built on the page's own style sheet and filled before it is moved into the
  // document; the local item must not be used after that.
  Item table = TableItem(2, 3, styles);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      table.table->cell(r, c).document->Append(TextItem("Cell " + id + "." + std::to_string(r * 3 + c), 1));
  doc.Append(std::move(table));
}

// Saves the whole document after every 50 blocks until it is large enough, since a save per block
// would write the growing page far more often. The result is therefore at least the wanted size
// and may exceed it by up to one batch.
std::string StoredPage(size_t bytes) {
  auto styles = std::make_shared<StyleSheet>();
  styles->textStyles.resize(48);
  styles->paraStyles.resize(4);
  Document doc(styles);
  for (int n = 0;; n += 50) {
    for (int i = 0; i < 50; ++i) AppendBlock(doc, styles, n + i);
    std::string stored = SaveVdoc(doc);
    if (stored.size() >= bytes) return stored;
  }
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(p * values.size()))];
}

}  // namespace

int main(int argc, char** argv) {
  // RUNS must be at least 1, because Percentile needs a value.
  const int runs = argc > 1 ? std::atoi(argv[1]) : 50;
  const fs::path root = fs::temp_directory_path() / ("page_pipeline_bench_" + std::to_string(getpid()));
  fs::create_directories(root / "app/data");
  setenv("VELLOMAR_HOME", (root / "app").c_str(), 1);
  vlm::ResetProgramFolder();
  // The macro is a string literal joined directly to the folder name, so it has to end with its
  // own slash.
  fs::copy(VLM_GENERATION_FIXTURES "site-2lang", root / "app/data/Site", fs::copy_options::recursive);
  // The ini object and the data module are locals registered through global pointers; they must
  // live until the teardown at the end of main unregisters them.
  vlm::TVLMIni app((root / "app/data/vlm.ini").string());
  vlm::SetVlmIni(&app);
  vlm::Tdm data;
  vlm::setDm(&data);
  vlm::SetAppState(vlm::kNoProjectBound);
  if (vlm::OpenProject((root / "app/data/").string(), "Site", false, false) != 127) {
    std::fprintf(stderr, "the fixture project did not open\n");
    return 1;
  }
  vlm::Dataset& pages = vlm::dm().tabWeb;
  // Record 25 stays current for both sizes, so the 1 MB page replaces the 50 KB page in the same
  // record.
  pages.Locate("W_ID", vlm::Value(25));

  for (size_t size : {size_t{50} * 1024, size_t{1024} * 1024}) {
    pages.Edit();
    pages.FieldByName("W_PAGE").SetString(StoredPage(size));
    pages.Post();
    std::vector<double> ms;
    size_t html = 0;
    for (int i = 0; i < runs; ++i) {
      const auto start = std::chrono::steady_clock::now();
      // The returned page is a temporary that is freed at the end of this statement, so both
      // making and freeing it fall inside the measured time.
      html = vlm::RenderPageCore(pages, vlm::dm().tabWeb_clone, vlm::Project()->folder + "web/documents/my_page.html",
                                 false, false)
                 .size();
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%4zu KB stored, %6zu KB page: p50 %8.2f ms  p95 %8.2f ms  (%d runs)\n", size / 1024, html / 1024,
                Percentile(ms, 0.5), Percentile(ms, 0.95), runs);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak RSS %ld MB\n", usage.ru_maxrss / 1024);
  // The project is freed while the data module and ini are still registered; then the pointers are
  // cleared before the locals behind them are destroyed.
  vlm::FreeProject();
  vlm::setDm(nullptr);
  vlm::SetVlmIni(nullptr);
  fs::remove_all(root);
  return 0;
}
