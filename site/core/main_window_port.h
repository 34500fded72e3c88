// What the site model asks of the main window without knowing it: the shell
// installs its implementation; the headless default does nothing.
#pragma once
#include <string>

namespace vlm {

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  // Makes the ribbon page with this caption the active one.
  virtual void ShowRibbonPage(const std::string& caption);

  // --- Opening and closing projects.
  virtual void SetCaption(const std::string& caption) {}
  virtual void SetBusyCursor(bool busy) {}
  virtual void RefreshRecentProjects() {}
  // The language settings page's tag: -1 shows no language.
  virtual void SetLanguagePageTag(int tag) {}
  // Application, window and page editor right-to-left or left-to-right.
  virtual void ApplyBidiMode(bool rightToLeft) {}
  virtual void ResetMaximisedEditor() {}
  virtual void ShowFirstToolbarPage() {}
  // The three page-menu HTML controls.
  virtual void EnablePageMenuHtml(bool enabled) {}
  // Offers to save unsaved project notes before the project closes.
  virtual void CheckProjectNotes() {}
  // Shows a picture file in the favicon preview.
  virtual void ShowFavicon(const std::string& pictureFile) {}
  // The favicon size choice: 16 or 32 pixels.
  virtual int FaviconSize() const { return 16; }
};

MainWindowPort& mainWindowPort();
MainWindowPort* setMainWindowPort(MainWindowPort* port);

// Tells the user that the site address is not set and turns the ribbon to
// the project settings.
void ShowSiteUrlMissing();

}  // namespace vlm
