/*
 * Turns the page record under a cursor into the link a menu prints for it. The page type picks one
 * of three link kinds, and the kind decides both the folder and the file name. GetMenuLinkUrl
 * starts from GetPageRelativeLink and may then swap in an external address or the site address.
 * The cursor must already stand on the wanted record.
 */
#include "generation/core/menus/menu_links.h"

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/menus/menu_record.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"

namespace vlm {
namespace {

enum class LinkKind { kPage, kPageFolderLink, kScriptFolderLink };

// Types not listed fall to kPage, so a new special page type gets an ordinary page link until it
// is added here.
LinkKind LinkKindOf(int pageType) {
  switch (pageType) {
    case page_type::kOnlineEditable:
    case page_type::kLogin:
    case page_type::kShop:
    case page_type::kCatalog: return LinkKind::kPageFolderLink;
    case page_type::kCalendar:
    case page_type::kBlog:
    case page_type::kPhotoblog:
    case page_type::kPodcast:
    case page_type::kGuestbook:
    case page_type::kSurvey: return LinkKind::kScriptFolderLink;
    default: return LinkKind::kPage;
  }
}

}  // namespace

std::string GetPageRelativeLink(Dataset& pages, std::string& fileName) {
  switch (LinkKindOf(PageTypeOf(pages))) {
    case LinkKind::kPage:
      fileName = GetPageFileName(pages, &pages, false);
      return "../" + GetPageFolder(pages, true) + fileName;
    case LinkKind::kPageFolderLink:
      fileName = GetPageLinkFileName(pages, &pages);
      return "../" + GetPageFolder(pages, true) + fileName;
    case LinkKind::kScriptFolderLink:
      fileName = GetPageLinkFileName(pages, &pages);
      return "../" + GetPageScriptFolder(pages, true) + fileName;
  }
  // The switch returns for each LinkKind; this line only gives the function a value on every path.
  return {};
}

std::string GetMenuLinkUrl(Dataset& pages, std::string& altName, const TWebIni* settings) {
  std::string fileName;
  std::string link = GetPageRelativeLink(pages, fileName);
  altName.clear();
  // Only special kinds get an alternative name: W_ID 12 gives "12.html". They also skip the
  // external address test below.
  if (LinkKindOf(PageTypeOf(pages)) != LinkKind::kPage) {
    altName = std::to_string(PageIdOf(pages)) + ".html";
  } else {
    const std::string external = FieldTextOrEmpty(pages, "W_EXTERNLINK");
    const std::string frame = LowerAscii(FieldTextOrEmpty(pages, "W_FRAME"));
    // All three conditions must hold: an external link, a frame, and a frame other than "_main" in
    // any letter case. An external link without a frame keeps the page's own address.
    if (!external.empty() && !frame.empty() && frame != "_main") link = AttributeSafeLink(SafeLinkAddress(external));
  }
  // The comparison is with the finished link, so only a start page directly under "../" matches;
  // "../sub/index.html" stays. An empty COMPANYURL leaves the relative link in place.
  if (settings != nullptr && settings->HIDEINDEXURL && (link == "../index.html" || link == "../index.php") &&
      !settings->COMPANYURL.empty()) {
    link = settings->COMPANYURL;
  }
  return link;
}

std::string AttributeSafeLink(const std::string& link) {
  return ReplaceAll(ReplaceAll(ReplaceAll(link, "\"", "%22"), "<", "%3C"), ">", "%3E");
}

}  // namespace vlm
