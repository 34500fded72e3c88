/*
 * Chooses the administration address by the page's type number. Script pages, shops and catalogs
 * must first be found in the upload list and then go through the builders in admin_urls; a login
 * page asks the open project instead.
 */
#include "site/core/project/addresses/server_address.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/dataset/dataset.h"
#include "site/core/project/addresses/admin_urls.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The upload list holds one relative path a line: the page was uploaded when
// a whole line names its file, in any folder ("index.php" is not in
// "myindex.php").
bool Uploaded(const TWebIni& settings, const std::string& fileName) {
  // A blank line in the list could otherwise match an empty name.
  if (fileName.empty()) return false;
  bool failed = false;
  // The list follows UPLOADTODIR, so changing that setting changes which uploads count.
  const std::string list =
      TryLoadTextFile(settings.ProjectFolder() + (settings.UPLOADTODIR ? "onserver_dir.txt" : "onserver.txt"), failed);
  for (const std::string& line : SplitTextLines(list))
    if (SameTextAscii(FileNameOf(ToSlashPath(line)), fileName)) return true;
  return false;
}

}  // namespace

std::string ServerPageAddress(Dataset& page, Dataset* lookup, const TWebIni& settings) {
  const int type = page.FieldByName("W_PAGETYPE").AsInteger();
  switch (type) {
    // The upload list is not consulted here; without an open project the answer is empty.
    case page_type::kLogin: {
      TProject* project = Project();
      return project ? project->OpenAdminOnServer(false) : std::string();
    }
    case page_type::kNewsletter:
    case page_type::kCalendar:
    case page_type::kBlog:
    case page_type::kPhotoblog:
    case page_type::kPodcast:
    case page_type::kGuestbook:
    case page_type::kSurvey: {
      const std::string link = GetPageLinkFileName(page, lookup);
      return Uploaded(settings, link) ? GetAdminActionUrl(link, GetPageFolder(page, true), "index") : std::string();
    }
    // GetShopOrdersUrl takes the folder from the data module's page table, not from page, so both
    // must stand on the same record for the folder to fit.
    case page_type::kShop:
    case page_type::kCatalog: {
      const std::string link = GetPageLinkFileName(page, lookup);
      return Uploaded(settings, link) ? GetShopOrdersUrl(link) : std::string();
    }
    default: return {};
  }
}

}  // namespace vlm
