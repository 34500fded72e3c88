/*
 * Fills the ribbon's Page content group with actions that insert something at the caret. Each
 * action wraps a small function taking the editor, and RunPageContentInsert is the one gate they
 * pass through: it checks the project and host, runs the function and refreshes the caret display.
 * The special characters hang in a menu under one button and take the same path.
 */
#include "shell/gui/page_editor/page_content_commands.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <functional>

#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/page_editor/horizontal_rule.h"
#include "shell/core/page_editor/plugin_commands.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/program_state.h"

namespace vlm {
namespace {

// Runs an insert on the page editor of an open project; the caret's style
// shows again afterwards.
void RunPageContentInsert(bool guarded, const std::function<void(editor::IEditor&)>& insert) {
  PageEditorHost* host = MainPageEditor();
  if (AppState() != kProjectBound || !host) return;
  // IsReadyForEditing is called for unguarded inserts too, where its answer is ignored; swapping
  // the operands would skip that call.
  if (!IsReadyForEditing() && guarded) return;
  insert(host->Editor());
  host->View().CaretMoved();
}

// The window owns the action and is also the connection's context. The insert function is moved
// into the connection, so it lives as long as that does.
QAction* PageContentAction(MainWindow& window, const char* caption, const char* name, bool guarded,
                           std::function<void(editor::IEditor&)> insert) {
  auto* action = new QAction(caption, &window);
  action->setObjectName(name);
  QObject::connect(action, &QAction::triggered, &window,
                   [guarded, insert = std::move(insert)] { RunPageContentInsert(guarded, insert); });
  return action;
}

void AddSpecialCharacters(MainWindow& window, QMenu& menu) {
  // The number is the code handed to InsertSpecialCharacter and the position is only the menu
  // order. The first entry, Line Break, sends 11, so rows can be moved but their numbers must stay
  // with their captions.
  static constexpr std::pair<int, const char*> kCharacters[] = {
      {11, "Line Break"},
      {9, "Non-Breaking Space"},
      {10, "Page Break (Printing)"},
      {13, "Non-Breaking dash"},
      {1, "Copyright"},
      {2, "Registered"},
      {3, "Trademark"},
      {4, "Pound"},
      {5, "Yen"},
      {6, "Euro"},
      {7, "Plus/Minus"},
      {8, "Cents"},
      {12, "Ampersand"},
  };
  for (const auto& [code, caption] : kCharacters) {
    QAction* entry = menu.addAction(caption);
    entry->setData(code);
    QObject::connect(entry, &QAction::triggered, &window, [code] {
      RunPageContentInsert(
          false, [code](editor::IEditor& editor) { editorCommandPort().InsertSpecialCharacter(editor, code); });
    });
  }
}

}  // namespace

void InstallPageContentCommands(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Page content") : nullptr;
  if (!group) return;
  auto insertPictures = [](editor::IEditor& editor) { editorCommandPort().InsertImages(editor); };
  // Both picture actions run the same insert. They differ in the guard: Picture is the one action
  // here that does nothing while the editor is not ready.
  group->AddAction(PageContentAction(window, "Insert Pictures/Slideshows", "act_web_addBitmap", false, insertPictures));
  group->AddAction(PageContentAction(window, "Picture", "btn_menumorepictures", true, insertPictures));

  auto* characters = new QMenu(&window);
  AddSpecialCharacters(window, *characters);
  auto* special = new QAction("Special Characters", &window);
  special->setObjectName("act_specialcharacters");
  special->setMenu(characters);
  // The action has no triggered handler of its own, so a press on its button has to open the menu
  // at once. AddAction may return no button, hence the check.
  if (QToolButton* button = group->AddAction(special)) button->setPopupMode(QToolButton::InstantPopup);

  group->AddAction(PageContentAction(window, "Horizontal Rule", "act_horizontalrule", false,
                                     [](editor::IEditor& editor) { InsertHorizontalRule(editor); }));
  group->AddAction(PageContentAction(window, "Lorem Ipsum", "act_loremipsum", false,
                                     [](editor::IEditor& editor) { editorCommandPort().InsertLoremIpsum(editor); }));
  group->AddAction(PageContentAction(window, "Html", "atb_html", false,
                                     [](editor::IEditor& editor) { InsertPlugin(editor, "htmlcode"); }));
}

}  // namespace vlm
