// The browse view: it turns the generated page of the current record into
// the copy the page view's browser shows ("nf.html" beside the page, "i.html"
// for the intro page) and sends the browser there. One lives while a project
// is bound; the site model reaches it through the window's ports.
#pragma once

#include <string>

#include "shell/core/pageview/browse_mode_settings.h"
#include "shell/core/pageview/browse_page_rewriter.h"

namespace vlm {

class Dataset;
class TWebIni;
struct BrowseRecordState;

// The browser the view sends to a page: an absolute file path or an
// address of the local web server.
class BrowserNavigator {
 public:
  virtual ~BrowserNavigator() = default;
  // With ignoreErrors a failed load shows nothing of its own.
  virtual void Navigate(const std::string& address, bool ignoreErrors) = 0;
  virtual void Reload() = 0;
};

class TBmode {
 public:
  TBmode(BrowserNavigator& browser, std::string projectFolder);

  // The template's browse-mode settings; the sub-menu flag is cleared.
  void LoadSettings(const TWebIni& settings);
  // Rewrites folder + fileName (the record page stands on) and shows the
  // copy. False when nothing changed in the browser: no page file, or no
  // copy could be written. postData only makes the load ignore errors.
  bool LoadPage(Dataset& page, const TWebIni& settings, const std::string& folder, const std::string& fileName,
                const std::string& postData, const std::string& externalLink);
  // Shows the page last loaded again (its generated file; the intro page's
  // prepared index file); nothing before the first load. True when the
  // browser was sent somewhere.
  bool ShowCurrentPage(Dataset& page, const TWebIni& settings);
  // Shows the current page anew, or reloads what the browser shows when
  // there is no current page to send it to.
  void ReloadPage(Dataset& page, const TWebIni& settings);
  // "i.html" (or "i2.html") in the web folder, made from the index page
  // when missing; empty when there is no index page.
  std::string PrepareIndexFile(const TWebIni& settings) const;
  // Follows the current record: another page file is loaded (when it
  // exists) and remembered; true when the record's file changed, so the
  // editor's remembered scroll is to be forgotten.
  bool FollowRecord(Dataset& page, const TWebIni& settings, const BrowseRecordState& record);

  const std::string& ProjectFolder() const { return projectFolder_; }
  // Where the browser is sent for a file saved in the web folder: the local
  // web server's address when one is set, else the file itself.
  std::string AddressOf(const TWebIni& settings, const std::string& file) const;

  // The page shown last.
  int pageId = 0;
  int pageType = 0;
  std::string category;
  std::string language;
  std::string folder;  // absolute, ends with "/"
  std::string prefix;  // "../" below the web folder
  std::string fileName;
  bool root = true;
  // Kept by the site model for the current record.
  bool browseLayout = false;
  bool subSubMenu = false;
  std::string currentFile;
  std::string pageFolder;
  std::string menuPageName;
  BrowseModeSettings settings;

 private:
  BrowserNavigator& browser_;
  int copiesShown_ = 0;
  std::string projectFolder_;
};

// The rewrite's values of the project and its template for an editing mode.
BrowseRewriteOptions MakeBrowseRewriteOptions(const TWebIni& settings, int editingMode, bool rootPage);

}  // namespace vlm
