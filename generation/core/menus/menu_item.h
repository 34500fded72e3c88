// One menu item: a template block with its placeholders filled for one page
// or menu, its id attribute, and the markers later passes look for.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

struct MenuItem {
  bool isCategory = false;   // a main-menu item: id "ci" instead of "mi"
  bool markEntries = false;  // special pages with entries get "<!--pid_" rather
                             // than "<!--pidc_"
  bool isProtected = false;
  int loginPageId = 0;  // above 0 (with CA_HIDDING_PROTECTED): wrapped in its markers
  int pageId = 0;
  int pageType = 0;
  std::string block;  // the template block with %MenuItemUrl% and the others
  std::string link;
  std::string text;  // W_MENUNAME or the category; only its first "|" field shows
  std::string title;
  std::string target;
  std::string menuHtml;  // W_MENUHTML, put in with TEMPLATEMENUHTML_WIDTH above 0
  int counter = -1;      // -1 leaves %MenuItemCounter% alone
};

std::string FillMenuItem(const TWebIni& settings, const MenuItem& item);

// The item of the page record Pages stands on: its menu name, page title,
// menu link, W_FRAME target, protection, id, type and menu HTML.
MenuItem RecordMenuItem(Dataset& pages, const TWebIni& settings, const std::string& block, bool markEntries);

}  // namespace vlm
