// The page object pass on generated pages of 250 KB, 1 MB and 4 MB with a
// heading paragraph (classes rvps6 to rvps29 in turn) or a centred table
// every 500 bytes, in both HTML flavours. Prints the time per call and MB/s
// per size and the 4 MB / 1 MB ratio: about 4 means the pass grows linearly,
// about 16 shows a loop that rescans the page per object.
//
//   page_objects_bench [RUNS]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_timing.h"
#include "generation/core/passes/page_objects.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"

namespace {

// About 500 bytes: filler text, then a heading paragraph or a centred table.
std::string Block(int n, const std::string& paragraph) {
  std::string block = "<" + paragraph + " class=\"rvps0\"><span class=\"rvts1\">" + std::string(330, 'x') +
                      "</span></" + paragraph + ">\r\n";
  if (n % 2 == 0) {
    block += "<" + paragraph + " class=\"rvps" + std::to_string(6 + (n / 2) % 24) +
             "\"><span class=\"rvts40\">Heading " + std::to_string(n) + "</span></" + paragraph + ">\r\n";
  } else {
    block += "<" + paragraph + " class=\"rvps1\"><table border=\"1\" style=\"width:50%\"><tr><td>cell " +
             std::to_string(n) + "</td></tr></table></" + paragraph + ">\r\n";
  }
  return block;
}

std::string Page(size_t bytes, const std::string& paragraph) {
  std::string body;
  for (int n = 0; body.size() < bytes; ++n) body += Block(n, paragraph);
  return "<html><head><!--scripts--><!--endscripts--></head><body>" + body + "</body></html>";
}

void Measure(const char* flavour, const std::string& paragraph, int runs) {
  vlm::projectOutputValues().htmlOutput = flavour;
  vlm::SetHtmlFlavour(vlm::projectValues(), flavour, "");
  const size_t sizes[3] = {250 * 1024, 1024 * 1024, 4 * 1024 * 1024};
  const char* names[3] = {"250 KB", "1 MB", "4 MB"};
  double seconds[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::string page = Page(sizes[i], paragraph);
    seconds[i] = vlm::bench::MedianSeconds([&] { vlm::ConvertPageObjects(page, {}); }, runs);
    std::printf("%-6s %-7s %9.2f ms per call  %8.1f MB/s\n", flavour, names[i], seconds[i] * 1000,
                page.size() / seconds[i] / (1024 * 1024));
  }
  std::printf("%-6s 4 MB / 1 MB time ratio: %.2f\n", flavour, seconds[2] / seconds[1]);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  Measure("XHTML", "p", runs);
  Measure("HTML5", "div", runs);
  return 0;
}
