// Loading and saving a large page document: a generated 1 MB document of
// 2,000 items with tables nested three deep. Prints the median of 20 runs of
// each and the peak memory of the process.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "document/testing/large_document.h"
#include "document/core/vdoc.h"

using namespace vlm::richdoc;
using vlm::richdoc::LargeDocument;

namespace {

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
