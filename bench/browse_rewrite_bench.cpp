// The browse-mode rewrite of a page for the page view, on a 50 KB and a 1 MB
// page dense with what it rewrites (pictures, scripts, frames, counters,
// random blocks, template areas). Prints p50 and p95 in ms per page; the
// 1 MB time should be about 20 times the 50 KB one (a rewrite that rescans
// the page per replacement grows much faster).
//
//   browse_rewrite_bench [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/core/pageview/browse_page_rewriter.h"
#include "shell/core/pageview/page_area_layout.h"

namespace {

// The number goes into the picture, script, frame and area names, so no two blocks of a page are
// the same text. The 300 x's are plain text between the parts to be rewritten.
std::string Block(int n) {
  const std::string id = std::to_string(n);
  return "<div class=\"hidden\"><img src=\"../images/p" + id + ".jpg\"><img src=\"../images/i" + id +
         ".png\"></div><script src=\"http://example.org/s" + id +
         ".js\"></script>"
         "<iframe src=\"//www.social.test/plugins/like.php?i=" +
         id +
         "\"></iframe>"
         "<!--rnd-->random " +
         id +
         "<!--endrnd--><!--counter--><img src=\"c.php?visible=1&\"><!--/counter-->"
         "<!--%areap(side" +
         id + ",200,100)%-->area<!--areaend--><p>It&#039;s paragraph " + id + " " + std::string(300, 'x') +
         "</p><embed src=\"a" + id + ".mp3\" AutoStart=\"1\">\n";
}

// Whole blocks are added until the body alone reaches `bytes`, so the page overshoots by less than
// one block plus the fixed head and tail. The head appears once at either size.
std::string Page(size_t bytes) {
  std::string body;
  for (int n = 0; body.size() < bytes; ++n) body += Block(n);
  return "<?php session_start(); ?>\n<!DOCTYPE html><html><head>"
         "<link rel=\"stylesheet\" href=\"../textstyles_nf.css\" type=\"text/css\">"
         "<script src=\"https://cdnjs.cloudflare.com/ajax/libs/jquery/1.11.2/jquery.min.js\"></script>"
         "<!--scripts--><!--endscripts--></head><body><div id=\"banner\"><img src=\"images/cti_1.jpg\"></div>"
         "<div class=\"pageheader\"><h1>Head</h1></div><!--pheader--><!--page--><p>text</p><!--/page-->" +
         body + "</body></html>";
}

// Returns the run times in rising order, which Percentile relies on. The values are filled in
// before the loop, so their cost is not timed.
std::vector<double> Times(const std::string& page, const vlm::BrowseRewriteOptions& options, int runs) {
  vlm::BrowsePageValues values;
  values.pageId = 24;
  values.folder = "/p/web/documents/";
  values.fileName = "about.html";
  values.root = false;
  std::vector<double> times;
  size_t guard = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    // Adding up the sizes uses every result, so the compiler cannot drop the rewrite as unused.
    // The returned string is a temporary that dies within this statement, so freeing it is part of
    // the measured time.
    guard += vlm::RewriteBrowsePage(page, values, options).size();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (guard == 0) std::puts("empty result");
  std::sort(times.begin(), times.end());
  return times;
}

// Needs a sorted list with at least one entry, since size() - 1 would wrap on an empty one. With
// 20 runs a share of 0.5 picks index 10 and 0.95 picks index 19, the slowest run; the min keeps a
// share of 1.0 inside the list.
double Percentile(const std::vector<double>& sorted, double share) {
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 for text that is no number, and the max raises that to 1, so Percentile never
  // gets an empty list.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  vlm::BrowseRewriteOptions options;
  options.editingMode = vlm::kModeEdit;
  options.stamp = "46000123456";
  options.projectFolder = "/p/";
  // The same address as the script in the head that Page writes, so the page holds a match for it.
  options.jqueryCdnUrl = "https://cdnjs.cloudflare.com/ajax/libs/jquery/1.11.2/jquery.min.js";
  options.editableImages = "banner.map|";
  options.sharedImagesFolder = "/opt/vellomar/webtemplates/___shared/images/";
  options.disableExternalLinks = true;
  // One NAME=fragment pair a line. The frame in each block contains the first fragment; the other
  // two occur nowhere in the page.
  options.services = vlm::ParseBrowseServicePatterns(
      "SOCIAL_EMBED=social.test/plugins/\nADS_SCRIPT=ads.test/show_ads.js\nTOOLBAR_SCRIPT=toolbar.test/\n");
  std::printf("%-8s %10s %10s\n", "page", "p50 ms", "p95 ms");
  double median[2] = {};
  // The exact ratio of the sizes is 1024 / 50 = 20.48.
  const size_t sizes[2] = {50 * 1024, 1024 * 1024};
  for (int i = 0; i < 2; ++i) {
    const std::vector<double> times = Times(Page(sizes[i]), options, runs);
    median[i] = Percentile(times, 0.5);
    std::printf("%-8s %10.2f %10.2f\n", i == 0 ? "50 KB" : "1 MB", median[i], Percentile(times, 0.95));
  }
  // The lower bound keeps a median of zero from dividing by zero.
  std::printf("1 MB / 50 KB: %.1f (about 20 is linear)\n", median[1] / std::max(median[0], 1e-9));
  return 0;
}
