// The template's browse-layout values: the header height, the menu height
// and the menu width the sub-sub layout pages are sized by. They come from
// "bmode.ini" (template_user/, then template/, then the site.ini block of
// that name), a "|" list whose fields 5, 6 and 7 hold them.
#pragma once

#include <string>

namespace vlm {

class TWebIni;

struct BrowseLayout {
  int headerHeight = 0;
  int menuHeight = 0;
  int menuWidth = 0;
};

// Zeros when the template has no such list.
BrowseLayout ReadBrowseLayout(const TWebIni& settings);

// The whole "bmode.ini" list, trimmed; empty when the template has none.
std::string ReadBrowseModeList(const TWebIni& settings);

}  // namespace vlm
