/*
 * Generates the synthetic site's content from fixed rules, so separate runs and different writers
 * get identical pages. FindSiteSize gives the dimensions, SitePages lays out one language's pages,
 * and PageText produces a page's blocks from a seed made of its id and the revision. Links are raw
 * pointers into the `pages` vector, which must therefore outlive the blocks and not be resized
 * while they are in use.
 */
#include "bench/site/site_model.h"

#include <array>
#include <cstdio>
#include <random>

namespace vlm::bench {
namespace {

constexpr int kMenus = 10;
constexpr int kPagesPerMenu = 10;
constexpr int kFirstId = 100;

// Words are picked by index, so reordering or resizing this list changes the generated text.
constexpr std::array<const char*, 32> kWords = {
    "harbour",  "wheel",  "spoke",   "chain", "saddle", "brake",  "gear",    "frame", "tyre", "valve", "pedal",
    "crank",    "rim",    "bearing", "cable", "lever",  "fork",   "stem",    "bell",  "lamp", "rack",  "basket",
    "workshop", "repair", "quiet",   "quick", "steady", "bright", "careful", "fair",  "old",  "new"};
constexpr std::array<const char*, 3> kPictures = {"bicycle.png", "map.png", "workbench.png"};

// Uniform words from a fixed seed: the engine's output is fixed by the
// standard, a distribution's is not, so only the raw numbers are used.
class Words {
 public:
  explicit Words(unsigned seed) : engine_(seed) {}
  std::string Next() { return kWords[engine_() % kWords.size()]; }
  std::string Phrase(int count) {
    std::string phrase;
    for (int i = 0; i < count; ++i) phrase += (i ? " " : "") + Next();
    return phrase;
  }

 private:
  std::mt19937 engine_;
};

TextBlock Plain(TextBlock::Kind kind, std::string text) { return {kind, {{TextSpan::Plain, std::move(text)}}, {}}; }

}  // namespace

// On an unknown name `size` is left untouched. The numbers are pages per language and languages,
// so "large" means 2,500 × 5 = 12,500 pages.
bool FindSiteSize(const std::string& name, SiteSize& size) {
  if (name == "small")
    size = {name, 50, 1};
  else if (name == "medium")
    size = {name, 500, 3};
  else if (name == "large")
    size = {name, 2500, 5};
  else
    return false;
  return true;
}

// Returns the first `count` entries, so `count` must lie between 0 and 5. English stays first for
// each non-zero count.
std::vector<SiteLanguage> SiteLanguages(int count) {
  const std::vector<SiteLanguage> all = {
      {"English", "en"}, {"Deutsch", "de"}, {"Francais", "fr"}, {"Espanol", "es"}, {"Italiano", "it"}};
  return {all.begin(), all.begin() + count};
}

std::vector<SitePage> SitePages(const SiteSize& size, int languageIndex) {
  std::vector<SitePage> pages;
  // Rounded up and capped at ten: 50 pages fill 5 menus, 500 pages use 10.
  const int menus = std::min(kMenus, (size.pagesPerLanguage + kPagesPerMenu - 1) / kPagesPerMenu);
  for (int n = 0; n < size.pagesPerLanguage; ++n) {
    SitePage page;
    page.number = n;
    // Each language takes a block of ids after the previous one, so ids are unique across the
    // site: with 500 pages, language 1 starts at 600.
    page.id = kFirstId + languageIndex * size.pagesPerLanguage + n;
    page.inMenu = n < kMenus * kPagesPerMenu;
    // The first 100 pages fill the menus ten at a time; later ones are dealt out in turn, so page
    // 100 goes to menu 0 and page 112 to menu 2.
    page.menu = page.inMenu ? n / kPagesPerMenu : (n - kMenus * kPagesPerMenu) % menus;
    page.level = page.inMenu && n % 5 == 4 ? 1 : 0;
    char title[32], marker[32];
    std::snprintf(title, sizeof title, "Page %05d", n);
    std::snprintf(marker, sizeof marker, "vbmark%d%05d", languageIndex, n);
    page.title = title;
    page.marker = marker;
    pages.push_back(page);
  }
  return pages;
}

std::vector<const SitePage*> ListedPages(const std::vector<SitePage>& pages, const SitePage& head) {
  std::vector<const SitePage*> listed;
  // Only the first page of a menu lists the pages outside it. In a 500-page language, page 0 lists
  // 100, 110 and so on to 490, 40 pages in all.
  if (!head.inMenu || head.number % kPagesPerMenu != 0) return listed;
  for (const SitePage& page : pages)
    if (!page.inMenu && page.menu == head.menu) listed.push_back(&page);
  return listed;
}

std::vector<TextBlock> PageText(const std::vector<SitePage>& pages, const SitePage& page, int revision) {
  // One generator feeds the whole page, so adding, removing or moving a draw changes the words
  // after it. A new revision changes the seed and so the text throughout, but not title, marker or
  // links.
  Words words(static_cast<unsigned>(page.id * 7919 + revision));
  std::vector<TextBlock> blocks;
  blocks.push_back(Plain(TextBlock::Heading, page.title + " " + words.Phrase(3)));
  // The last page links back to the first, so `pages` must not be empty.
  const SitePage& linked = pages[(page.number + 1) % pages.size()];
  for (int p = 0; p < 6; ++p) {
    TextBlock paragraph{TextBlock::Paragraph, {}, {}};
    paragraph.spans.push_back({TextSpan::Plain, (p == 0 ? page.marker + " " : "") + words.Phrase(40) + " "});
    paragraph.spans.push_back({TextSpan::Bold, words.Phrase(3)});
    paragraph.spans.push_back({TextSpan::Plain, " " + words.Phrase(20) + " "});
    paragraph.spans.push_back({TextSpan::Italic, words.Phrase(2)});
    paragraph.spans.push_back({TextSpan::Plain, " " + words.Phrase(10) + " "});
    paragraph.spans.push_back({TextSpan::Link, linked.title, &linked});
    paragraph.spans.push_back({TextSpan::Plain, "."});
    blocks.push_back(paragraph);
  }
  for (int b = 0; b < 5; ++b) blocks.push_back(Plain(TextBlock::Bullet, words.Phrase(6)));
  for (int r = 0; r < 5; ++r) {
    TextBlock row{TextBlock::TableRow, {}, {}};
    for (int c = 0; c < 4; ++c) row.spans.push_back({TextSpan::Plain, words.Next()});
    blocks.push_back(row);
  }
  blocks.push_back({TextBlock::Picture, {{TextSpan::Plain, words.Phrase(4)}}, kPictures[page.id % kPictures.size()]});
  for (const SitePage* listed : ListedPages(pages, page))
    blocks.push_back({TextBlock::Bullet, {{TextSpan::Link, listed->title, listed}}, {}});
  return blocks;
}

}  // namespace vlm::bench
