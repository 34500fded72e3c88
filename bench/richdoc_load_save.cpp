// Loading and saving a large page document: a generated 1 MB document of
// 2,000 items with tables nested three deep. Prints the median of 20 runs of
// each and the peak memory of the process.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "document/core/vdoc.h"

using namespace vlm::richdoc;

namespace {

Item NestedTable(int depth, const SharedStyleSheet& styles) {
  Item item = TableItem(2, 2, styles);
  item.tag = "%type=div&id=block" + std::to_string(depth) + "&";
  Table& t = *item.table;
  t.cellPadding = 4;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) {
      Document& cell = *t.cell(r, c).document;
      cell.Append(TextItem("Cell text at depth " + std::to_string(depth) + " with a little more to say.", 1));
      if (depth < 3 && r == 0 && c == 0) cell.Append(NestedTable(depth + 1, styles));
    }
  return item;
}

Document LargeDocument() {
  auto styles = std::make_shared<StyleSheet>();
  styles->textStyles.resize(48);
  styles->paraStyles.resize(30);
  Document doc(styles);
  const std::string words =
      "Grüße from the page generator: a paragraph of ordinary text & some <markup> characters that need escaping, "
      "long enough to look like real content on a real page of a real site. ";
  for (int i = 0; doc.count() < 2000; ++i) {
    if (i % 40 == 39) {
      doc.Append(NestedTable(1, styles));
    } else if (i % 10 == 5) {
      Item picture = PictureItem("photo" + std::to_string(i) + ".jpg|Caption " + std::to_string(i) + "|");
      picture.tag = "&id=p" + std::to_string(i) + "&";
      picture.width = 320;
      picture.height = 240;
      doc.Append(picture);
    } else {
      Item& text = doc.Append(TextItem(words + words + words, i % 48, i % 30, i % 3 != 0));
      if (i % 7 == 0) text.tag = "page" + std::to_string(i) + ".html";
    }
  }
  return doc;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  const Document source = LargeDocument();
  const std::string bytes = SaveVdoc(source);
  std::vector<double> loadMs, saveMs;
  for (int run = 0; run < 20; ++run) {
    Document loaded;
    auto start = std::chrono::steady_clock::now();
    const VdocResult result = LoadVdoc(bytes, loaded, "bench.vdoc");
    auto middle = std::chrono::steady_clock::now();
    const std::string again = SaveVdoc(loaded);
    auto end = std::chrono::steady_clock::now();
    if (!result.ok || again != bytes) {
      std::fprintf(stderr, "round trip failed: %s\n", result.message.c_str());
      return 1;
    }
    loadMs.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
    saveMs.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("document: %zu bytes, %d top-level items\n", bytes.size(), source.count());
  std::printf("load: median %.2f ms of 20 runs\n", Median(loadMs));
  std::printf("save: median %.2f ms of 20 runs\n", Median(saveMs));
  std::printf("peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
