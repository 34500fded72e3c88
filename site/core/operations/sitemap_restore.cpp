/*
 * Turns the text of a sitemap.php into page requests and hands them one by one to a creation
 * callback. ReadSitemapPages brings each page line to UTF-8 before it cuts the text fields, fills
 * a NewPageRequest by field number and counts the lines whose names fail the check.
 * RestoreSitemapPages walks the result in the order of the lines, so the first accepted line
 * decides which page the subpages go under.
 */
#include "site/core/operations/sitemap_restore.h"

#include "foundation/core/files/folders/folder_name.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/html_charset.h"
#include "platform/codepage/codepage.h"
#include "site/core/operations/page_folder_move.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

constexpr int kSitemapPageFields = 10;  // a page line has more separators than this

std::string SitemapField(const std::string& line, int n) { return Trim(GetFieldBy(line, n, '|')); }

// A site of 8-bit pages writes each page line in its page's code page and
// names that charset in field 18; new pages take their names in UTF-8.
std::string LineInUtf8(const std::string& line) {
  // The charset name comes from the undecoded line, because it decides how the rest of that line
  // is decoded.
  const int charset = HtmlCharsetToCharset(SitemapField(line, 18));
  return charset == kUtf8Charset ? line : codepage::ToUtf8(line, CharsetToCodePage(charset));
}

// "../folder/name.html" or "name.html": the page's folder and file name.
void SitemapLinkParts(const std::string& link, std::string& folder, std::string& fileName) {
  // "../news/today.html" gives folder "news" and file name "today". A link without any dot leaves
  // both parts empty, which the caller accepts.
  if (Contains(link, "..")) {
    folder = ExtractBetweenCS(link, "../", "/");
    fileName = ExtractBetweenCS(link, folder + "/", ".");
  } else if (Contains(link, ".")) {
    folder = kRootFolderText;
    // Cut at the first dot, so "a.b.html" gives "a".
    fileName = link.substr(0, link.find('.'));
  }
}

}  // namespace

SitemapRestore ReadSitemapPages(const std::string& text) {
  SitemapRestore restore;
  const std::vector<std::string> lines = SplitTextLines(text);
  for (size_t i = 1; i < lines.size(); ++i) {
    // Lines with ten separators or fewer are passed over without counting as skipped.
    if (CountChar('|', lines[i]) <= kSitemapPageFields) continue;
    const std::string line = LineInUtf8(lines[i]);
    NewPageRequest page;
    page.name = ReplaceFirst(SitemapField(line, 1), "#", "");
    page.menu = ReplaceFirst(SitemapField(line, 3), "#", "");
    page.menuLevel = ParseInt(SitemapField(line, 4), 0);
    page.pageType = ParseInt(SitemapField(line, 5), 0);
    page.hiddenInMenu = ParseBoolExpr(SitemapField(line, 6));
    page.isProtected = ParseBoolExpr(SitemapField(line, 7));
    page.loginPageId = ParseInt(SitemapField(line, 8), 0);
    page.pageId = ParseInt(ReplaceFirst(SitemapField(line, 11), "<id>", ""), 0);
    page.language = SitemapField(line, 17);
    page.hiddenInSitemap = ParseBoolExpr(SitemapField(line, 20));
    page.hiddenInSearch = ParseBoolExpr(SitemapField(line, 21));
    SitemapLinkParts(SitemapField(line, 2), page.folder, page.fileName);
    // A blank file name means "named after W_ID", so page 12 linked as "12.html" stores no special
    // name.
    if (page.fileName == std::to_string(page.pageId)) page.fileName.clear();
    // Both names end up in the page record as folder and file name, so each must be a single plain
    // name; empty ones and the root text pass.
    const bool folderOk = page.folder.empty() || page.folder == kRootFolderText || IsPlainFolderName(page.folder);
    if (!folderOk || (!page.fileName.empty() && !IsPlainFolderName(page.fileName))) {
      ++restore.skipped;
      continue;
    }
    page.contentTemplate = page.pageType == page_type::kNormal ? "default.r00" : "";
    // CreatePage then clears the menu refresh instead of requesting it, and leaves the tree
    // selection alone.
    page.interactive = false;
    restore.pages.push_back(std::move(page));
  }
  return restore;
}

int RestoreSitemapPages(const SitemapRestore& restore, const std::function<int(const NewPageRequest&)>& createPage) {
  int created = 0;
  // This is the id written in the sitemap, not the one CreatePage returns.
  const int firstId = restore.pages.empty() ? 0 : restore.pages.front().pageId;
  // A copy, since the parent id is filled in here while the restore itself stays unchanged.
  for (NewPageRequest page : restore.pages) {
    if (page.menuLevel == 1) page.parentId = firstId;
    // A page that returns 0 is left out of the count and the loop goes on with the next one.
    if (createPage(page) != 0) ++created;
  }
  return created;
}

}  // namespace vlm
