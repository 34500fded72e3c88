// The drop-down dialog: items, target, size and style shown; grid commands;
// the tag written back and generated again as the same items.
#include "plugins/gui/widgets/dropdown_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "foundation/core/text/shaping/text_case.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/name_prompts.h"
#include "plugins/gui/preview/widget_preview.h"
#include "plugins/gui/widgets/dropdown_address_chooser.h"
#include "site/testing/settings_sandbox.h"
#include "properties/gui/panels/panel_stack.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/widgets/dropdown_widget.h"

namespace vlm {
namespace {

// Checks the drop-down dialog by loading a plugin tag, working on its grid and fields, and reading
// back the tag, the generated HTML or the preview. This tag is the shared starting point: three
// name|address pairs with percent-encoded addresses, a popup target, a default and a size. Each
// test builds its own dialogs, so no grid contents pass from one to the next. The address chooser
// test also installs a settings object of its own and puts the previous one back at the end.
const std::string kTag =
    "%DROPDOWN&type=PLUGIN&ImageName=DROPDOWN.jpg&style=width%3A200px%3Bcolor%3A%23ff0000%3B"
    "&Values=Home|..%2Fhome%2Ehtml%20%20%5BHome%5D|Shop|www%2Eshop%2Etest|Mail|mailto%3Aa%40b%2Ec|"
    "&target=\"_pop\"&default=2&size=5&%";

// A grid cell that was never filled has no item, and item() returns null for it. Such a cell reads
// as an empty text, so a comparison fails instead of crashing.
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
  // The default counts from one: 2 is the Shop item, which sits in grid row 1.
  EXPECT_EQ(dialog.DefaultRow(), 2);
  EXPECT_EQ(dialog.ed_width->text(), "200px");
  // The tag's style gives a width but no height, and the field then shows "auto".
  EXPECT_EQ(dialog.ed_height->text(), "auto");
  EXPECT_NE(dialog.panels->CollectCss().find("color"), std::string::npos) << dialog.panels->CollectCss();

  // The first row goes; the mail row becomes the default; a row with only an address stays.
  dialog.sgDropDownFields->setCurrentCell(0, 0);
  dialog.DeleteRow();
  // With Home gone, Mail has moved up to grid row 1. Counted from one that is again default=2, and
  // the HTML below marks Mail as selected.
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

// sendEvent delivers the key straight to the widget and returns after it has been handled, so
// neither focus nor an event loop is needed.
void Press(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// Accepts the file chooser on File.
testing::ModalResponder::Step ChooseFile(const std::string& file) {
  // The file name is captured by value because the step runs later, when ChooseFile has long
  // returned.
  return [file](QWidget* dialog) {
    auto* chooser = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(chooser, nullptr);
    // "fileNameEdit" is the object name Qt gives the name field in its own file dialog; a native
    // dialog would have no such child.
    chooser->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file));
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(chooser, "accept");
  };
}

TEST(DropDownDialog, TheAddressChooserFillsTheAddressCell) {
  testing::SettingsSandbox box;
  box.WriteWebIni("");
  const std::unique_ptr<TWebIni> settings = box.Open();
  TWebIni* previous = SetWebIni(settings.get());
  const std::string picture = box.root.Write("chosen/logo.gif", "GIF89a");
  const std::string document = box.root.Write("chosen/price list.pdf", "pdf");
  testing::ScriptedNamePrompter names({{"sales@shop.test"}});
  testing::ModalResponder responder;
  // The two choosers are answered in this order, so the picture case has to come before the
  // document case in the table below.
  responder.Then(ChooseFile(picture)).Then(ChooseFile(document));
  Tfrm_DROPDOWN dialog;
  dialog.LoadParams(kTag);
  DropDownAddressChooser* chooser = dialog.lb_urlType;

  // Enter in an address cell shows the list over it; Escape hides it again.
  dialog.sgDropDownFields->setCurrentCell(1, 1);
  Press(dialog.sgDropDownFields, Qt::Key_Return);
  // isHidden() is used because this test does not show the dialog: isVisible() would be false for
  // the list either way.
  EXPECT_FALSE(chooser->isHidden());
  Press(chooser, Qt::Key_Escape);
  EXPECT_TRUE(chooser->isHidden());
  // No project is bound here: the internal page cannot be chosen and changes nothing.
  EXPECT_EQ(chooser->item(DropDownAddressChooser::kInternalPage)->text(), "[internal page] - not available");

  // The cases share one grid and run in order. Row 1 first keeps its web address and then takes
  // the mail address; row 3 lies below the three loaded items and starts empty. The space in
  // "price list.pdf" becomes an underscore in the stored name.
  const struct {
    int choice;
    int row;
    const char* address;
  } cases[] = {
      {DropDownAddressChooser::kInternalPage, 0, "../home.html  [Home]"},
      {DropDownAddressChooser::kUrl, 1, "www.shop.test"},
      {DropDownAddressChooser::kMailto, 1, "mailto:sales@shop.test"},
      {DropDownAddressChooser::kPicture, 2, "../extimages/logo.gif"},
      {DropDownAddressChooser::kExternalFile, 3, "../extdocs/price_list.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    chooser->ShowAt(c.row);
    chooser->setCurrentRow(c.choice);
    Press(chooser, Qt::Key_Return);
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(Cell(dialog.sgDropDownFields, c.row, 1), c.address);
  }
  EXPECT_TRUE(responder.Done());
  EXPECT_TRUE(box.root.Exists("app/data/Site/web/extimages/logo.gif"));
  EXPECT_TRUE(box.root.Exists("app/data/Site/web/extdocs/price_list.pdf"));
  EXPECT_NE(dialog.chrome->Html().find("value=\"../extdocs/price_list.pdf\""), std::string::npos)
      << dialog.chrome->Html();
  SetWebIni(previous);
}

TEST(DropDownDialog, ImportedLinesFillTheRowsFromTheFirst) {
  testing::ModalResponder responder;
  Tfrm_DROPDOWN dialog;
  // Starts with two rows, so the third imported item can only fit if the import adds one.
  dialog.sgDropDownFields->setRowCount(2);
  dialog.LoadParams("");
  // Covers mixed line ends, a line without a bar, which is skipped, and a third field, which is
  // dropped.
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
  // This form of the tag has no style. The font colour has to turn up in the panels' CSS, and the
  // target "main" is shown as "Same Frame".
  older.LoadParams("%DROPDOWN&type=PLUGIN&Values=A|a.html|&FONT=Arial&FONTSIZE=9pt&FONTCOLOR=ff0000&TARGET=\"main\"&%");
  EXPECT_NE(LowerAscii(older.panels->CollectCss()).find("ff0000"), std::string::npos) << older.panels->CollectCss();
  EXPECT_EQ(older.cmb_dropdown__target->currentText(), "Same Frame");

  PluginEditRequest request;
  PluginEditorCall call{request};
  call.params = kTag;
  // Queued before the editor opens its modal dialog. Cancel has to return the parameters exactly
  // as they were given.
  responder.Click("btn_Cancel");
  EXPECT_EQ(EditDropDownPlugin(call), kTag);
}

}  // namespace
}  // namespace vlm
