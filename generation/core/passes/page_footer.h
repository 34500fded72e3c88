// The language's footer placed into a page at its footer macro, with the
// footer's category text, named sections, page header block and head scripts
// and styles; then the page's title, counter, logged-in and address macros.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

struct PageFooterRequest {
  Dataset* page = nullptr;  // positioned on the page; null when there is no record
  std::string language;     // W_LANGUAGE
  std::string projectFolder;
  int pageType = 0;
  int pageId = 0;
  std::string pageFolder;  // below web/, ending in "/"; "" for root pages
  std::string fileName;
  bool mobile = false;
};

// "%PAGEFOOTER%" (and the first "<!--%PAGEFOOTER%-->") becomes
// "<!--footer-->" + footer + "<!--/footer-->"; "%NOPAGEFOOTER%" takes every
// footer macro away. The footer is field <language index> of FOOTERS, read
// only as one plain name; the intro page and the footers themselves get an
// empty footer. CSS_USESB and CSS_BKHOVER follow the footer's head.
std::string InsertPageFooter(const std::string& html, const PageFooterRequest& request, TWebIni& settings);

}  // namespace vlm
