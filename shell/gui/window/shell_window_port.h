// The main window as the site model reaches it: each group of the ports
// forwards to the window part that owns it. The page view's own port stays
// a stand-in here (the neutral picture) until the page view takes it over.
#pragma once
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/page_view_port.h"

namespace vlm {

class MainWindow;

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

 private:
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

 private:
  MainWindow& window_;
};

}  // namespace vlm
