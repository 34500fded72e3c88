// The page macro pass and the record field macros on pages dense with
// macros and carriers: a 40 KB page, then 0.5 MB and 1 MB. Prints the time
// per page and the 1 MB / 0.5 MB ratio; about 2 means the pass grows
// linearly, about 4 shows a loop that rescans the page per macro.
//
//   page_macros_bench [REPEATS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "generation/core/macros/field_macros.h"
#include "generation/core/macros/page_macros.h"
#include "platform/dataset/dataset.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(const std::function<void()>& work, int repeats) {
  const auto start = Clock::now();
  for (int i = 0; i < repeats; ++i) work();
  return std::chrono::duration<double>(Clock::now() - start).count() / repeats;
}

// One ~1 KB block of the kinds of content the pass rewrites.
std::string Block(int n) {
  const std::string id = std::to_string(n);
  return "<p>Paragraph " + id + " %W_MENUNAME% %IF(a = a,yes,no)% %IF(1 = 2,x,%IF(b = b,y,z)%)% &#44 %DATE(yyyy)%</p>" +
         "<span class=\"<!--icssc" + id + "=color:red;-->\">styled</span>" + "<xstyle type=\"text/css\">.o" + id +
         "{margin:0}$(document).ready(function(){$('.o" + id + "').show()});</xstyle>" + "<zstyle>.z" + id +
         "{padding:0}</zstyle>" + "<a href=\"%MEDIA&type=HTML5AUDIO&src=a" + id + ".mp3&\">audio</a>" +
         "<p>%FORMATDATE(%W_DATE%,dd mmmm yyyy)% %25W_MENUNAME%25 " + std::string(420, 'x') + "</p>\r\n";
}

std::string Page(size_t bytes) {
  std::string body;
  for (int n = 0; body.size() < bytes; ++n) body += Block(n);
  return "<html><head><!--scripts--><!--endscripts--></head><body>" + body + "</body></html>";
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::atoi(argv[1]) : 1;
  vlm::Dataset pages;
  pages.CreateDataSet({vlm::FieldDef("W_MENUNAME"), vlm::FieldDef("W_DATE", vlm::FieldType::DateTime)});
  pages.Append();
  pages.FieldByName("W_MENUNAME").SetString("Team");
  pages.FieldByName("W_DATE").SetDateTime(43531.5);
  pages.Post();
  vlm::PageMacroRequest request;
  request.pageFolder = request.scriptFolder = "news/";

  double pass[3] = {}, fields[3] = {};
  const size_t sizes[3] = {40 * 1024, 512 * 1024, 1024 * 1024};
  for (int i = 0; i < 3; ++i) {
    const std::string page = Page(sizes[i]);
    pass[i] = Seconds([&] { vlm::ExpandPageMacros(page, request); }, repeats);
    fields[i] = Seconds([&] { vlm::ExpandFieldMacros(pages, page); }, repeats);
    std::printf("%8zu KB  ExpandPageMacros %9.4f s  ExpandFieldMacros %9.4f s\n", sizes[i] / 1024, pass[i], fields[i]);
  }
  std::printf("1 MB / 0.5 MB: page pass %.2f, field macros %.2f\n", pass[2] / pass[1], fields[2] / fields[1]);
  return 0;
}
