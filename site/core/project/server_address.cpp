/*
 * Works out which address on the web server belongs to a page, chosen by its W_PAGETYPE. An empty
 * string means there is no address to offer: the type has none, or the upload list does not name
 * the page's file.
 */
#include "site/core/project/server_address.h"

#include "foundation/core/files/text_file.h"
#include "foundation/core/text/text_search.h"
#include "platform/dataset/dataset.h"
#include "site/core/project/admin_urls.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

bool Uploaded(const TWebIni& settings, const std::string& fileName) {
  // An empty name would be found at the start of any text and so pass as uploaded.
  if (fileName.empty()) return false;
  bool failed = false;
  const std::string list = TryLoadTextFile(
      settings.ProjectFolder() + (settings.UPLOADTODIR ? "onserver_dir.txt" : "onserver.txt"), failed);
  // The name may stand anywhere in the list, in upper or lower case.
  return FindAsciiNoCase(list, fileName) != std::string::npos;
}

}  // namespace

std::string ServerPageAddress(Dataset& page, Dataset* lookup, const TWebIni& settings) {
  const int type = page.FieldByName("W_PAGETYPE").AsInteger();
  switch (type) {
    case page_type::kLogin: {
      // This branch uses the open project and its settings, not the ones passed in. With false
      // nothing is opened and the upload list is not consulted, but a missing site address is
      // still reported to the user.
      TProject* project = Project();
      return project ? project->OpenAdminOnServer(false) : std::string();
    }
    case 133: case 136: case 137: case 138: case 143: case 144: case 147: {
      const std::string link = GetPageLinkFileName(page, lookup);
      return Uploaded(settings, link) ? GetAdminActionUrl(link, GetPageFolder(page, true), "index") : std::string();
    }
    case page_type::kShop: case page_type::kCatalog: {
      const std::string link = GetPageLinkFileName(page, lookup);
      return Uploaded(settings, link) ? GetShopOrdersUrl(link) : std::string();
    }
    default:
      return {};
  }
}

}  // namespace vlm
