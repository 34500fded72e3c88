/*
 * Finds the installed browsers, works out what to open for a page and starts the browser on it.
 * ListBrowsers takes each line of the browser list through FindProgramInPath and BrowserImageIndex
 * to build a menu entry. PreviewTargetFor only computes a path and an address, without checking
 * that the file exists; OpenInBrowser accepts such an address or a plain local path.
 */
#include "site/core/build/browser_preview.h"

#include <unistd.h>

#include <cstdlib>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/process_starter.h"
#include "foundation/core/ports/url_opener.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/pages/page_types.h"

namespace vlm {

namespace {}

int BrowserImageIndex(const std::string& caption) {
  const std::string lower = LowerAscii(caption);
  const std::pair<const char*, int> pictures[] = {
      {"explor", 26}, {"opera", 30}, {"chrome", 28}, {"firefox", 27}, {"safari", 29}};
  // The first part found wins, in the order of the table: "Google Chrome" gives 28, while a
  // caption holding both "opera" and "chrome" gives 30.
  for (const auto& [part, index] : pictures)
    if (lower.find(part) != std::string::npos) return index;
  return -1;
}

std::string FindProgramInPath(const std::string& name) {
  // A name with a slash is a path, not a program name, and is refused, so the result can come only
  // from a PATH folder.
  if (name.empty() || name.find('/') != std::string::npos) return {};
  const char* path = std::getenv("PATH");
  std::vector<std::string> folders;
  SplitToList(':', path ? path : "", folders);
  for (const auto& folder : folders) {
    const std::string candidate = IncludeTrailingSlash(folder) + name;
    // Folders are ruled out first because execute permission on a folder means it may be entered.
    // The earliest PATH folder with a match wins.
    if (!IsFolder(candidate) && access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::vector<BrowserEntry> ListBrowsers(const std::string& dataFolder) {
  std::vector<BrowserEntry> browsers;
  for (const auto& line : SplitTextLines(LoadTextFile(dataFolder + "browsers.ini"))) {
    const std::string caption = GetField(line, 1);
    const std::string program = FindProgramInPath(Trim(GetField(line, 2)));
    if (program.empty()) continue;
    bool listed = false;
    // Two lines leading to the same program give one entry, with the caption of the first.
    for (const auto& b : browsers) listed = listed || b.programPath == program;
    if (!listed) browsers.push_back({caption, program, BrowserImageIndex(caption)});
  }
  return browsers;
}

void WritePreviewUtilsStandIn(const std::string& webFolder) {
  const std::string utils = webFolder + "documents/utils.php";
  if (PathExists(utils)) return;
  EnsureFolder(webFolder + "documents/");
  SaveTextFile(utils, "document.write(\"\");");
}

bool OpenInBrowser(const std::string& browserPath, const std::string& address) {
  const bool web = PosText("http://", address) > 0 || PosText("https://", address) > 0;
  const bool url = web || StartsTextAscii(address, "file://");
  const std::string target = url ? address : LocalFileUrl(address);
  if (!browserPath.empty()) return processStarter().StartDetached(browserPath, {target});
  return urlOpener().OpenUrl(target);
}

PreviewTarget PreviewTargetFor(const std::string& projectFolder, int pageType, const std::string& pageFolder,
                               const std::string& pageFileName, bool indexDisabled, const std::string& defaultIndexName,
                               const std::string& localhostUrl) {
  PreviewTarget target;
  // The intro page has a fixed place directly in web/, so pageFolder and pageFileName are ignored
  // for it.
  if (pageType == page_type::kIntro)
    target.relativePath = indexDisabled ? defaultIndexName : "i.html";
  else
    target.relativePath = IncludeTrailingSlash(ToSlashPath(pageFolder)) + pageFileName;
  const std::string file = projectFolder + "web/" + target.relativePath;
  target.address = localhostUrl.empty() ? LocalFileUrl(file) : localhostUrl + target.relativePath;
  return target;
}

}  // namespace vlm
