// The program run on a copy of the sample as a user meets it: the main
// window at a fixed place, the index page open in the page editor with the
// caret at its start, no desktop dialogs or launchers; steps run there,
// then the window closes and the program ends.
#pragma once
#include <functional>
#include <string>

namespace vlm {
class MainWindow;
class PageEditorHost;
}  // namespace vlm

namespace vlm::testing {

class StagedProgram;

enum class SampleFiles {
  ShippedTemplates,  // copies of the shipped templates, for pages built into their frame
  ShippedData,       // the built program folder's templates, back-end and presets (the site script)
};

struct SampleRunSetup {
  SampleFiles files = SampleFiles::ShippedTemplates;
  std::function<void(StagedProgram&)> stage = {};  // more files before the program starts
  // Runs once the program ended, while the built site (its folder given) is still there.
  std::function<void(const std::string& web)> afterEnd = {};
};

struct SampleRun {
  MainWindow& window;
  PageEditorHost& host;
  const StagedProgram& program;

  std::string Web() const;  // the built site's folder
  // Builds the site as the Build button does and reads the index page it wrote.
  std::string BuildIndex();
};

void RunOnSampleIndex(const std::function<void(SampleRun&)>& steps, const SampleRunSetup& setup = {});

}  // namespace vlm::testing
