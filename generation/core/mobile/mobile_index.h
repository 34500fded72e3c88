// The mobile site's home page, web/index_mobile.html: the site's languages,
// menus and pages as a touch list that every mobile page links back to.
#pragma once
#include <string>

namespace vlm {

class Dataset;
class TWebIni;

class TMobileMenu {
 public:
  // Pages is walked from its first record with a language to its end.
  TMobileMenu(const TWebIni& settings, Dataset& pages, const std::string& projectFolder);
  // Colours: the twelve-colour list of the mobile index's page block.
  void WriteMobileIndex(const std::string& colours);

 private:
  void LoadTemplates();
  // Walks the records and writes web/index_mobile.html when its text
  // changed; false when the write failed.
  bool WriteIndexPage(bool severalLanguages);
  void StartLanguage();
  void StartMenu();
  void AddPage();
  void ReadPageTexts();
  // Closes the open menu: a one-page menu is collapsed when the setting asks
  // for it, otherwise its markers are dropped.
  void FinishMenu();
  void CollapseMenu();
  bool IsListed(int mobileState);
  std::string RecordLink(bool withExternal);
  std::string UrlValue(const std::string& link) const;

  const TWebIni& settings_;
  Dataset& pages_;
  std::string projectFolder_;
  std::string html_, lastPageId_, currentCategory_, currentLanguage_, firstItem_, colours_;
  std::string page_, menuBlock_, pageBlock_, menuEndBlock_;
  std::string menuName_, title_, description_;
  int menuCount_ = 0, pageCount_ = 0, languageCount_ = 0;
};

// The index of the open project from its page table and MOBILE_COLORS-style list.
void WriteMobileIndex(const std::string& colours);

}  // namespace vlm
