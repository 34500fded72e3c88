// The first real page of a language: where a language's links and banner lead.
#pragma once
#include <string>

namespace vlm {

class Dataset;

struct LanguageStartPage {
  std::string link;  // relative link (UTF-8); "" when the language has no such page
  int pageType = 0;  // of the record where the search stopped
  int id = 0;
};

// From the first record of Language (compared without regard to case) in
// Cursor, the first record of that language that is not an intro page,
// footer or menu splitter and has no external link. With UseBannerLink, a
// non-empty W_BANNERLINK of Page is the link instead. Leaves Cursor's filter off.
LanguageStartPage FindLanguageStartPage(Dataset& page, bool useBannerLink, Dataset& cursor,
                                        const std::string& language);

// While one is open (a build), each language's start page is looked up once
// per cursor: a build moves no page. Scopes do not nest; an inner one is inert.
class LanguageStartPagesScope {
 public:
  LanguageStartPagesScope();
  ~LanguageStartPagesScope();
  LanguageStartPagesScope(const LanguageStartPagesScope&) = delete;
  LanguageStartPagesScope& operator=(const LanguageStartPagesScope&) = delete;

 private:
  bool owner_ = false;
};

}  // namespace vlm
