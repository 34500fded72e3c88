// The records the site index lists, with the values its lines carry: the
// look-up cursor's records in W_INDEX order from the first one with a
// language, without index, footer, separator and detail records and without
// archived pages.
#pragma once
#include <functional>
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

struct IndexRecord {
  // Texts are written as the index needs them: "|" as "&#124;", "*/" as "*&#47;".
  std::string menuName, link, category, specialPageId, loginSection, menuEntryName, language;
  int id = 0, menuLevel = 0, pageType = 0, loginPage = 0;  // loginPage: Icon, 0 when negative
  int icon = 0;                                            // Icon as stored
  int categoryFirstId = 0, menuEntryId = 0;
  bool external = false, hiddenInMenu = false, isProtected = false, hiddenInSitemap = false, hiddenInSearch = false,
       usesDatabase = false, userDependent = false, editableOnline = false;
  std::string robots, charset, interfaceLanguage, checkoutProtection, frame, menuHtml;
  int mobile = 0;  // 0 project default, 1 on, 2 off
  // The code page sitemap.php writes the record's lines in: the page's when
  // the project does not write UTF-8, else 0 (no conversion).
  int codePage = 0;
  int priorityIndex = 0;
  bool startsCategory = false;  // the first record of its menu in this walk
};

struct IndexLanguage {
  std::string name;  // W_LANGUAGE as stored
  int firstId = 0;   // W_ID of the language's first record
};

struct IndexWalk {
  // Called for every indexed record in order.
  std::function<void(const IndexRecord&)> onRecord;
  // Called when a language's records end.
  std::function<void(const IndexLanguage&)> onLanguageEnd;
};

// Walks Pages (the look-up cursor; its filter is switched off).
void WalkIndexRecords(Dataset& pages, const TWebIni& settings, const IndexWalk& walk);

// A text as the index writes it: "|" and the PHP comment end "*/" written as
// character references, so neither a field nor sitemap.php's comment can end early.
std::string IndexText(const std::string& text);

}  // namespace vlm
