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
  virtual void EnableTextStyles(bool enabled) {}
  // The page editor's width in pixels; 0 when there is no editor.
  virtual int EditorWidth() const { return 0; }

  virtual bool PageHtmlWindowOpen() const { return false; }
  // Creates the page-HTML window in the page area for a page folder.
  virtual void OpenPageHtmlWindow(const std::string& pageFolder) {}
  virtual void ClosePageHtmlWindow() {}
  virtual void LoadPageFrame(const PageFrameText& frame) {}

  virtual void ShowPendingMenuUpdates() {}
  virtual void HidePendingMenuUpdates() {}
};

PageViewPort& pageViewPort();
PageViewPort* setPageViewPort(PageViewPort* port);  // nullptr: back to the default

}  // namespace vlm
