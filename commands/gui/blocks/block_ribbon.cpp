/*
 * Turns a fixed table of blocks into ribbon buttons and carries a click through to the insert. A
 * click opens a grid picker, the picker's answer becomes a count of rows or columns, and the count
 * goes to InsertBlockAtCaret with the current host. The project state is checked both when the
 * picker opens and when it answers.
 */
#include "commands/gui/blocks/block_ribbon.h"

#include <QAction>
#include <QToolButton>

#include "commands/gui/blocks/block_place.h"
#include "commands/gui/tables/grid_picker.h"
#include "editor/core/edit/editor_core.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/core/window/ready_for_editing.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/core/pageview/page_view_services.h"
#include "shell/gui/window/ribbon_bar.h"
#include "site/core/project/program_state.h"

namespace vlm {
namespace {

struct BlockButton {
  const char* name;
  const char* caption;
  BlockKind kind;
  GridPicker::Shape shape;
};

// The buttons are added in this order, and the object names are how other code finds them:
// InstallPresetMenus looks up abtn_div to hang its menu on it.
constexpr BlockButton kBlockButtons[] = {
    {"abtn_div", "Div Block", BlockKind::Div, GridPicker::Shape::Columns},
    {"abtn_htabs", "Tabs", BlockKind::Tabs, GridPicker::Shape::Columns},
    {"abtn_vtabs", "Vertical Tabs", BlockKind::VTabs, GridPicker::Shape::Rows},
    {"abtn_vlist", "Vertical List", BlockKind::List, GridPicker::Shape::Rows},
    {"abtn_slidebar", "Slidebar", BlockKind::Scroller, GridPicker::Shape::Columns},
    {"abtn_accordion", "Accordion", BlockKind::Accordion, GridPicker::Shape::Columns},
};

void OpenBlockPicker(QToolButton* opener, const BlockButton& button) {
  if (AppState() != kProjectBound || !MainPageEditor()) return;
  if (!IsReadyForEditing()) return;
  const BlockKind kind = button.kind;
  auto* picker = new GridPicker(opener, button.shape, [kind](int cols, int rows, bool shift) {
    // The host is fetched anew, since the project may have closed while the picker was open.
    PageEditorHost* host = MainPageEditor();
    if (!host || AppState() != kProjectBound) return;
    // Three columns chosen give an accordion a count of 6; three rows give a list a count of 3.
    const bool byRows = kind == BlockKind::List || kind == BlockKind::VTabs;
    // An accordion pairs each chosen column with its title column.
    const int count = kind == BlockKind::Accordion ? 2 * cols : byRows ? rows : cols;
    InsertBlockAtCaret(*host, kind, count, shift);
  });
  picker->Open();
}

}  // namespace

void InstallBlockButtons(MainWindow& window) {
  QWidget* page = window.Ribbon().Page("Editing Tools");
  auto* group = page ? page->findChild<RibbonGroup*>("group_Tables and Layout") : nullptr;
  if (!group) return;
  // A double click on the bar edits the template's first area.
  QObject::connect(group, &RibbonGroup::doubleClicked, &window, [] {
    if (AppState() == kProjectBound) pageViewServices().EditAreaRandomizer("areaname=area1&width=&height=");
  });
  for (const BlockButton& button : kBlockButtons) {
    auto* action = new QAction(button.caption, &window);
    action->setObjectName(button.name);
    QToolButton* opener = group->AddAction(action);
    // The reference stays valid after the loop because it names an element of the constant array,
    // not a local copy.
    QObject::connect(action, &QAction::triggered, &window, [opener, &button] { OpenBlockPicker(opener, button); });
  }
}

}  // namespace vlm
