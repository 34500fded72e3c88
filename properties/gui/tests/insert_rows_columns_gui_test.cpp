// "Insert rows or columns": captions follow the choice, a list block offers
// list items only, and the count never goes below one.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include "foundation/testing/gui/gui_app.h"
#include "properties/gui/tables/insert_rows_columns_dialog.h"

namespace vlm::props {
namespace {

// Runs the dialog modally once for a table and once for a list, then reads the captions and
// buttons that are left after it closes. The choice between rows and columns rewrites the captions
// at once, even on the closed dialog.
TEST(InsertRowsColumnsDialogGui, CaptionsFollowTheChoiceAndAListOffersItemsOnly) {
  testing::GuiApplication();
  Tweb_insertcolsrows_frm table;
  // Queued before exec, which blocks: the click is delivered by the dialog's own event loop and
  // ends it.
  QTimer::singleShot(0, table.btn_Ok, &QPushButton::click);
  ASSERT_EQ(table.exec(), QDialog::Accepted);
  EXPECT_EQ(table.lbl_count->text(), "Number of rows:");
  table.rb_columns->setChecked(true);
  EXPECT_EQ(table.lbl_count->text(), "Number of columns:");
  EXPECT_EQ(table.rb_after->text(), "After current column");
  table.ud_count->setValue(0);
  EXPECT_EQ(table.ud_count->value(), 1);

  Tweb_insertcolsrows_frm list;
  // TableMode is set before exec, so that the dialog opens in its list form.
  list.TableMode = false;
  QTimer::singleShot(0, list.btn_Cancel, &QPushButton::click);
  EXPECT_EQ(list.exec(), QDialog::Rejected);
  // isHidden is true only for a widget hidden on its own account, so the closed dialog does not
  // make this pass.
  EXPECT_TRUE(list.rb_rows->isHidden());
  EXPECT_TRUE(list.rb_columns->isHidden());
  EXPECT_TRUE(list.rb_rows->isChecked());
  EXPECT_EQ(list.windowTitle(), "Insert Rows");
  EXPECT_EQ(list.lbl_count->text(), "Number of list items:");
  EXPECT_EQ(list.rb_before->text(), "Above the selection");
}

}  // namespace
}  // namespace vlm::props
