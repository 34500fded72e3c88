// What the page view's browser may follow. The shown page talks back to the
// program through navigations (position reports, edit-button posts, links
// to other pages); this decides for each one whether the browser follows
// it and which program action it stands for. No window and no browser here:
// the caller carries out the action.
#pragma once

#include <string>

#include "shell/core/pageview/page_area_layout.h"

namespace vlm {

struct NavigationRequest {
  std::string url;
  std::string postData;  // url-encoded form fields of a post, else empty
  bool mainFrame = true;
};

struct NavigationState {
  bool projectOpen = false;
  bool projectBound = false;  // AppState 9
  int editingMode = kModeEdit;
  bool editorExists = false;
  std::string projectFolder;  // ends with "/"
  std::string localhostUrl;   // LOCALHOSTURL, empty without a local web server
};

// The project behind the page view, asked while a navigation is decided.
class NavigationSite {
 public:
  virtual ~NavigationSite() = default;
  virtual bool FileExists(const std::string& path) const = 0;
  virtual std::string ReadText(const std::string& path) const = 0;
  // The W_ID of the page generated as fileName into folderName ("--root--"
  // for the web folder); 0 when none.
  virtual int FindPageIdByFile(const std::string& fileName, const std::string& folderName) const = 0;
  // The absolute generated file of page pageId; empty when there is none.
  virtual std::string GeneratedPageFile(int pageId) const = 0;
};

enum class NavigationAction {
  kNone,
  kSavePureHtml,  // pageId, path, html
  kPlaceEditor,   // box
  kOpenAdvancedSettings,
  kAreaRequest,   // text: the pending area request (opened 200 ms later)
  kEditImages,    // text: the image map's name
  kEditSiteName,  // slogan: which line
  kEditPageHeader,
  kLoadPage,     // pageId, folder, fileName; the tree selects pageId
  kNavigateTo,   // path: a file the browser is sent to
  kShowMessage,  // text: an information message
};

struct NavigationDecision {
  bool allow = false;
  NavigationAction action = NavigationAction::kNone;
  std::string statusText;  // for the status bar's browser panel; empty leaves it
  std::string text;
  std::string path;
  std::string html;
  std::string folder;
  std::string fileName;
  int pageId = 0;
  bool slogan = false;
  ReportedContentBox box;
};

inline constexpr const char* kLoadingPageStatus = "Loading Page";

NavigationDecision DispatchNavigation(const NavigationRequest& request, const NavigationState& state,
                                      const NavigationSite& site);

}  // namespace vlm
