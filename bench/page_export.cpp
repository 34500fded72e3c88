// The page export: a generated 50 KB page, a page with one layout container
// of each kind and the 1 MB benchmark document, each loaded from its stored bytes the way a build loads a page record and
// exported as HTML5. Prints the median of 20 runs of each and the peak memory.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/testing/large_document.h"
#include "bench/bench_timing.h"
#include "content/core/export/export_context.h"
#include "content/core/export/page_document_loader.h"
#include "content/core/export/page_export.h"
#include "document/core/vdoc.h"

using namespace vlm;
using vlm::richdoc::LargeDocument;

namespace {

// A site-like sheet: 48 text styles with links at offsets 4 to 7, a heading
// style and a two-level list.
richdoc::SharedStyleSheet SiteSheet() {
  auto styles = std::make_shared<richdoc::StyleSheet>();
  styles->textStyles.resize(48);
  for (int i = 0; i < 48; ++i) styles->textStyles[static_cast<size_t>(i)].jump = i % 8 >= 4;
  styles->paraStyles.resize(4);
  styles->paraStyles[3].outlineLevel = 2;
  richdoc::ListStyle list;
  list.levels.resize(2);
  styles->listStyles.push_back(list);
  return styles;
}

// Headings, paragraphs with bold runs and links, lists and small tables
// until the stored page reaches 50 KB.
richdoc::Document FiftyKilobytePage() {
  const richdoc::SharedStyleSheet styles = SiteSheet();
  richdoc::Document page(styles);
  for (int i = 0; richdoc::SaveVdoc(page).size() < 50 * 1024; ++i) {
    page.Append(richdoc::TextItem("Section " + std::to_string(i), 9, 3));
    page.Append(richdoc::TextItem("An ordinary paragraph of page text with ", 0));
    page.Append(richdoc::TextItem("bold words", 9, 0, true));
    richdoc::Item& link = page.Append(richdoc::TextItem(" and a link", 12, 0, true));
    link.tag = "page" + std::to_string(i) + ".html";
    for (int level : {0, 1, 1, 0}) {
      richdoc::Item marker(richdoc::ItemKind::ListMarker);
      marker.listLevel = level;
      page.Append(marker);
      page.Append(richdoc::TextItem("List entry at level " + std::to_string(level), 0, 0, true));
    }
    richdoc::Item table = richdoc::TableItem(3, 3, styles);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) table.table->cell(r, c).document->Append(richdoc::TextItem("cell", 0));
    page.Append(std::move(table));
  }
  return page;
}

void Measure(const char* name, const richdoc::Document& source, const std::string& folder) {
  const std::string stored = richdoc::SaveVdoc(source);
  const richdoc::StyleSheet site = *source.styles();
  ExportContext context;
  context.pageUrlById = [](int, bool) { return std::string(); };
  HtmlExportRequest request;
  request.title = name;
  request.externalCss = "../documents/textstyles.css";
  request.options = HtmlSaveOptions(0x4101);
  request.outputFolder = folder;
  size_t htmlBytes = 0;
  const double seconds = bench::MedianSeconds(
      [&] {
        context.BeginPage(ExportPage{});
        PageLoadContext load;
        load.siteSheet = &site;
        richdoc::Document document;
        if (!LoadPageDocument(stored, 1, load, document).ok) std::abort();
        const HtmlExportResult result = ExportPageHtml(document, context, request);
        if (!result.ok) {
          std::fprintf(stderr, "%s: %s\n", name, result.message.c_str());
          std::abort();
        }
        htmlBytes = result.html.size();
      },
      20);
  std::printf("%s: %zu bytes stored, %zu bytes of HTML, load and export median %.2f ms of 20 runs\n", name,
              stored.size(), htmlBytes, seconds * 1000);
}

}  // namespace

int main() {
  char folderTemplate[] = "/tmp/vlm_page_export_XXXXXX";
  const char* folder = mkdtemp(folderTemplate);
  if (!folder) return 1;
  Measure("50 KB page", FiftyKilobytePage(), std::string(folder) + "/");
  richdoc::Document containers(SiteSheet());
  if (!richdoc::LoadVdocFile(VLM_CONTAINERS_PAGE, containers).ok) return 1;
  Measure("layout containers page", containers, std::string(folder) + "/");
  Measure("1 MB document", LargeDocument(), std::string(folder) + "/");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  std::filesystem::remove_all(folder);
  return 0;
}
