// The synthetic site both generators write: pages per language, their menu
// places and their text, all fixed by the size and a fixed seed.
#pragma once
#include <string>
#include <vector>

namespace vlm::bench {

struct SiteLanguage {
  std::string name;  // as the project lists it
  std::string code;  // the HTML language code, also Hugo's
};

struct SitePage {
  int number = 0;      // 0-based within its language
  int id = 0;          // the page table's W_ID
  int menu = 0;        // the drop-down menu it belongs to
  int level = 0;       // 0 a menu entry, 1 a sub-page of the entry before
  bool inMenu = true;  // false: linked only from its menu's first page
  std::string title;
  std::string marker;  // a word found in this page only
};

struct SiteSize {
  std::string name;
  int pagesPerLanguage = 0;
  int languages = 0;
};

// small, medium or large; false for another name.
bool FindSiteSize(const std::string& name, SiteSize& size);
std::vector<SiteLanguage> SiteLanguages(int count);
// The pages of one language, in page-table order.
std::vector<SitePage> SitePages(const SiteSize& size, int languageIndex);
// The pages of `language` that are only linked from `head`'s page.
std::vector<const SitePage*> ListedPages(const std::vector<SitePage>& pages, const SitePage& head);

// One block of a page's text, told to both writers in the same words.
struct TextSpan {
  enum Kind { Plain, Bold, Italic, Link } kind = Plain;
  std::string text;
  const SitePage* target = nullptr;  // for links
};
struct TextBlock {
  enum Kind { Heading, Paragraph, Bullet, Picture, TableRow } kind = Paragraph;
  std::vector<TextSpan> spans;  // cells of a table row, one span each
  std::string picture;          // file name under images/
};

// About 4 KB of text; `revision` above 0 gives the text of a changed page.
std::vector<TextBlock> PageText(const std::vector<SitePage>& pages, const SitePage& page, int revision);

}  // namespace vlm::bench
