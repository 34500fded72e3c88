// Build services that record what a build asks for, with hooks for the stages.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/dataset/dataset.h"
#include "site/core/build/build_progress.h"
#include "site/core/ports/build_services.h"

namespace vlm::testing {

// Takes the place of the program's build services for as long as the object lives: the constructor
// installs it and keeps the previous one, and the destructor puts that back, so nested objects
// must end in reverse order. Calls do no building; most only raise a counter or add to a list that
// the test reads afterwards. The two page stages and the template call then run an optional hook,
// which lets a test act in the middle of a build.
class RecordingBuildServices final : public BuildServices {
 public:
  RecordingBuildServices() { previous_ = setBuildServices(this); }
  ~RecordingBuildServices() override { setBuildServices(previous_); }

  void RenderChangedPages() override {
    ++stageOne;
    if (onStageOne) onStageOne();
  }
  void BuildAllPages(Dataset& snapshot) override {
    ++stageTwo;
    // Counted before the hook runs, so rows the hook adds or removes do not change it.
    snapshotRows = snapshot.RecordCount();
    if (onStageTwo) onStageTwo(snapshot);
  }
  void RenderMobilePages() override { ++mobilePages; }
  void WriteXmlSitemaps(const std::string&) override { ++sitemaps; }
  void WriteMobileIndex(const std::string& colours) override { mobileIndexColours.push_back(colours); }
  std::string GetTemplateSection(const std::string& name) override {
    return name == "COMPANYTITLEIMAGE" ? titleSection : "";
  }
  void CopyLoginImages() override { ++loginImages; }
  void RenderCurrentPage() override { ++currentPageRenders; }
  void WriteAdminScripts() override { ++adminScripts; }
  void ShowUploadDialog(bool autoStart) override { uploads.push_back(autoStart); }
  void ApplyTemplate(bool flag) override {
    templatesApplied.push_back(flag);
    if (onApplyTemplate) onApplyTemplate();
  }
  void ShowStatus(int panel, const std::string& text) override { status.push_back(std::to_string(panel) + ":" + text); }
  // Counts only moves to position 0: the positions 0, 50, 0 add 2.
  void SetMainProgress(int position) override { progressResets += position == 0; }
  void ReloadBrowsePage() override { ++browseReloads; }
  void LoadTemplateStyles() override { ++templateStyleLoads; }
  void AttachProgressPanel(BuildProgress& progress) override {
    ++panelsAttached;
    // The empty function only makes onChanged set; nothing is drawn.
    if (showsPanel) progress.onChanged = [] {};
  }
  void DetachProgressPanel(BuildProgress&) override { ++panelsDetached; }

  std::function<void()> onStageOne;
  std::function<void(Dataset&)> onStageTwo;
  std::function<void()> onApplyTemplate;
  bool showsPanel = false;  // a panel shows the progress attached, as the window's does
  // snapshotRows starts at -1, which tells a stage that never ran from a snapshot with 0 rows.
  int stageOne = 0, stageTwo = 0, snapshotRows = -1, mobilePages = 0, sitemaps = 0, loginImages = 0, adminScripts = 0,
      currentPageRenders = 0, progressResets = 0, panelsAttached = 0, panelsDetached = 0, browseReloads = 0,
      templateStyleLoads = 0;
  std::vector<bool> uploads, templatesApplied;
  std::vector<std::string> mobileIndexColours, status;
  std::string titleSection;

 private:
  BuildServices* previous_;
};

}  // namespace vlm::testing
