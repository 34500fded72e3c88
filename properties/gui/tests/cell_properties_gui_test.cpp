// "Cell Properties" shows a cell's sizes (percent as "%"), opens with empty,
// disabled sizes for several cells, and reads a cell without CSS from its
// editor properties; its ToolTip button edits the cell's tooltip.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/temp_folder.h"
#include "properties/core/links/tooltip_call.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/tables/cell_properties_dialog.h"

namespace vlm::props {
namespace {

TEST(CellPropertiesGui, SizesAndColourComeFromTheCell) {
  testing::GuiApplication();
  richdoc::CellProperties cell;
  // The sign carries the unit: -50 means 50 percent and is shown as 50 with "%", while a positive
  // 40 means pixels.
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
  // An unchecked size gives no value at all, which the caller can tell apart from a size of zero.
  EXPECT_EQ(one.BestHeight(), std::nullopt);

  Tweb_cellProperties_frm two;
  // The second argument says that several cells are being edited. The sizes then start unchecked,
  // although this cell has both, so that OK does not force one cell's size on the others. Checking
  // a box makes its size editable.
  two.LoadCell(cell, true);
  EXPECT_FALSE(two.chb_width->isChecked());
  EXPECT_FALSE(two.ed_width->isEnabled());
  EXPECT_FALSE(two.ed_height->isEnabled());
  EXPECT_EQ(two.BestWidth(), std::nullopt);
  two.chb_width->setChecked(true);
  EXPECT_TRUE(two.ed_width->isEnabled());
}

// The answer is kept for OK: the caller stores it, and a cancelled tooltip
// dialog leaves the cell's call as it was.
TEST(CellPropertiesGui, ToolTipButtonEditsTheCellsTooltip) {
  testing::GuiApplication();
  testing::TempFolder project;
  richdoc::CellProperties cell;
  cell.hint = BuildTooltipCall({.text = "old"}, 0);
  Tweb_cellProperties_frm dialog;
  dialog.tooltipPlace = {.projectFolder = project.path(), .pageFolder = "en/"};
  dialog.LoadCell(cell, false);
  {
    // The answers are queued before the click, because the click opens a modal dialog and does not
    // return until that dialog is closed.
    testing::ModalResponder responder;
    responder.Click("btn_cancel");
    dialog.btn_tooltip->click();
    EXPECT_TRUE(responder.Done());
  }
  EXPECT_EQ(dialog.ChangedHint(), std::nullopt);
  {
    testing::ModalResponder responder;
    responder.Then([](QWidget* tooltips) {
      auto* memo = tooltips->findChild<QPlainTextEdit*>("memo_tooltip");
      EXPECT_EQ(memo->toPlainText(), "old");
      memo->setPlainText("new");
    });
    responder.Click("btn_save");
    dialog.btn_tooltip->click();
    EXPECT_TRUE(responder.Done());
  }
  // The next line reads through the optional, so an empty one has to end the test here.
  ASSERT_TRUE(dialog.ChangedHint());
  EXPECT_EQ(ReadTooltipCall(*dialog.ChangedHint(), 0).text, "new");
  {
    testing::ModalResponder responder;
    // The second opening starts from the text kept in the dialog, not from the hint the cell was
    // loaded with.
    responder.Then([](QWidget* tooltips) {
      EXPECT_EQ(tooltips->findChild<QPlainTextEdit*>("memo_tooltip")->toPlainText(), "new") << "reopens on the edit";
    });
    responder.Click("btn_clear");
    dialog.btn_tooltip->click();
  }
  // An empty string means the tooltip was removed. It must differ from the empty optional above,
  // which means nothing was changed.
  EXPECT_EQ(dialog.ChangedHint(), std::string());
}

}  // namespace
}  // namespace vlm::props
