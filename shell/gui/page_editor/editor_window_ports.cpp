/*
 * Joins the page editor to the main window's ports. The window port forwards its editor calls to
 * PageEditorHost, while the build services and the project binder run the shell's own step first
 * and then the editor's. All three hold only a reference to the same host, which must outlive
 * them.
 */
#include "shell/gui/page_editor/editor_window_ports.h"

#include "editor/gui/view/page_editor_view.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/project.h"

namespace vlm {

bool EditorWindowPort::EditorExists() const { return editor_.Exists(); }
void EditorWindowPort::BindEditor(bool bound) { editor_.SetLinked(bound); }
void EditorWindowPort::DisableUndoRedo() { editor_.DisableUndoRedo(); }
void EditorWindowPort::FocusEditorWhenAsked() { editor_.FocusWhenAsked(); }
void EditorWindowPort::ClearLinkHint() { editor_.ClearLinkHint(); }

void EditorWindowPort::SetPicturePrefixes(const std::string& pasted, const std::string& imported) {
  editor_.SetPicturePrefixes(pasted, imported);
}

void EditorWindowPort::ShowPageBackground(const std::string& bodyTag, const std::string& folder, bool none) {
  editor_.ShowPageBackground(bodyTag, folder, none);
}

void EditorWindowPort::ApplyPageCharset(int charset) { editor_.ApplyPageCharset(charset); }
void EditorWindowPort::ApplyRemappedPageStyles() { editor_.ApplyRemappedPageStyles(); }

void EditorBuildServices::RefreshPageEditor() { editor_.Refresh(); }
// The page view is laid out before the template's look is applied to the editor.
void EditorBuildServices::UpdateEditorLayout() {
  ShellBuildServices::UpdateEditorLayout();
  editor_.ApplyTemplateLook();
}

void EditorBuildServices::LoadTemplateStyles() {
  editor_.LoadTemplateStyles();
  editor_.ApplyTemplateLook();
}

void EditorProjectBinder::BindProject(TProject& project) {
  ShellBinder::BindProject(project);
  // The shell's binding returns early for an unreadable table without reporting it, so the state
  // is checked again here; otherwise the editor would be bound to a project the window does not
  // treat as bound.
  if (project.stateCode == kOpenTableUnreadable) return;
  editor_.BindProject(project);
}

void EditorProjectBinder::UnbindProject(TProject& project) {
  ShellBinder::UnbindProject(project);
  editor_.UnbindProject();
}

}  // namespace vlm
