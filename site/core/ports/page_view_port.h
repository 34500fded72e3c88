// The page area of the main window as the operations module drives it: the
// page editor, the embedded browser and its browse view, the view mode
// buttons, the page-HTML window and the pending menu updates panel (the browse view's
// own steps are build services). The shell
// installs its implementation; the headless default does nothing.
#pragma once
#include <string>

namespace vlm {

// What the page-HTML window edits: a page's own frame and CSS.
struct PageFrameText {
  std::string html;
  std::string notice;  // shown above the editor
  int pageId = 0;
  bool mobile = false;
  std::string css;
};

// What the browse view follows of the current record on every data change.
struct BrowseRecordState {
  std::string menuPageName;  // W_CATEGORY as a file name + ".html"; empty: W_CATEGORY is empty
  std::string fileName;      // the page's generated file name
  std::string folder;        // web folder + page folder, absolute, ends with "/"
  std::string externalLink;  // W_EXTERNLINK
  bool subMenu = false;      // the page shows a third menu level
  bool noTemplate = false;   // the page is shown without the template (the browse layout)
};

class PageViewPort {
 public:
  virtual ~PageViewPort() = default;

  virtual void ShowPageEditor(bool visible) {}
  // Presses the button of the mode (0 edit, 1 browse, 2 server, 3 page HTML)
  // and releases the others.
  virtual void PressModeButton(int mode) {}
  // Lets the embedded browser follow any link (the page on the server).
  virtual void SetFreeNavigation(bool on) {}
  virtual void NavigateBrowser(const std::string& url) {}
  // Saves what the embedded browser shows as the template's preview picture
  // (asking whether the installed template's picture follows).
  virtual void TakeTemplateScreenshot() {}
  virtual void EnableTextStyles(bool enabled) {}
  // The page editor's width in pixels; 0 when there is no editor.
  virtual int EditorWidth() const { return 0; }

  virtual bool PageHtmlWindowOpen() const { return false; }
  // The page the page-HTML window shows; 0 when none.
  virtual int PageHtmlPageId() const { return 0; }
  // Creates the page-HTML window in the page area for a page folder.
  virtual void OpenPageHtmlWindow(const std::string& pageFolder) {}
  virtual void ClosePageHtmlWindow() {}
  virtual void LoadPageFrame(const PageFrameText& frame) {}

  // The browse view follows the current record: a page file other than the
  // one it holds is loaded, and the editor's remembered scroll is forgotten.
  virtual void FollowRecord(const BrowseRecordState& record) {}
  // The ribbon's editing tool bars (off for a page edited as HTML).
  virtual void EnableEditingTools(bool enabled) {}

  virtual void ShowPendingMenuUpdates() {}
  virtual void HidePendingMenuUpdates() {}
};

PageViewPort& pageViewPort();
PageViewPort* setPageViewPort(PageViewPort* port);  // nullptr: back to the default

}  // namespace vlm
