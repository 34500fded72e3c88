/*
 * Fills two ribbon drop-downs from preset files and runs the chosen entry on the main page editor.
 * The menus hold only captions and click actions; each click goes through one guard that checks
 * the project and the editor, runs the command and then reports the caret as moved. The Div menu
 * hangs on an action that must already exist, so the block buttons have to be installed first.
 */
#include "foundation/gui/dialogs/dialog_owner.h"
#include "commands/gui/blocks/preset_menus.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <functional>

#include "commands/core/blocks/block_inserts.h"
#include "commands/gui/blocks/block_place.h"
#include "commands/gui/objects/css_button_command.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/toolbar/text_button.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/ribbon_bar.h"
#include "shell/gui/window/ribbon_dropdown.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The preset list of File as lines; with the user's presets file, framed
// unless listOnly.
std::vector<std::string> PresetLines(const std::string& file, bool listOnly, int& userCount) {
  userCount = 0;
  return SplitTextLines(LoadPresetList(file, userCount, {.listOnly = listOnly}));
}

// Runs Command on the page editor of an open project once it may be edited.
void OnPageEditor(const std::function<void(PageEditorHost&)>& command) {
  PageEditorHost* host = MainPageEditor();
  if (AppState() != kProjectBound || !host || !IsReadyForEditing()) return;
  command(*host);
  // This runs even when the user cancelled a dialog inside the command, as commands give no result
  // back.
  host->View().CaretMoved();
}

void AddEntry(QMenu& menu, const std::string& caption, std::function<void()> click) {
  QObject::connect(menu.addAction(QString::fromStdString(caption)), &QAction::triggered, &menu, std::move(click));
}

void InsertDivPreset(const std::string& name) {
  // The name can be taken by reference here because the command runs before OnPageEditor returns.
  OnPageEditor([&name](PageEditorHost& host) {
    const std::string params = LoadPreset("div.ini", name, WebIni()->ProjectFolder() + "web/extimages/");
    editor::EditorCore& editor = host.Editor();
    // The block goes straight in, without the properties dialog that InsertBlockAtCaret opens.
    InsertBlockTable(editor, MakeDivPresetBlock(params, PlaceAtCaret(editor, host.View()), editor.document().styles()));
  });
}

void FillDivPresetsMenu(QMenu& menu) {
  // The menu is refilled on each opening, so the old entries must go first or they would pile up.
  menu.clear();
  int userCount = 0;
  for (const std::string& name : PresetLines("div.ini", true, userCount))
    if (!name.empty()) AddEntry(menu, name, [name] { InsertDivPreset(name); });
}

void InsertTemplateButton() {
  OnPageEditor([](PageEditorHost& host) {
    editor::NewButton(host.Editor(), host.ButtonPlace(), false, [] {
      return QInputDialog::getText(DialogOwner(), "Text To Button", "Button caption").toStdString();
    });
  });
}

void EditButtonPreset(const std::string& name) {
  OnPageEditor([&name](PageEditorHost& host) { EditCssButton(host.Editor(), name); });
}

// The template button; the image-button presets; the CSS button presets with
// their manager; the Button Factory.
void FillButtonsMenu(QMenu& menu) {
  menu.clear();
  AddEntry(menu, "Template button", InsertTemplateButton);
  int userCount = 0;
  const std::vector<std::string> images = PresetLines("bfactory.ini", false, userCount);
  // The framed list's first and last lines are left out: of five lines, those at index 1 to 3
  // become entries. Writing the bound as i + 1 keeps an empty list from wrapping round below zero.
  // The caption is copied into the click action, which outlives the list.
  for (size_t i = 1; i + 1 < images.size(); ++i)
    AddEntry(menu, images[i], [name = images[i]] { EditButtonPreset(name); });
  menu.addSeparator();
  const std::vector<std::string> css = PresetLines("bfactory2.ini", false, userCount);
  // Here only the first line is left out and the last one stays; blank lines are skipped.
  for (size_t i = 1; i < css.size(); ++i)
    if (!css[i].empty()) AddEntry(menu, css[i], [name = css[i]] { EditButtonPreset(name); });
  menu.addSeparator();
  AddEntry(menu, "Button Factory", [] { EditButtonPreset(""); });
}

}  // namespace

void InstallPresetMenus(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  if (!page) return;
  auto* layout = page->findChild<RibbonGroup*>("group_Tables and Layout");
  auto* div = window.findChild<QAction*>("abtn_div");
  // Without the Div action only its menu is dropped; the Button entry below is still made.
  if (layout && div) SetRibbonDropDown(*layout, *div, RefillingMenu(&window, "pop_divpresets", FillDivPresetsMenu));

  auto* content = page->findChild<RibbonGroup*>("group_Page content");
  if (!content) return;
  auto* button = new QAction("Button", &window);
  button->setObjectName("btn_inserbutton");
  QObject::connect(button, &QAction::triggered, &window, InsertTemplateButton);
  content->AddAction(button);
  SetRibbonDropDown(*content, *button, RefillingMenu(&window, "pop_buttons", FillButtonsMenu));
}

}  // namespace vlm
