// Reading speed of the HTML importer's readers on generated input: pages of
// 1 MB and 5 MB (tables, references, comments) through the tokenizer in both
// modes, and style texts without blanks through the style-sheet reader. The
// 5 MB rates should match the 1 MB ones: the readers are linear. Prints the
// median of 5 runs of each.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "content/core/import/html_parser.h"
#include "content/core/import/import_style_sheet.h"

#include "bench/bench_timing.h"

namespace {

using vlm::bench::MedianSeconds;

std::string GeneratedPage(std::size_t size) {
  std::string page = "<html><head><title>Caf&eacute; &amp; more</title></head><body>\n";
  for (int row = 0; page.size() < size; ++row) {
    page += "<!-- row " + std::to_string(row) + " of the price list, written by the page generator -->\n";
    page += "<table border=1 cellpadding=2 width=\"100%\"><tr>\n";
    page += "  <td class=\"rvts1\" bgcolor=#f80>Cr&egrave;me br&ucirc;l&eacute;e &amp; caf&eacute;</td>\n";
    page += "  <td style='border-width:2px'>&#8364;&nbsp;" + std::to_string(row) + ",50 &#x2019;s &lt;deal&gt;</td>\n";
    page += "</tr></table>\n<p>Plain text of a paragraph,   with  runs of blanks\tand R&D notes, on a line.</p>\n";
  }
  return page + "</body></html>\n";
}

std::string Repeated(const std::string& piece, std::size_t size) {
  std::string text;
  text.reserve(size + piece.size());
  while (text.size() < size) text += piece;
  return text;
}

void Report(const char* what, const std::string& text, const std::function<void()>& run) {
  const double seconds = MedianSeconds(run);
  std::printf("%-44s %5.1f MB  %8.1f MB/s\n", what, text.size() / 1e6, text.size() / 1e6 / seconds);
}

void Tokenize(const std::string& page, bool utf8) {
  vlm::HtmlParser parser(page, utf8, 1252);
  std::size_t tokens = 0;
  while (!parser.AtEnd()) {
    parser.NextToken();
    ++tokens;
  }
  if (tokens == 0) std::printf("no tokens\n");
}

void ReadSheet(const std::string& sheet) {
  vlm::richdoc::Document document;
  document.styleSheet().textStyles.resize(1);
  vlm::ImportStyleContext context;
  vlm::ParseStyleSheet(context, sheet, document);
}

}  // namespace

int main() {
  for (const std::size_t megabytes : {1, 5}) {
    const std::size_t size = megabytes * 1000 * 1000;
    const std::string page = GeneratedPage(size);
    const std::string label = std::to_string(megabytes) + " MB";
    Report(("page, code-page mode, " + label).c_str(), page, [&] { Tokenize(page, false); });
    Report(("page, UTF-8 mode, " + label).c_str(), page, [&] { Tokenize(page, true); });
    const std::string words = Repeated("p.x{color:red}", size);  // one long word, no rule
    Report(("style token without blanks, " + label).c_str(), words, [&] { ReadSheet(words); });
    const std::string rules = Repeated("body{color:navy;margin:1px}", size);
    Report(("body rules without blanks, " + label).c_str(), rules, [&] { ReadSheet(rules); });
    const std::string open = "span.rvts1{color:red;" + std::string(size, 'x');
    Report(("style rule without \"}\", " + label).c_str(), open, [&] { ReadSheet(open); });
  }
}
