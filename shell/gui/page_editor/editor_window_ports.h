// The main window's ports with the page editor added: the site model's
// questions about the editor, the build's editor refresh, the editor's width
// for the page view, and the editor bound along with a project.
#pragma once
#include "shell/gui/binding/shell_binder.h"
#include "shell/gui/binding/shell_build_services.h"
#include "shell/gui/window/shell_window_port.h"

namespace vlm {

class PageEditorHost;

class EditorWindowPort : public ShellWindowPort {
 public:
  EditorWindowPort(MainWindow& window, PageEditorHost& editor) : ShellWindowPort(window), editor_(editor) {}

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

class EditorPageView : public NeutralPageView {
 public:
  EditorPageView(MainWindow& window, PageEditorHost& editor) : NeutralPageView(window), editor_(editor) {}
  int EditorWidth() const override;

 private:
  PageEditorHost& editor_;
};

class EditorBuildServices : public ShellBuildServices {
 public:
  EditorBuildServices(MainWindow& window, PageEditorHost& editor) : ShellBuildServices(window), editor_(editor) {}
  void RefreshPageEditor() override;
  void UpdateEditorLayout() override;

 private:
  PageEditorHost& editor_;
};

class EditorProjectBinder : public ShellBinder {
 public:
  EditorProjectBinder(MainWindow& window, PageEditorHost& editor) : ShellBinder(window), editor_(editor) {}
  void BindProject(TProject& project) override;
  // The table is posted first, the editor's page with it.
  void UnbindProject(TProject& project) override;

 private:
  PageEditorHost& editor_;
};

}  // namespace vlm
