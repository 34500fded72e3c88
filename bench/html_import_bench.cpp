// Import speed of the HTML importer on a generated 2 MB page (headings,
// styled runs, links, lists, tables with spans) as a file and as clipboard
// data, and the process's peak memory afterwards. Prints the median of 5
// runs of each.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/core/import/clipboard_html.h"
#include "content/core/import/html_importer.h"

#include "bench/bench_timing.h"

namespace {

using vlm::bench::MedianSeconds;

// Adds whole blocks until the page reaches `size`, so it ends up slightly larger. The block number
// goes into headings, links, marks and prices, so no two blocks are the same.
std::string GeneratedPage(std::size_t size) {
  std::string page = "<html><head><title>Price list</title><style>body{color:#333}</style></head><body>\n";
  for (int block = 0; page.size() < size; ++block) {
    const std::string n = std::to_string(block);
    page += "<h2>Section " + n +
            "</h2>\n<p>Plain text with <b>bold</b>, <i>italic <u>underlined</u></i> and "
            "<font face=\"Verdana\" size=\"+1\" color=\"#008000\">sized</font> runs, x<sup>2</sup>, "
            "<a href=\"../page" +
            n + ".html\">a link</a> and <a name=\"m" + n + "\">a mark</a>.</p>\n";
    page += "<ul><li>first &amp; item</li><li>second<ol type=\"i\"><li>nested</li></ol></li></ul>\n";
    page += "<table border=\"1\" cellpadding=\"2\" width=\"100%\"><tr><th colspan=\"2\">Head " + n +
            "</th></tr><tr><td>Cr&egrave;me</td><td align=\"right\">&#8364; " + n + ",50</td></tr></table>\n";
    page += "<blockquote>Quoted text of the section.</blockquote><br><hr>\n";
  }
  return page + "</body></html>\n";
}

// Every call builds a new sheet, document and importer, so each timed run imports into an empty
// document and that setup is part of its time. The sheet gets one default text style and one
// default paragraph style to start from.
int ImportItems(std::string_view text, bool clipboard) {
  auto sheet = std::make_shared<vlm::richdoc::StyleSheet>();
  sheet->textStyles.emplace_back();
  sheet->paraStyles.emplace_back();
  vlm::richdoc::Document document(sheet);
  vlm::TRvHtmlImporter importer;
  importer.SetDocument(&document);
  // Set before the import, because the text is handed over as bytes whose encoding the importer
  // has to know.
  importer.encoding = vlm::HtmlEncoding::Utf8;
  if (clipboard) {
    importer.ImportClipboardHtml(text);
  } else {
    importer.ImportHtml(text);
  }
  return document.count();
}

}  // namespace

int main() {
  const std::string page = GeneratedPage(2'000'000);
  const std::string clip = vlm::ComposeClipboardHtml(page, "https://example.org/shop/list.html");
  int items = 0;
  // The tuples hold pointers, so the two texts of about 2 MB are not copied into the list.
  for (const auto& [what, text, clipboard] : {std::tuple{"import of a 2 MB page", &page, false},
                                              std::tuple{"clipboard import of the same page", &clip, true}}) {
    // Five runs by default. Each one overwrites `items`, so the count printed is that of the last
    // run.
    const double seconds = MedianSeconds([&] { items = ImportItems(*text, clipboard); });
    // The speed is megabytes of input over the median time: 2 MB in 0.1 s gives 20 MB/s.
    std::printf("%-40s %5.1f MB  %8.1f MB/s  %d items\n", what, text->size() / 1e6, text->size() / 1e6 / seconds,
                items);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // The peak covers both imports and the two generated texts, which stay in memory throughout.
  std::printf("peak resident memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
  // `items` now holds the count from the clipboard import, the last to run, and an empty result
  // there makes the program exit with 1.
  return items > 0 ? 0 : 1;
}
