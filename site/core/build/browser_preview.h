// Previewing pages in an outside browser. The browsers offered are the lines
// of "browsers.ini" (caption|program|…) whose program is found in PATH; a
// browser is started with the address as its only argument, without a shell.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct BrowserEntry {
  std::string caption;
  std::string programPath;
  int imageIndex = -1;  // picture of the menu item; -1 for none
};

// The browsers of dataFolder + "browsers.ini", each program path once.
std::vector<BrowserEntry> ListBrowsers(const std::string& dataFolder);
// The menu picture for a browser's caption (26 to 30), or -1.
int BrowserImageIndex(const std::string& caption);
// The program's path when `name` is found as an executable in PATH; "" otherwise.
std::string FindProgramInPath(const std::string& name);

// Starts the browser with the address (a local path becomes a file:// URL);
// without a browser the desktop's default handler opens it. True when started.
bool OpenInBrowser(const std::string& browserPath, const std::string& address);

// Pages viewed off-line may include documents/utils.php, which only a server
// fills: an empty script stands in for it. A site whose back-end installed
// its own utils.php keeps it, as a later publish would send the stand-in.
void WritePreviewUtilsStandIn(const std::string& webFolder);

// What the preview opens for a page: the file relative to web/, and the
// address (LOCALHOSTURL + that path when set, else the file's URL).
struct PreviewTarget {
  std::string relativePath;
  std::string address;
};
PreviewTarget PreviewTargetFor(const std::string& projectFolder, int pageType, const std::string& pageFolder,
                               const std::string& pageFileName, bool indexDisabled, const std::string& defaultIndexName,
                               const std::string& localhostUrl);

}  // namespace vlm

namespace vlm {

// Previews the current page of the page table: regenerates it when changed,
// then opens its file (or its LOCALHOSTURL address) in the browser at
// browserPath, or with the desktop's default handler when that is "".
void PreviewInBrowser(const std::string& browserPath);

}  // namespace vlm
