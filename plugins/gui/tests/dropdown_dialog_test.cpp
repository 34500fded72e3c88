// The drop-down dialog: items, target, size and style shown; grid commands;
// the tag written back and generated again as the same items.
#include "plugins/gui/widgets/dropdown_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/testing/gui/modal_responder.h"
#include "properties/gui/panels/panel_stack.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/widgets/dropdown_widget.h"

namespace vlm {
namespace {

const std::string kTag =
    "%DROPDOWN&type=PLUGIN&ImageName=DROPDOWN.jpg&style=width%3A200px%3Bcolor%3A%23ff0000%3B"
    "&Values=Home|..%2Fhome%2Ehtml%20%20%5BHome%5D|Shop|www%2Eshop%2Etest|Mail|mailto%3Aa%40b%2Ec|"
    "&target=\"_pop\"&default=2&size=5&%";

std::string Cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text().toStdString() : std::string();
}

TEST(DropDownDialog, ShowsItemsAndWritesTheTag) {
  testing::ModalResponder responder;
  Tfrm_DROPDOWN dialog;
  dialog.LoadParams(kTag);
  EXPECT_EQ(Cell(dialog.sgDropDownFields, 0, 1), "../home.html  [Home]");
  EXPECT_EQ(Cell(dialog.sgDropDownFields, 1, 1), "www.shop.test");
  EXPECT_EQ(dialog.cmb_dropdown__target->currentText(), "Popup");
  EXPECT_EQ(dialog.ud_size->value(), 5);
  EXPECT_EQ(dialog.DefaultRow(), 2);
  EXPECT_EQ(dialog.ed_width->text(), "200px");
  EXPECT_EQ(dialog.ed_height->text(), "auto");
  EXPECT_NE(dialog.panels->CollectCss().find("color"), std::string::npos) << dialog.panels->CollectCss();

  // The first row goes; the mail row becomes the default; a row with only an address stays.
  dialog.sgDropDownFields->setCurrentCell(0, 0);
  dialog.DeleteRow();
  dialog.sgDropDownFields->setCurrentCell(1, 0);
  dialog.SetAsDefault();
  dialog.sgDropDownFields->setItem(2, 1, new QTableWidgetItem("b.html"));
  dialog.ed_width->setText("50%");
  const std::string tag = dialog.Tag();
  EXPECT_TRUE(tag.starts_with("%DROPDOWN&type=PLUGIN&ImageName=DROPDOWN.jpg&style=width%3A50px%3Bcolor")) << tag;
  EXPECT_NE(tag.find("&Values=Shop|HTTP%3A%2F%2Fwww%2Eshop%2Etest|Mail|mailto%3Aa%40b%2Ec||b%2Ehtml|"
                     "&target=\"_pop\"&default=2&size=5&%"),
            std::string::npos)
      << tag;
  const std::string html = GenerateDropDownPlugin(tag);
  EXPECT_NE(html.find("<option selected value=\"mailto:a@b.c\">Mail</option>"), std::string::npos) << html;
  EXPECT_NE(html.find("<option value=\"b.html\"></option>"), std::string::npos) << html;
}

TEST(DropDownDialog, ImportedLinesFillTheRowsFromTheFirst) {
  testing::ModalResponder responder;
  Tfrm_DROPDOWN dialog;
  dialog.sgDropDownFields->setRowCount(2);
  dialog.LoadParams("");
  dialog.ImportRows("Home|index.html\r\nno pipe here\r\nShop|shop.html|extra\nMail|mailto:a@b.c\n");
  EXPECT_EQ(dialog.sgDropDownFields->rowCount(), 3);  // grown for the third item
  EXPECT_EQ(Cell(dialog.sgDropDownFields, 0, 0) + " " + Cell(dialog.sgDropDownFields, 0, 1), "Home index.html");
  EXPECT_EQ(Cell(dialog.sgDropDownFields, 1, 0) + " " + Cell(dialog.sgDropDownFields, 1, 1), "Shop shop.html");
  EXPECT_EQ(Cell(dialog.sgDropDownFields, 2, 1), "mailto:a@b.c");
}

TEST(DropDownDialog, NewWidgetsAndOlderTags) {
  testing::ModalResponder responder;
  Tfrm_DROPDOWN fresh;
  fresh.LoadParams("");
  EXPECT_EQ(Cell(fresh.sgDropDownFields, 0, 0), "Select item...");
  Tfrm_DROPDOWN older;
  older.LoadParams("%DROPDOWN&type=PLUGIN&Values=A|a.html|&FONT=Arial&FONTSIZE=9pt&FONTCOLOR=ff0000&TARGET=\"main\"&%");
  EXPECT_NE(LowerAscii(older.panels->CollectCss()).find("ff0000"), std::string::npos) << older.panels->CollectCss();
  EXPECT_EQ(older.cmb_dropdown__target->currentText(), "Same Frame");

  PluginEditRequest request;
  PluginEditorCall call{request};
  call.params = kTag;
  responder.Click("btn_Cancel");
  EXPECT_EQ(EditDropDownPlugin(call), kTag);
}

}  // namespace
}  // namespace vlm
