// The main window as the site model reaches it: each group of the ports
// forwards to the window part that owns it (the editing modes and the
// browse view to the page view).
#pragma once
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/page_view_port.h"

namespace vlm {

class MainWindow;
class PageSettingsRibbon;
class ShellPageView;

class ShellWindowPort : public MainWindowPort {
 public:
  ShellWindowPort(MainWindow& window, ShellPageView& pageView) : window_(window), pageView_(pageView) {}

  void ShowRibbonPage(const std::string& caption) override;
  void SetCaption(const std::string& caption) override;
  void SetBusyCursor(bool busy) override;
  void RefreshRecentProjects() override;
  void ResetMaximisedEditor() override;
  void ApplyBidiMode(bool rightToLeft) override;
  void ShowFirstToolbarPage() override;
  bool UploadRunning() const override;
  void SetPageEditedCaption(const std::string& marker) override;
  void SetEditingMode(int mode, bool postFirst) override;
  int EditingMode() const override;
  void Relayout() override;
  void BrowseLoadPage(const std::string& folder, const std::string& fileName) override;

  // The project panels and the tree's actions (site/gui/panels).
  void ShowLanguageSettings(int languageIndex) override;
  void UpdateTreeActions() override;
  int PageHeaderItem() const override;
  void ShowMenuOptions(const MenuOptionsState& state) override;
  void ShowProjectOptions(const ProjectOptionsState& state) override;
  void ShowFavicon(const std::string& pictureFile) override;
  // The "Project Template" page's picture of the template style.
  void ShowTemplatePicture(const std::string& pictureFile) override;
  // 32 when the project's size choice is "32x32px", else 16.
  int FaviconSize() const override;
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
  void EnablePageMenuHtml(bool enabled) override;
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
  ShellPageView& pageView_;
  int busyDepth_ = 0;
};

}  // namespace vlm
