// vlm_site_gen --size small|medium|large --out DIR [--change-page N]
// Writes the same synthetic site for both builders: DIR/vellomar/site/ and
// DIR/hugo/. With --change-page, gives page N of the first language new
// text in both trees written before.
#include <cstdio>
#include <exception>
#include <string>

#include "bench/site/hugo_site.h"
#include "bench/site/site_model.h"
#include "bench/site/vellomar_site.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: vlm_site_gen --size small|medium|large --out DIR [--change-page N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string sizeName, out;
  int changePage = -1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--size")
      sizeName = value;
    else if (option == "--out")
      out = value;
    else if (option == "--change-page")
      changePage = std::stoi(value);
    else
      return Usage();
  }
  vlm::bench::SiteSize size;
  if (argc % 2 == 0 || out.empty() || !vlm::bench::FindSiteSize(sizeName, size)) return Usage();
  if (out.back() != '/') out += '/';
  try {
    const std::string project = out + "vellomar/site/", hugo = out + "hugo/";
    if (changePage >= 0) {
      vlm::bench::ChangeVellomarPage(size, project, changePage);
      vlm::bench::ChangeHugoPage(size, hugo, changePage);
    } else {
      vlm::bench::WriteVellomarSite(size, VLM_SAMPLE_PROJECT, project);
      vlm::bench::WriteHugoSite(size, project + "images", hugo);
    }
    std::printf("%d pages in %d languages\n", size.pagesPerLanguage * size.languages, size.languages);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vlm_site_gen: %s\n", error.what());
    return 1;
  }
  return 0;
}
