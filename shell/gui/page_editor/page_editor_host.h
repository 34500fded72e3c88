// The page editor in the main window: an editing core and its view in the
// page area, bound to the page table's W_PAGE while a project is open, with
// the hints, the context menu, double clicks and dropped pictures around it.
#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/api/active_editor.h"
#include "editor/core/api/position.h"
#include "editor/core/toolbar/text_button.h"
#include "editor/gui/view/page_editor_view.h"
#include "shell/core/page_editor/editor_menu_state.h"
#include "shell/core/page_editor/item_hint.h"
#include "shell/core/page_editor/template_look.h"

class QMenu;

namespace vlm {

namespace editor {
class EditorCore;
}  // namespace editor
class EditorPopupMenu;
class FormattingToolbar;
class ExportContext;
class MainWindow;
class PageEditorBinding;
class PagePictureLoader;
class TProject;

class PageEditorHost : public QObject {
  Q_OBJECT
 public:
  explicit PageEditorHost(MainWindow& window);
  ~PageEditorHost() override;

  editor::EditorCore& Editor() { return *editor_; }
  editor::PageEditorView& View() { return *view_; }
  PageEditorBinding& Binding() { return *binding_; }
  bool Exists() const { return project_ != nullptr; }

  // The open project's page table shown in the editor; the view takes the page area.
  void BindProject(TProject& project);
  void UnbindProject();
  // Unlinks the editor from the table while the table is rewritten, and links it again.
  void SetLinked(bool linked);
  // The current record is shown again when its stored page changed.
  void Refresh();

  // What the site model asks of the main window's editor.
  void DisableUndoRedo();
  void FocusWhenAsked();
  void ClearLinkHint();
  void SetPicturePrefixes(const std::string& pasted, const std::string& imported);
  void ShowPageBackground(const std::string& bodyTag, const std::string& folder, bool none);
  void ApplyPageCharset(int charset) { charset_ = charset; }
  int PasteCharset() const;
  void ApplyRemappedPageStyles();
  // The open template's look in the view: page margins, bullet pictures,
  // page buttons, cell backgrounds read from the site's pictures, and the
  // shown page's background. Binding a project and every change of template
  // or style come here.
  void ApplyTemplateLook();
  // The template's styles into the shared sheet, the editor and the
  // formatting tool bar's combos and menus.
  void LoadTemplateStyles();
  FormattingToolbar* Toolbar();
  // web/ + the current page's folder; "" without an open page.
  std::string PageWebFolder() const;
  // Where the formatting tool bars draw text buttons.
  editor::ButtonPlace ButtonPlace() const;

  // Picture files dropped onto the page; those taken leave the list.
  // True when one was inserted.
  bool DropFiles(std::vector<std::string>& files);
  std::optional<editor::TakenPicture> TakePicture(const std::string& file);
  bool PasteClipboardPicture();

 private:
  void OnChange();
  void OnMouseOverItem(const editor::Position& at, int zone);
  void OnDoubleClick(int itemCode);
  void OnContextMenu(QPoint at);
  void RunProperties(bool fromDoubleClick, int directCode);
  void WirePopupMenu();
  // The clipboard and undo commands in the ribbon's Clipboard group.
  void AddRibbonCommands();
  void SearchInPage();
  EditorMenuSubject MenuSubject() const;

  MainWindow& window_;
  std::unique_ptr<editor::EditorCore> editor_;
  editor::ActiveEditorRegistration active_;  // link pickers list this editor's hidden layers
  QPointer<editor::PageEditorView> view_;    // the window's child; deleted first when the host goes
  std::unique_ptr<PageEditorBinding> binding_;
  std::unique_ptr<PagePictureLoader> pictures_;
  std::unique_ptr<ExportContext> styleCss_;
  EditorPopupMenu* popup_;
  QPointer<FormattingToolbar> toolbar_;  // in the ribbon; goes with the host, whose editor it binds
  TProject* project_ = nullptr;
  HintTracker hints_;
  bool cellSizeShown_ = false;
  std::optional<EditorMargins> margins_;  // the template's; none: each page's own
  bool focusAsked_ = false;
  bool repaintQueued_ = false;
  int charset_ = 1;
  std::string pastedPrefix_, importedPrefix_;
};

// The main window's page editor while it exists (the editor commands' current
// editor lives inside it); null before and after.
PageEditorHost* MainPageEditor();

}  // namespace vlm
