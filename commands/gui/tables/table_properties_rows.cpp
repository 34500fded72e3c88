// Table Properties' "ROWS CSS LAYOUT" page: one set of panels (margins,
// padding, background, border, corners) serves the header, odd, even and
// footer rows; switching rows stores the row left before the next is shown.
#include <QCheckBox>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "commands/gui/tables/table_properties_dialog.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/panel_stack.h"

namespace vlm {

QWidget* Tfrm_tableProperties::BuildRowPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  chb_usecss = new QCheckBox("Use Css Layout", page);
  chb_usecss->setObjectName("chb_usecss");
  column->addWidget(chb_usecss);
  tabs_rows = new QTabBar(page);
  tabs_rows->setObjectName("tabs_rows");
  // The order is fixed: ShowRowPage turns tab index 0 to 3 into a TableRowPage by adding 1.
  for (const char* name : {"HEADER", "ODD ROWS", "EVEN ROWS", "FOOTER"}) tabs_rows->addTab(name);
  column->addWidget(tabs_rows);
  chb_useheader = new QCheckBox("Use Table Header (First Row Is Header )", page);
  chb_useheader->setObjectName("chb_useheader");
  chb_sortable = new QCheckBox("Sortable Table", page);
  chb_sortable->setObjectName("chb_sortable");
  chb_usefooter = new QCheckBox("Use Table Footer (last row is footer)", page);
  chb_usefooter->setObjectName("chb_usefooter");
  for (QCheckBox* check : {chb_useheader, chb_sortable, chb_usefooter}) column->addWidget(check);
  rowPanels = new props::PanelStack(page);
  rowPanels->setObjectName("rowPanels");
  row_margin = rowPanels->Add(new props::TMarginGroup);
  row_margin->setObjectName("row_margin");
  row_padding = rowPanels->Add(new props::TpaddingGroup);
  row_padding->setObjectName("row_padding");
  row_background = rowPanels->Add(new props::TBackgroundGroup);
  row_background->setObjectName("row_background");
  row_border = rowPanels->Add(new props::TBorderGroup);
  row_border->setObjectName("row_border");
  row_radius = rowPanels->Add(new props::TBorderRadiusGroup);
  row_radius->setObjectName("row_radius");
  column->addWidget(rowPanels, 1);

  // Connected only after the tabs are added, because a tab bar emits currentChanged for its first
  // tab, and ShowRowPage would then read panels that did not exist yet.
  connect(tabs_rows, &QTabBar::currentChanged, this, &Tfrm_tableProperties::ShowRowPage);
  // The checks are brought into line before the rebuild, so that the form never takes a sort
  // setting from a table whose header was just switched off.
  for (QCheckBox* check : {chb_usecss, chb_useheader, chb_sortable})
    connect(check, &QCheckBox::toggled, this, [this] {
      FollowRowChecks();
      BuildPreview();
    });
  connect(chb_usefooter, &QCheckBox::toggled, this, &Tfrm_tableProperties::BuildPreview);
  // Nothing has been toggled yet, so the starting state, with everything off until CSS layout is
  // chosen, has to be set by hand.
  FollowRowChecks();
  return page;
}

// Serves the tab bar's signal and direct calls alike. An index outside 0 to 3, such as the -1 of a
// bar without tabs, is ignored.
void Tfrm_tableProperties::ShowRowPage(int index) {
  if (index < 0 || index > 3) return;
  // Has to come first: sheet_ still names the row the controls show. After LoadRowStyle the old
  // row's edits would be gone.
  rowStyles_ = WriteTableRowStyle(rowStyles_, sheet_, ShownRowStyle());
  if (tabs_rows->currentIndex() != index) {
    // On a direct call the tab bar has to follow; unblocked, its signal would enter this method a
    // second time.
    const QSignalBlocker quiet(tabs_rows);
    tabs_rows->setCurrentIndex(index);
  }
  LoadRowStyle(static_cast<TableRowPage>(index + 1));
}

// Shows one row's stored style without storing the one on show; callers that want to keep that
// have to do so before.
void Tfrm_tableProperties::LoadRowStyle(TableRowPage page) {
  sheet_ = page;
  const TableRowStyle style = ReadTableRowStyle(rowStyles_, page);
  row_margin->LoadFromCss(style.margin);
  row_padding->LoadFromCss(style.padding);
  row_background->ResetAlpha();
  row_background->LoadFromCss(style.background);
  row_border->ResetAlpha();
  row_border->LoadFromCss(style.border);
  row_radius->LoadFromCss(style.radius);
  {
    // Blocked so that filling the three boxes neither rebuilds the preview nor runs
    // FollowRowChecks on a half-set state. That is why it is called by hand at the end.
    const QSignalBlocker header(chb_useheader), sortable(chb_sortable), footer(chb_usefooter);
    chb_useheader->setChecked(page == kRowHeader && style.used);
    chb_sortable->setChecked(style.sortable);
    chb_usefooter->setChecked(page == kRowFooter && style.used);
  }
  chb_useheader->setVisible(page == kRowHeader);
  chb_sortable->setVisible(page == kRowHeader);
  chb_usefooter->setVisible(page == kRowFooter);
  FollowRowChecks();
}

TableRowStyle Tfrm_tableProperties::ShownRowStyle() const {
  TableRowStyle style;
  style.margin = row_margin->GetCss();
  style.padding = row_padding->GetCss();
  style.background = row_background->GetCss();
  style.border = row_border->GetCss();
  style.radius = row_radius->GetCss();
  // Header and footer rows have a check box to switch them on; odd and even rows have none and
  // count as used.
  style.used = sheet_ == kRowHeader   ? chb_useheader->isChecked()
               : sheet_ == kRowFooter ? chb_usefooter->isChecked()
                                      : true;
  style.sortable = sheet_ == kRowHeader && chb_sortable->isChecked();
  return style;
}

// The row pages follow "Use Css Layout"; sorting needs the header row.
void Tfrm_tableProperties::FollowRowChecks() {
  const bool on = chb_usecss->isChecked();
  // The list type is spelled out because the pointers are of different classes and have no common
  // type to deduce.
  for (QWidget* w : std::initializer_list<QWidget*>{tabs_rows, chb_useheader, chb_usefooter, rowPanels})
    w->setEnabled(on);
  // With CSS layout on and the header unchecked, sorting is both disabled here and unchecked
  // below, so a stored row style cannot ask for sorting without its header.
  chb_sortable->setEnabled(on && chb_useheader->isChecked());
  if (!chb_useheader->isChecked() && chb_sortable->isChecked()) {
    // Without the block, unchecking would come back here through toggled and build the preview
    // once more.
    const QSignalBlocker quiet(chb_sortable);
    chb_sortable->setChecked(false);
  }
}

}  // namespace vlm
