// The mini editor: a small page editor with its own tool bar and context
// menu that other dialogs embed to edit content kept outside the page text
// (form layouts, hidden layers, randomizer entries, the mobile page). The
// form itself is never shown: a host takes `panel_minieditor` onto one of
// its pages, enables and loads `mini_richview`, saves it and frees the form.
// Every command goes through the page editor's commands on this editor.
#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "document/core/document.h"
#include "editor/core/api/active_editor.h"

class QToolButton;

namespace vlm {

namespace editor {
class EditorCore;
class PageEditorView;
}  // namespace editor
class FormattingToolbar;
class MiniEditorMenu;

class Tfrm_minieditor : public QWidget {
  Q_OBJECT

 public:
  // The editor's text and paragraph styles are the host's sheet (shared
  // with the page editor, so styles mean the same in both).
  explicit Tfrm_minieditor(richdoc::SharedStyleSheet styles = nullptr);
  ~Tfrm_minieditor() override;

  editor::EditorCore& Editor() { return *editor_; }
  FormattingToolbar& Toolbar() { return *toolbar_; }
  // Shows the caret's context menu at a viewport point (the right button does).
  void PopupContextMenu(QPoint at);
  // The context menu's entries as the caret's object asks; runs before the
  // menu opens and after every mouse release in the editor.
  void UpdateContextMenu();

  // The host may free its page, and with it the panel, before the form.
  QPointer<QWidget> panel_minieditor;
  QPointer<editor::PageEditorView> mini_richview;  // starts disabled
  QWidget* panel_tools;                            // enabled by the first mouse press
  bool LoginFormHost = false;
  bool EditableAreaHost = false;
  bool LayerContentHost = false;  // edits a randomizer entry or a hidden layer
  bool MobileHost = false;

 private:
  void BuildToolPanel();
  void AddToolButtons();
  QToolButton* ToolButton(const char* name, const QString& text, const QString& tip);
  // "Properties", the link button and a double click: the object at the caret.
  void EditCurrentObject(bool fromDoubleClick);
  void OnDoubleClick(int itemCode);
  // The page's charset for pastes: -1 in projects that write UTF-8.
  int PasteCharset() const;
  // The open template's bullet pictures for the view and the Bullets menu.
  void LoadBullets();

  std::unique_ptr<editor::EditorCore> editor_;
  // While its dialog is open, link pickers list this editor's hidden layers.
  editor::ActiveEditorRegistration active_;
  FormattingToolbar* toolbar_;
  MiniEditorMenu* menu_;
};

}  // namespace vlm
