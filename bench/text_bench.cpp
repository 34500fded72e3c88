// Marker extraction, exact and case-insensitive search on a 1 MB page text, as the
// page generator runs them many times per page.
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"

namespace {

// About 1 MB of markup: a head, then nested <div> blocks of paragraphs with
// mixed-case tags, so both the first-letter scan and the nesting count work.
const std::string& PageText() {
  static const std::string page = [] {
    std::string s =
        "<!DOCTYPE html>\r\n<HTML><head><title>Bench</title></head>\r\n<Body>\r\n"
        "<div id=\"content\">\r\n";
    const std::string block =
        "<div class=\"row\"><P>Lorem ipsum <b>dolor</b> sit amet, consectetur adipiscing elit.</p>\r\n"
        "<div class=\"cell\"><a href=\"page.htm\">Link</a> <img src=\"pic.jpg\" alt=\"\"></div></div>\r\n";
    while (s.size() < 1'000'000) s += block;
    s += "</div>\r\n<!-- footer -->\r\n</BODY></html>\r\n";
    return s;
  }();
  return page;
}

void SetThroughput(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(PageText().size()));
}

void BM_ExtractBetweenWholeBody(benchmark::State& state) {
  const std::string& page = PageText();
  for (auto _ : state) benchmark::DoNotOptimize(vlm::ExtractBetween(page, "<body>", "</body>"));
  SetThroughput(state);
}
BENCHMARK(BM_ExtractBetweenWholeBody);

void BM_ExtractBetweenMissingMarker(benchmark::State& state) {
  const std::string& page = PageText();
  for (auto _ : state) benchmark::DoNotOptimize(vlm::ExtractBetween(page, "<!-- missing -->", "</body>"));
  SetThroughput(state);
}
BENCHMARK(BM_ExtractBetweenMissingMarker);

void BM_ExtractBetweenNearStart(benchmark::State& state) {
  const std::string& page = PageText();
  for (auto _ : state) benchmark::DoNotOptimize(vlm::ExtractBetween(page, "<title>", "</title>"));
}
BENCHMARK(BM_ExtractBetweenNearStart);

void BM_ExtractNestedBetween(benchmark::State& state) {
  const std::string& page = PageText();
  for (auto _ : state)
    benchmark::DoNotOptimize(vlm::ExtractNestedBetween(page, "<div id=\"content\">", "</div>", "<div"));
  SetThroughput(state);
}
BENCHMARK(BM_ExtractNestedBetween);

void BM_PosTextAtEnd(benchmark::State& state) {
  const std::string& page = PageText();
  for (auto _ : state) benchmark::DoNotOptimize(vlm::PosText("<!-- FOOTER -->", page));
  SetThroughput(state);
}
BENCHMARK(BM_PosTextAtEnd);

void BM_PosTextMissing(benchmark::State& state) {
  const std::string& page = PageText();
  for (auto _ : state) benchmark::DoNotOptimize(vlm::PosText("</table>", page));
  SetThroughput(state);
}
BENCHMARK(BM_PosTextMissing);

// A folder link marker begins with a quote, as many of the page passes'
// markers do; markup holds a quote every few bytes. Arg 0: the standard
// library's search, Arg 1: FindText.
void BM_FindQuoteLedMarkerMissing(benchmark::State& state) {
  const std::string& page = PageText();
  const bool ours = state.range(0) == 1;
  for (auto _ : state)
    benchmark::DoNotOptimize(ours ? vlm::FindText(page, "\"en/") : std::string_view(page).find("\"en/"));
  SetThroughput(state);
}
BENCHMARK(BM_FindQuoteLedMarkerMissing)->Arg(0)->Arg(1);

}  // namespace
