#include "site/core/operations/page_file_rename.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_by_file_name.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_name_rules.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

bool OneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

// Types whose present file is their script, named by their link.
bool NamedByScript(int pageType) {
  return OneOf(pageType, {page_type::kCalendar, page_type::kBlog, page_type::kPhotoblog, page_type::kPodcast,
                          page_type::kGuestbook, page_type::kSurvey, page_type::kShop});
}
// Types whose new file name is their link name.
bool RenamedByLink(int pageType) {
  return OneOf(pageType, {page_type::kBlog, page_type::kPhotoblog, page_type::kPodcast, page_type::kGuestbook,
                          page_type::kSurvey, page_type::kShop});
}

std::string WebFolder() {
  const TWebIni* settings = WebIni();
  return settings ? settings->ProjectFolder() + "web/" : std::string();
}

bool TakenQuestion(const std::string& name, const std::string& folder) {
  return AskYesNo("File name \"" + name + "\" already exists in directory \"" + folder +
                  "\" ! Use this filename anyway?");
}

// The name the page's file gets once Wanted is stored, by the rules that name
// it at every build: ".php" for a protected or editable page, the typed
// extension with strict extensions.
std::string FinalFileName(Dataset& page, int pageType, std::string_view wanted) {
  PageNameRecord record = ReadPageNameRecord(page);
  record.fileName = Trim(wanted);
  const PageNamingSettings settings = ProjectNamingSettings();
  return RenamedByLink(pageType) ? PageLinkFileName(record, settings) : PageOwnFileName(record, settings);
}

// Another page writes that file, or a file of that name (in any case) is in
// the folder. The page's own file does not count, nor, for an index name in
// the root, the index files it replaces.
bool NameTaken(Dataset& page, Dataset* lookup, const std::string& folder, const std::string& name,
               const std::string& presentFile, bool indexInRoot) {
  if (SameTextAscii(name, presentFile)) return false;
  const int pageId = page.FieldByName("W_ID").AsInteger();
  if (lookup && FindPageWritingFile(*lookup, folder, name, {pageId}) > 0) return true;
  const std::string web = WebFolder();
  return !indexInRoot && !web.empty() && !FindPathNoCase(web + folder + name).empty();
}

void UpdateRelatedSettings(Dataset& page, int pageType, std::string_view wanted, const std::string& newName) {
  const int pageId = page.FieldByName("W_ID").AsInteger();
  if (pageType == page_type::kSubmitDetail || pageType == page_type::kNewsletterSubmit) {
    const std::string target = "../" + GetPageFolder(page, true) + BuildSafePageFileName(page, wanted, ".html");
    pageSettingsStore().WritePageSettings(pageId - 1, {"REDIRECTURL"}, {target});
  } else if (pageType == page_type::kShop || pageType == page_type::kCatalog) {
    pageSettingsStore().WritePageSettings(pageId, {"SHOP_PAGE_NAME", "ACTION"}, {newName, newName + "?action=pay"});
  }
}

}  // namespace

// One file name with something before its extension; the extension is taken
// as typed, so it may still hold separators or dots that climb folders.
bool IsOneFileName(const std::string& name) {
  return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string::npos &&
         name.find("..") == std::string::npos;
}

std::string BuildSafePageFileName(Dataset& page, std::string_view wanted, std::string_view defaultExtension) {
  const std::string idName =
      SanitizeFileName(std::to_string(page.FieldByName("W_ID").AsInteger()), false, defaultExtension);
  const std::string name = Trim(wanted);
  if (name.empty()) return idName;
  const std::string safe = SanitizeFileName(name, false, defaultExtension);
  return IsOneFileName(safe) ? safe : idName;
}

std::string ApplyPageFileName(Dataset& page, Dataset* lookup, bool allowExisting, int pageType,
                              std::string_view wanted) {
  const std::string web = WebFolder();
  const bool byScript = NamedByScript(pageType);
  const std::string folder = byScript ? GetPageScriptFolder(page, true) : GetPageFolder(page, true);
  const std::string presentFile = byScript ? GetPageLinkFileName(page, lookup) : GetPageFileName(page, lookup, false);
  const std::string newName = FinalFileName(page, pageType, wanted);
  const bool indexInRoot = folder.empty() && StartsTextAscii(newName, "index.");
  if (!allowExisting && NameTaken(page, lookup, folder, newName, presentFile, indexInRoot) &&
      !TakenQuestion(newName, folder))
    return {};

  if (page.State() == DatasetState::Browse) page.Edit();
  page.FieldByName("W_SPECIALPAGEID").SetString(wanted);
  page.Post();

  // The same name twice would copy the file onto itself and then delete it.
  if (!web.empty() && !presentFile.empty() && newName != presentFile)
    MoveFileTo(web + folder + presentFile, web + folder + newName);
  if (indexInRoot && !web.empty()) {
    for (const char* index : {"index.html", "index.htm", "index.php"})
      if (newName != index) DeleteFiles(web + index);
  }
  if (TWebIni* settings = WebIni()) settings->RequestMenuRefresh();
  UpdateRelatedSettings(page, pageType, wanted, newName);
  return newName;
}

}  // namespace vlm
