// The site build's services as the main window provides them: generation's
// services, with the status bar, its progress bar, the build progress panel
// in the page area and the upload window added.
#pragma once
#include "generation/core/generation_services.h"

namespace vlm {

class MainWindow;
class ShellPageView;

class ShellBuildServices : public GenerationBuildServices {
 public:
  ShellBuildServices(MainWindow& window, ShellPageView& pageView) : window_(window), pageView_(pageView) {}

  void ShowStatus(int panel, const std::string& text) override;
  void SetMainProgress(int position) override;
  void StepMainProgress(int step) override;
  void SetMainProgressMax(int maximum) override;
  void AttachProgressPanel(BuildProgress& progress) override;
  void DetachProgressPanel(BuildProgress& progress) override;
  void ShowUploadDialog(bool autoStart) override;
  // The page view's browse view and editor.
  void ReloadBrowsePage() override;
  void ShowCurrentBrowsePage() override;
  void UpdateEditorLayout() override;
  void LoadBrowseModeSettings(const std::string& projectFolder, const std::string& templateFolder) override;

 private:
  MainWindow& window_;
  ShellPageView& pageView_;
};

}  // namespace vlm
