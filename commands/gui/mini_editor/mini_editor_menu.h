// The mini editor's context menu: its entries, each running the page
// editor's command on the mini editor, and their state copied from the
// MiniMenuState of the caret's object.
#pragma once
#include <QMenu>
#include <functional>

#include "commands/core/mini_editor/mini_menu_state.h"

namespace vlm {

namespace editor {
class EditorActions;
class IEditor;
}  // namespace editor

class MiniEditorMenu : public QMenu {
  Q_OBJECT

 public:
  // What the menu asks of the mini editor that owns it.
  struct Hooks {
    std::function<void()> properties;     // the object at the caret
    std::function<void(bool qr)> textTo;  // "Text To Button" or "Text to QR"
    std::function<int()> pasteCharset;
    std::function<void()> changed;  // after a command: lay out, show the caret
  };
  MiniEditorMenu(editor::IEditor& editor, editor::EditorActions& actions, Hooks hooks, QWidget* parent);

  void Apply(const MiniMenuState& state);
  // The Bullets entry shows the tool bar's bullets menu.
  void SetBulletsMenu(QMenu* bullets);

  QAction *undo, *redo, *cut, *copy, *paste, *pasteAsText;
  QAction *buttonToText, *textToButton, *textToQr, *buttonFactory, *replaceImage, *properties;
  QAction *divColumnInsert, *divColumnsDelete;
  QMenu *insert, *specialCharacters, *divMenu, *slidebarMenu, *listMenu, *tableMenu, *tabsMenu;
  QMenu *lists, *extra, *clear;
  QAction *cellProperties, *clearWidths, *clearHeights;

 private:
  void BuildEntries();
  void BuildBlockMenus();
  // Adds an entry that runs Work, then tells the owner.
  QAction* Entry(QMenu* menu, const QString& caption, std::function<void()> work);
  // An entry of a block or table menu running a table command by its code.
  QAction* TableEntry(QMenu* menu, const QString& caption, int code, bool keepBlockParams = false);

  editor::IEditor& editor_;
  Hooks hooks_;
  QAction* bullets_ = nullptr;
};

}  // namespace vlm
