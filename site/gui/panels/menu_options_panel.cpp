/*
 * Builds four flat groups side by side, and Fill then copies a MenuOptionsState into their
 * controls. Nothing is written back from here: the controls are public members that a page's
 * handlers can connect to and read. Checks, items and selections are set with signals blocked, so
 * a fill does not reach such handlers as a user's change. Fill can run repeatedly and ends by
 * hiding the Apply buttons.
 */
#include "site/gui/panels/menu_options_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "site/core/dialogs/project_panels.h"
#include "site/gui/panels/panel_controls.h"

namespace vlm {
namespace {

// The order matters: Fill selects by index, so 0 shows Left, 1 Center and 2 Right.
const std::vector<std::string> kAlignments{"Left", "Center", "Right"};

QGroupBox* Group(QWidget* parent, const char* caption) {
  auto* group = new QGroupBox(caption, parent);
  group->setFlat(true);
  return group;
}

// The explicit hide() keeps the button hidden even when its parent is shown; it needs a show() of
// its own to appear.
QPushButton* ApplyButton(QWidget* parent, const char* objectName) {
  auto* button = Named(new QPushButton("Apply", parent), objectName);
  button->hide();
  return button;
}

// The blocker holds back toggled() until the function returns, then restores the box's earlier
// blocking state.
void SetChecked(QCheckBox* box, bool checked) {
  const QSignalBlocker quiet(box);
  box->setChecked(checked);
}

}  // namespace

MenuOptionsPanel::MenuOptionsPanel(QWidget* parent) : QWidget(parent) {
  // ShowMenuOptionsIn finds the panel by this name; under another name it would silently stay
  // unfilled.
  setObjectName("panel_menuoptions");
  // At most three rows a column: the panel sits in a ribbon page.
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  QGroupBox* menus = Group(this, "Menu Settings");
  auto* menuGrid = new QGridLayout(menus);
  chb_collapsible = Named(new QCheckBox("Collapsible", menus), "chb_collapsible");
  chb_mm_animated = Named(new QCheckBox("Animated", menus), "chb_mm_animated");
  chb_mm_clickable = Named(new QCheckBox("Clickable", menus), "chb_mm_clickable");
  chb_mm_detachable = Named(new QCheckBox("Detachable", menus), "chb_mm_detachable");
  chb_ShowFirstpage = Named(new QCheckBox("Show First Page", menus), "chb_ShowFirstpage");
  chb_HIDEINDEXURL = Named(new QCheckBox("Hide Index", menus), "chb_HIDEINDEXURL");
  btn_refreshMenuSettings = ApplyButton(menus, "btn_refreshMenuSettings");
  const QWidget* order[] = {chb_collapsible,   chb_mm_animated,  chb_mm_clickable,       chb_mm_detachable,
                            chb_ShowFirstpage, chb_HIDEINDEXURL, btn_refreshMenuSettings};
  // Fills the grid column by column: index 4, Show First Page, gets row 4 % 3 = 1 and column 4 / 3
  // = 1; index 6, the Apply button, gets row 0 of column 2. The bound 7 must match the array's
  // length.
  for (int i = 0; i < 7; ++i) menuGrid->addWidget(const_cast<QWidget*>(order[i]), i % 3, i / 3);
  layout->addWidget(menus);

  QGroupBox* submenus = Group(this, "Submenu Settings");
  auto* subGrid = new QGridLayout(submenus);
  cmb_submenusPosition = PickList(submenus, "cmb_submenusPosition", SubmenuPositionItems());
  combo_subsubAlign = PickList(submenus, "combo_subsubAlign", kAlignments);
  chb_spacesavingthirdlevel = Named(new QCheckBox("Collapsible", submenus), "chb_spacesavingthirdlevel");
  chb_subsubshowfirst = Named(new QCheckBox("Show First Page", submenus), "chb_subsubshowfirst");
  atb_refreshsubmenus = ApplyButton(submenus, "atb_refreshsubmenus");
  subGrid->addWidget(cmb_submenusPosition, 0, 0);
  subGrid->addWidget(combo_subsubAlign, 1, 0);
  subGrid->addWidget(chb_spacesavingthirdlevel, 0, 1);
  subGrid->addWidget(chb_subsubshowfirst, 1, 1);
  subGrid->addWidget(atb_refreshsubmenus, 2, 0);
  layout->addWidget(submenus);

  QGroupBox* headers = Group(this, "Page Headers");
  auto* headerGrid = new QGridLayout(headers);
  cmb_pageheaders = PickList(headers, "cmb_pageheaders");
  combo_pheaderAlign = PickList(headers, "combo_pheaderAlign", kAlignments);
  btn_applypageheader = ApplyButton(headers, "btn_applypageheader");
  headerGrid->addWidget(cmb_pageheaders, 0, 0);
  headerGrid->addWidget(combo_pheaderAlign, 1, 0);
  headerGrid->addWidget(btn_applypageheader, 2, 0);
  layout->addWidget(headers);

  QGroupBox* forms = Group(this, "Online Forms");
  auto* formGrid = new QGridLayout(forms);
  // A plain combo box, not a PickList, so typed characters can still pick an item. Fill only
  // selects a theme by its text, so the list has to hold the themes before that.
  cmb_project_formthemes = Named(new QComboBox(forms), "cmb_project_formthemes");
  cmb_project_formthemes_labelspos = PickList(forms, "cmb_project_formthemes_labelspos", {"top", "left", "inside"});
  formGrid->addWidget(cmb_project_formthemes, 0, 0);
  formGrid->addWidget(cmb_project_formthemes_labelspos, 1, 0);
  layout->addWidget(forms);
  layout->addStretch();
}

void MenuOptionsPanel::Fill(const MenuOptionsState& state) {
  // A hidden box leaves its grid cell empty and the others do not move up. Its checked state is
  // still set below.
  chb_collapsible->setVisible(state.collapsibleVisible);
  chb_mm_animated->setVisible(state.animatedVisible);
  chb_mm_detachable->setVisible(state.detachableVisible);
  chb_mm_clickable->setVisible(state.clickableVisible);
  cmb_submenusPosition->setEnabled(state.submenuControlsEnabled);
  combo_subsubAlign->setEnabled(state.submenuControlsEnabled);
  SetChecked(chb_collapsible, state.collapsible);
  SetChecked(chb_mm_animated, state.animated);
  SetChecked(chb_mm_clickable, state.clickable);
  SetChecked(chb_mm_detachable, state.detachable);
  SetChecked(chb_ShowFirstpage, state.showFirstPage);
  SetChecked(chb_HIDEINDEXURL, state.hideIndexUrl);
  SelectText(*cmb_project_formthemes, state.formTheme);
  // The match is exact and case-sensitive: "top" selects the first item, while "Top" clears the
  // selection.
  SelectText(*cmb_project_formthemes_labelspos, state.formLabelPosition);
  SelectItem(*combo_subsubAlign, state.subsubAlignItem);
  SelectItem(*combo_pheaderAlign, state.pageHeaderAlignItem);
  // Items go in before the selection, since SetItems empties the list and SelectItem checks the
  // index against the new count. With three items, 2 selects the last and 3 selects nothing.
  SetItems(*cmb_pageheaders, state.pageHeaderItems);
  SelectItem(*cmb_pageheaders, state.pageHeaderItem);
  SetItems(*cmb_submenusPosition, state.submenuPositionItems);
  SelectItem(*cmb_submenusPosition, state.submenuPositionItem);
  chb_spacesavingthirdlevel->setEnabled(state.thirdLevelCollapsibleEnabled);
  SetChecked(chb_spacesavingthirdlevel, state.thirdLevelCollapsible);
  SetChecked(chb_subsubshowfirst, state.subsubShowFirst);
  // The panel shows the stored settings again: no change is waiting to be applied.
  for (QPushButton* apply : {btn_refreshMenuSettings, atb_refreshsubmenus, btn_applypageheader}) apply->hide();
}

}  // namespace vlm
