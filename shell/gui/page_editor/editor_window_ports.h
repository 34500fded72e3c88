// The main window's ports with the page editor added: the site model's
// questions about the editor, the build's editor refresh, the editor's width
// for the page view, and the editor bound along with a project. The editor's
// view lies in the page view's editor slot, over the shown page.
#pragma once
#include "shell/gui/binding/shell_binder.h"
#include "shell/gui/binding/shell_build_services.h"
#include "shell/gui/window/shell_window_port.h"

namespace vlm {

class PageEditorHost;
class ShellPageView;

class EditorWindowPort : public ShellWindowPort {
 public:
  EditorWindowPort(MainWindow& window, ShellPageView& pageView, PageEditorHost& editor)
      : ShellWindowPort(window, pageView), editor_(editor) {}

  bool EditorExists() const override;
  void BindEditor(bool bound) override;
  void DisableUndoRedo() override;
  void FocusEditorWhenAsked() override;
  void ClearLinkHint() override;
  void SetPicturePrefixes(const std::string& pasted, const std::string& imported) override;
  void ShowPageBackground(const std::string& bodyTag, const std::string& folder, bool none) override;
  void ApplyPageCharset(int charset) override;
  void ApplyRemappedPageStyles() override;

 private:
  PageEditorHost& editor_;
};

class EditorBuildServices : public ShellBuildServices {
 public:
  EditorBuildServices(MainWindow& window, ShellPageView& pageView, PageEditorHost& editor)
      : ShellBuildServices(window, pageView), editor_(editor) {}
  void RefreshPageEditor() override;
  void UpdateEditorLayout() override;
  void LoadTemplateStyles() override;

 private:
  PageEditorHost& editor_;
};

class EditorProjectBinder : public ShellBinder {
 public:
  EditorProjectBinder(MainWindow& window, ShellPageView& pageView, PageEditorHost& editor)
      : ShellBinder(window, pageView), editor_(editor) {}
  void BindProject(TProject& project) override;
  // The table is posted first, the editor's page with it.
  void UnbindProject(TProject& project) override;

 private:
  PageEditorHost& editor_;
};

}  // namespace vlm
