// The site build's services as the main window provides them: generation's
// services, with the status bar, its progress bar, the build progress panel
// in the page area and the upload window added.
#pragma once
#include "generation/core/generation_services.h"

namespace vlm {

class MainWindow;

class ShellBuildServices : public GenerationBuildServices {
 public:
  explicit ShellBuildServices(MainWindow& window) : window_(window) {}

  void ShowStatus(int panel, const std::string& text) override;
  void SetMainProgress(int position) override;
  void StepMainProgress(int step) override;
  void SetMainProgressMax(int maximum) override;
  void AttachProgressPanel(BuildProgress& progress) override;
  void DetachProgressPanel(BuildProgress& progress) override;
  void ShowUploadDialog(bool autoStart) override;

 private:
  MainWindow& window_;
};

}  // namespace vlm
