// The main window's build commands and the fixed flags each passes to the
// site build.
#pragma once
#include <string>

#include "site/core/operations/web_module.h"

namespace vlm {

enum class BuildCommand { kBuild, kFullBuild, kFullBuildWithGraphics, kOfflinePreview, kPublish, kUpload };

struct BuildCommandInfo {
  BuildCommand command;
  const char* objectName;  // the action's object name
  const char* caption;
  const char* shortcut;  // Qt key sequence text, "" for none
  BuildSiteFlags flags;
  bool closesEditors;  // the template editors close first
};

// One row per command; the window builds its actions from it.
const BuildCommandInfo& BuildCommandRow(BuildCommand command);
const BuildCommandInfo* BuildCommandRows(std::size_t& count);

// What the build commands need of the window around them.
class BuildCommandHost {
 public:
  virtual ~BuildCommandHost() = default;
  // The template editor and the editable-images window.
  virtual void CloseTemplateEditors();
  virtual void ShowStatus(int panel, const std::string& text) {}
  virtual void SetProgressMax(int maximum) {}
  virtual void SetProgress(int position) {}
};

// Runs a command on the bound project. Publish does nothing without one and
// only raises a visible upload window. Returns the build's result (false
// when nothing was built).
bool RunBuildCommand(BuildCommand command, BuildCommandHost& host);

// "Last Build Time : mm:ss sec  Pages Processed : N ".
std::string BuildTimeText(double elapsedSeconds, int pagesProcessed);

}  // namespace vlm
