// The main window as the site model reaches it: each group of the ports
// forwards to the window part that owns it. The page view's own port stays
// a stand-in here (the neutral picture) until the page view takes it over.
#pragma once
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/page_view_port.h"

namespace vlm {

class MainWindow;
class PageSettingsRibbon;

class ShellWindowPort : public MainWindowPort {
 public:
  explicit ShellWindowPort(MainWindow& window) : window_(window) {}

  void ShowRibbonPage(const std::string& caption) override;
  void SetCaption(const std::string& caption) override;
  void SetBusyCursor(bool busy) override;
  void RefreshRecentProjects() override;
  void ResetMaximisedEditor() override { editorMaximised_ = false; }
  void ApplyBidiMode(bool rightToLeft) override;
  void ShowFirstToolbarPage() override;
  bool UploadRunning() const override;
  void SetPageEditedCaption(const std::string& marker) override;
  bool EditorMaximised() const { return editorMaximised_; }

  // The project panels and the tree's actions (site/gui/panels).
  void ShowLanguageSettings(int languageIndex) override;
  void UpdateTreeActions() override;
  int PageHeaderItem() const override;
  void ShowMenuOptions(const MenuOptionsState& state) override;
  void ShowProjectOptions(const ProjectOptionsState& state) override;
  // The page settings controls this port forwards the current page to.
  void SetPageSettings(PageSettingsRibbon* ribbon) { pageSettings_ = ribbon; }
  void ShowFileName(const std::string& fileName) override;
  void ShowPageFolder(const std::string& folder) override;
  void ShowSitemapSettings(int frequencyItem, int priorityItem) override;
  void ShowPageFlagStates(bool hiddenInMenu, bool templateHidden, bool archived) override;
  void ShowHiddenInMenuCaption(const std::string& caption, bool templateButtonEnabled) override;
  void ShowPageProtection(bool isProtected) override;
  void ShowSpecialPageSettings(int pageType) override;
  void CloseSpecialPageSettings() override;
  bool SaveSpecialPageSettings() override;
  void EnablePageSettings(bool enabled) override;
  void ShowPageTexts() override;
  void ShowProjectUrl(const std::string& url) override;
  // The language the Language Settings page writes (-1: none).
  void SetLanguagePageTag(int tag) override;
  void ApplyPendingSiteName() override;
  void ShowPageUseMenus(bool searchEnabled, bool searchChecked, bool profileChecked, bool errorEnabled,
                        bool errorChecked) override;

 private:
  PageSettingsRibbon* pageSettings_ = nullptr;
  int specialPageId_ = 0;  // the page the special-page settings panel shows
  MainWindow& window_;
  int busyDepth_ = 0;
  bool editorMaximised_ = false;
};

// Shows picture files in the page area (the neutral page of binding); the
// page view replaces this port with the browser.
class NeutralPageView : public PageViewPort {
 public:
  explicit NeutralPageView(MainWindow& window) : window_(window) {}
  void NavigateBrowser(const std::string& url) override;
  // The pending menu updates panel over the page area.
  void ShowPendingMenuUpdates() override;
  void HidePendingMenuUpdates() override;

 private:
  MainWindow& window_;
};

}  // namespace vlm
