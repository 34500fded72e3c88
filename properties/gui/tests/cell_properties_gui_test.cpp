// "Cell Properties" shows a cell's sizes (percent as "%"), opens with empty,
// disabled sizes for several cells, and reads a cell without CSS from its
// editor properties.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/tables/cell_properties_dialog.h"

namespace vlm::props {
namespace {

TEST(CellPropertiesGui, SizesAndColourComeFromTheCell) {
  testing::GuiApplication();
  richdoc::CellProperties cell;
  cell.bestWidth = -50;
  cell.bestHeight = 40;
  cell.color = RGBToColor(0x12, 0x34, 0x56);
  cell.vAlign = richdoc::CellVAlign::Bottom;

  Tweb_cellProperties_frm one;
  one.LoadCell(cell, false);
  EXPECT_TRUE(one.chb_width->isChecked());
  EXPECT_EQ(one.cb_widthunit->currentText(), "%");
  EXPECT_EQ(one.ed_width->value(), 50);
  EXPECT_EQ(one.cb_heightunit->currentText(), "px");
  EXPECT_EQ(one.BestWidth(), -50);
  EXPECT_EQ(one.BestHeight(), 40);
  EXPECT_EQ(one.cb_valign->currentText(), "Bottom");
  EXPECT_EQ(one.backgroundGroup->BgColor->text(), "123456");
  one.chb_height->setChecked(false);
  EXPECT_FALSE(one.ed_height->isEnabled());
  EXPECT_EQ(one.BestHeight(), std::nullopt);

  Tweb_cellProperties_frm two;
  two.LoadCell(cell, true);
  EXPECT_FALSE(two.chb_width->isChecked());
  EXPECT_FALSE(two.ed_width->isEnabled());
  EXPECT_FALSE(two.ed_height->isEnabled());
  EXPECT_EQ(two.BestWidth(), std::nullopt);
  two.chb_width->setChecked(true);
  EXPECT_TRUE(two.ed_width->isEnabled());
}

}  // namespace
}  // namespace vlm::props
