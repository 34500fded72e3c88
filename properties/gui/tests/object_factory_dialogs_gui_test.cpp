// The button and font image dialogs, offscreen: the preview page's choices
// land on the page of panels that is shown, and a font image applied without
// the dialog equals the one OK gives on the same record.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/temp_folder.h"
#include "properties/gui/buttons/css_button_dialog.h"
#include "properties/gui/font_image/edit_font_image.h"
#include "properties/gui/font_image/font_image_dialog.h"
#include "properties/gui/font_image/offset_arrow.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/font_group.h"

namespace vlm::props {
namespace {

// Sets up a temporary project and the built program folder for tests of two dialogs. The button
// dialog receives choices as addresses its preview tries to open, and passes their CSS to the
// panels of the page in front. The font image dialog works on a record of fields split by bars:
// EditFontImage renders it directly or through the dialog, and both ways must give the same result
// and picture. Symbols and dragged arrows change the same values.
class ObjectFactoryDialogsGui : public ::testing::Test {
 protected:
  void SetUp() override {
    browser::PrepareBrowserEngine();
    testing::GuiApplication();
  }
  std::string Project() const { return home.path() + "project/"; }
  testing::TempFolder home;
  testing::ScopedProgramFolder program{testing::BuiltProgramFolder()};
};

TEST_F(ObjectFactoryDialogsGui, PreviewChoicesGoToTheShownPage) {
  Tweb_ButtonFactory_frm2 dialog(Project());
  dialog.LoadButtonCss(
      "<button_css>border-radius: 3px;</button_css><font_css>font-size:12px;</font_css><hover_css></hover_css>"
      "<hover_font_css>font-size:12px;</hover_font_css>");
  // Taken before the page changes, to prove later that a choice made on the hover page leaves the
  // normal font alone.
  const std::string normalFont = dialog.fontGroup->GetCss(true);
  dialog.pc_button->setCurrentIndex(1);  // "BUTTON HOVER"
  // The css parameter is percent-encoded: font-size%3A20px%3B stands for "font-size:20px;". False
  // means that the address was used up as a command and the browser must not open it.
  EXPECT_FALSE(dialog.PreviewNavigation("file:///p/fonts.html?&css=font-size%3A20px%3B&"));
  EXPECT_EQ(dialog.fontGroup->GetCss(true), normalFont) << "the normal font stays";
  EXPECT_NE(dialog.hoverFontGroup->GetCss(true).find("20px"), std::string::npos);
  const std::string radius = dialog.radiusGroup->GetCss();
  EXPECT_FALSE(dialog.PreviewNavigation("file:///p/shapes.html?&css=border-radius%3A%2020px%3B&"));
  EXPECT_EQ(dialog.radiusGroup->GetCss(), radius) << "a shape is for the normal page only";
  EXPECT_TRUE(IsFile(dialog.PreviewFile())) << "but the preview is built again";

  // The preview page reports the size of the button it has drawn through an address as well; the
  // dialog keeps both numbers as text.
  EXPECT_FALSE(dialog.PreviewNavigation("file:///p/data.html?&h=36&w=140&"));
  EXPECT_EQ(dialog.ReportedWidth(), "140");
  EXPECT_EQ(dialog.ReportedHeight(), "36");
  EXPECT_FALSE(dialog.PreviewNavigation("https://example.com/")) << "other addresses are refused";
  // The dialog's own preview file is the one address here that the browser may load.
  EXPECT_TRUE(dialog.PreviewNavigation("file://" + dialog.PreviewFile()));
}

TEST_F(ObjectFactoryDialogsGui, AppliedWithoutTheDialogAsOkMakesIt) {
  const std::string record =
      "xfi_temp.gif|Hi/nthere|dejavu sans|B|24|255|16777215|TRUE|FALSE|0|FALSE|FALSE|40|0|60|6|6|0|0|0| ";
  FontImageEdit applied{.autoApply = true, .record = record, .projectFolder = Project()};
  EditFontImage(applied);
  ASSERT_FALSE(applied.result.empty());
  // Read now, because the run through the dialog writes to the same path and would replace the
  // picture to compare with.
  const std::string appliedPicture = LoadTextFile(Project() + "images/xfi_temp.gif");
  // The /n in the record's text is a line break in the picture and becomes a space in the
  // alternative text.
  EXPECT_EQ(applied.altText, "Hi there");

  FontImageEdit shown{.record = record, .projectFolder = Project()};
  // EditFontImage creates its dialog itself and returns only when it has closed, so a queued call
  // has to find the window by its object name and press OK from inside.
  QTimer::singleShot(0, [] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == "TSimple_bitmap" && widget->isVisible())
        static_cast<TSimple_bitmap*>(widget)->btn_Ok->click();
  });
  EditFontImage(shown);
  EXPECT_EQ(shown.result, applied.result);
  EXPECT_EQ(LoadTextFile(Project() + "images/xfi_temp.gif"), appliedPicture);

  // A project folder of its own, since the runs above have already left a picture in the other one
  // and the last check would find that.
  FontImageEdit cancelled{.record = record, .projectFolder = home.path() + "other/"};
  cancelled.settingsShown = true;
  QTimer::singleShot(0, [] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == "TSimple_bitmap" && widget->isVisible()) {
        auto* dialog = static_cast<TSimple_bitmap*>(widget);
        EXPECT_TRUE(dialog->panel_settings->isVisible()) << "the panel opens as it was left";
        dialog->btn_settings->click();
        dialog->btn_Cancel->click();
      }
  });
  EditFontImage(cancelled);
  EXPECT_FALSE(cancelled.settingsShown) << "hiding the panel is remembered, Cancel or not";
  EXPECT_EQ(cancelled.result, "");
  EXPECT_FALSE(IsFile(home.path() + "other/images/xfi_temp.gif")) << "Cancel renders nothing";
}

TEST_F(ObjectFactoryDialogsGui, SymbolsGoIntoTheText) {
  TSimple_bitmap dialog(Project(), 0);
  dialog.FillFonts();
  // The record stops after its seventh field and still loads.
  dialog.LoadRecord("xfi_temp.gif|ab|dejavu sans||24|0|16777215|");
  dialog.PickSymbol(0, 0, false);
  EXPECT_EQ(dialog.AltText(), "ab!");
  // The last argument stands for Shift: false appends, so "ab" became "ab!", and true puts the
  // symbol in place of the whole text.
  dialog.PickSymbol(0, 1, true);
  EXPECT_EQ(dialog.AltText(), "\"") << "Shift replaces the text";
  EXPECT_TRUE(dialog.chb_autosize->isChecked());
}

// Dragging an arrow shows the offsets in the caption; letting go sets them,
// an arrow dragged past -5 stops there.
TEST_F(ObjectFactoryDialogsGui, ArrowsMoveTheText) {
  TSimple_bitmap dialog(Project(), 0);
  dialog.show();
  dialog.FillFonts();
  dialog.LoadRecord("xfi_temp.gif|ab|dejavu sans||24|0|16777215|FALSE|FALSE|0|FALSE|FALSE|40|0|60|6|6|0|0|0| ");
  // Positions and offsets differ by a constant for each arrow. The record's left offset 6 is
  // position 1 (plus 5), and its top offset 6 is position 15 (minus 9).
  EXPECT_EQ(dialog.arrow_left->position(), 1);
  EXPECT_EQ(dialog.arrow_top->position(), 15);

  OffsetArrow* left = dialog.arrow_left;
  const int y = left->height() / 2;
  // Mouse coordinates run 5 ahead of positions: x = 5 + 30 is position 30, which gives the left
  // offset 35 shown in the caption. The place of the pointer counts, not the distance dragged.
  QTest::mousePress(left, Qt::LeftButton, {}, QPoint(5 + 20, y));
  QTest::mouseMove(left, QPoint(5 + 30, y));
  EXPECT_EQ(dialog.windowTitle(), "L: 35 R: 0 T: 6 B: 0");
  QTest::mouseRelease(left, Qt::LeftButton, {}, QPoint(5 + 30, y));
  EXPECT_EQ(dialog.ed_left->value(), 35);
  EXPECT_EQ(dialog.windowTitle(), "Font-Image Generator");

  OffsetArrow* top = dialog.arrow_top;
  const int x = top->width() / 2;
  QTest::mousePress(top, Qt::LeftButton, {}, QPoint(x, 5 + 10));
  // No move comes between press and release, so the release alone has to place the arrow. Here y =
  // 0 is position -5, and -5 - 9 gives the offset -14.
  QTest::mouseRelease(top, Qt::LeftButton, {}, QPoint(x, 0));
  EXPECT_EQ(top->position(), -5);
  EXPECT_EQ(dialog.ed_top->value(), -14);
  EXPECT_NE(WriteFontImageRecord(dialog.Values()).find("|35|-14|"), std::string::npos);
}

}  // namespace
}  // namespace vlm::props
