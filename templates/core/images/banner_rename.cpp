/*
 * Carries a menu's new name over to its picture files and to the HTML that already refers to them.
 * RenameCategoryBanner turns both names into file name parts, renames the files that exist and
 * calls ReplaceImageInPages after each kind of picture. That function walks the page table,
 * patches the matching generated files as text, then patches the language's menu file and
 * refreshes the page being shown. Without an open project both do nothing.
 */
#include "templates/core/images/banner_rename.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/ports/build_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "templates/core/images/title_images.h"

namespace vlm {
namespace {

// Generated pages that come with a page: forms and newsletters one, shop pages six.
int CompanionPages(int pageType) {
  if (pageType == page_type::kRequest || pageType == page_type::kNewsletter || pageType == page_type::kCatalog)
    return 1;
  return pageType == page_type::kShop ? 6 : 0;
}

// The dot added to both names ties the match to the end of a file name, so "news" does not touch
// "newsroom.jpg". A file that was never generated is passed over.
void PatchFile(const std::string& file, const std::string& oldName, const std::string& newName, bool firstOnly) {
  if (!IsFile(file)) return;
  const std::string text = LoadTextFile(file);
  const std::string patched = firstOnly ? ReplaceFirstNoCase(text, oldName + ".", newName + ".")
                                        : ReplaceAllNoCase(text, oldName + ".", newName + ".");
  // An unchanged file is not written again, so it keeps its time stamp.
  if (patched != text) SaveTextFile(file, patched);
}

// One page by its number, else the pages of the language (and menu), named
// as the page tree shows them (8-bit projects store them in a code page).
bool Matches(Dataset& page, int pageId, bool wholeLanguage, const std::string& category, const std::string& language) {
  // wholeLanguage overrules a page id. A page id of 1 or more ignores language and menu
  // altogether.
  if (!wholeLanguage && pageId >= 1) return page.FieldByName("W_ID").AsInteger() == pageId;
  if (DecodedPageField(page, "W_LANGUAGE") != language) return false;
  return wholeLanguage || DecodedPageField(page, "W_CATEGORY") == category;
}

}  // namespace

void ReplaceImageInPages(const std::string& menuFileName, const std::string& oldName, const std::string& newName,
                         int pageId, bool wholeLanguage, bool apply, const std::string& category,
                         const std::string& language) {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string project = settings->ProjectFolder();
  // The language's menu folder as the build names it, from the stored name.
  const std::string menuFolder = GetMenuTempFolder(settings->StoredLanguageName(language));
  std::string menuFile;
  // No menu file named (Editable Images names none): the language's frame.
  if (!language.empty() && (menuFileName.empty() || IsSingleEntryName(menuFileName))) {
    // An empty menuFileName would leave just the folder here, so it goes to noframes.html, as does
    // a menu file that does not exist.
    menuFile = menuFolder + menuFileName;
    if (menuFileName.empty() || !IsFile(menuFile)) menuFile = menuFolder + "noframes.html";
  }
  // With apply false the pages are left alone, and only the menu file can still be patched.
  if (apply) {
    Dataset pages;
    // The loop moves through a clone, so the current record of tabWeb stays where it is.
    pages.CloneCursor(dm().tabWeb);
    for (pages.First(); !pages.Eof(); pages.Next()) {
      if (!Matches(pages, pageId, wholeLanguage, category, language)) continue;
      const std::string folder = project + "web/" + GetPageFolder(pages, false);
      PatchFile(folder + GetPageFileName(pages, nullptr, false), oldName, newName, false);
      const int id = pages.FieldByName("W_ID").AsInteger();
      // Companion pages are named by the numbers following the page's own: a shop page 40 also has
      // 41.html to 46.html patched.
      for (int i = 1; i <= CompanionPages(pages.FieldByName("W_PAGETYPE").AsInteger()); ++i)
        PatchFile(folder + std::to_string(id + i) + ".html", oldName, newName, false);
    }
  }
  // Only an id of exactly 0 reaches the menu file. A negative id selects pages by menu as 0 does,
  // but leaves this file out. One call changes just the first match here, while in pages it
  // changes all of them.
  if (pageId == 0 && !menuFile.empty()) PatchFile(menuFile, oldName, newName, true);
  buildServices().ShowCurrentBrowsePage();
}

void RenameCategoryBanner(const std::string& language, const std::string& oldCategory, const std::string& newCategory) {
  const TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string user = settings->userTemplateFolder + "images/";
  const std::string web = settings->ProjectFolder() + "web/images/";
  // GetCategorySuffix gives "_news" for "News", and the leading "_" is cut off to leave "news". An
  // empty name has no "_" to cut, hence the 0.
  const std::string oldBody = GetCategorySuffix(oldCategory).substr(oldCategory.empty() ? 0 : 1);
  const std::string newBody = GetCategorySuffix(newCategory).substr(newCategory.empty() ? 0 : 1);
  // Names that differ only in case or in replaced characters share their files: "News" and "NEWS"
  // both give "news", so there is nothing to rename.
  if (oldBody == newBody) return;
  const std::string menuFile = newBody + ".html";
  if (IsFile(user + "banner_" + oldBody + ".usr")) {
    ShellRenameFile(user + "banner_" + oldBody + ".usr", user + "banner_" + newBody + ".usr");
    // The headline is renamed only along with a banner background, since a menu without its own
    // background uses the language's common headline.
    const std::string oldHeadline = web + GetHeadlineFileName(language, oldCategory);
    if (IsFile(oldHeadline)) ShellRenameFile(oldHeadline, web + GetHeadlineFileName(language, newCategory));
    // Pages are looked up by the new menu name, so the page table must already hold it when this
    // runs.
    ReplaceImageInPages(menuFile, oldBody, newBody, 0, false, true, newCategory, language);
  }
  for (const std::string name : {"cti_0", "cti_1", "cti_2"}) {
    // Here the suffix keeps its "_", so the file for "News" is cti_0_news.usr.
    const std::string oldFile = user + name + GetCategorySuffix(oldCategory) + ".usr";
    if (!IsFile(oldFile)) continue;
    ShellRenameFile(oldFile, user + name + GetCategorySuffix(newCategory) + ".usr");
    ReplaceImageInPages(menuFile, oldBody, newBody, 0, false, true, newCategory, language);
  }
}

}  // namespace vlm
