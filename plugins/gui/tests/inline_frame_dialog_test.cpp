// The inline frame dialog: a tag shown in the controls, the controls written
// back as a tag, fields as wide as the dialog allows, and the editor entry
// keeping the tag on Cancel.
#include "plugins/gui/widgets/inline_frame_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "platform/testing/temp_folder.h"
#include "plugins/gui/preview/widget_preview.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "plugins/core/editing/plugin_editors.h"

namespace vlm {
namespace {

// ID and CLASS are empty here, while IFRAMETAG decodes to class="wide" data-x=1. The dialog
// therefore has to fill the id from NAME and take the class out of the attribute text. The address
// contains "&" itself, so it sits between SOURCE marks and not in a key=value pair.
const std::string kFrameTag =
    "%INLINEFRAME&type=PLUGIN&NAME=news&ID=&TITLE=Latest%20news&CLASS=&IFRAMETAG=class%3D%22wide%22%20data%2Dx%3D1"
    "&ALIGN=1&HALIGN=1&CSSBORDER=border%3A%201px%20solid%3B&CSS=&HEIGHT=50&HAUTO=FALSE&HPRO=TRUE&WAUTO=TRUE"
    "&WIDTH=&WPRO=FALSE&pc_on=true&SCROLLING=2&<SOURCE>news.html?a=1&b=2</SOURCE>&MHEIGHT=4&%";

// Checks that a size typed after the page has loaded reaches the frame element's style, asking the
// live page and not the generated HTML.
TEST(InlineFrameDialog, ANewSizeShowsOnThePreviewFrameInPlace) {
  testing::ModalResponder responder;
  browser::PrepareBrowserEngine();
  testing::ScopedProgramFolder home(testing::BuiltProgramFolder());  // the dialog page
  testing::TempFolder folder;
  TfrmIFrame dialog(0, folder / "nfx.html");
  dialog.LoadParams("");
  dialog.ed_iframe_url->setText("about:blank");
  bool loaded = false;
  QObject::connect(dialog.chrome->chrome, &QWebEngineView::loadFinished, [&](bool) { loaded = true; });
  dialog.RefreshPreview();
  // The frame element can only be found once the page has loaded. The wait also keeps the event
  // loop running, without which loadFinished would not arrive.
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 60000));
  dialog.ed_iframeHeight->setText("321");
  // setText does not emit editingFinished, which Qt sends when the user leaves the field or
  // presses Enter, so the test emits it.
  emit dialog.ed_iframeHeight->editingFinished();
  dialog.ed_IframeWidth->setText("50%");
  emit dialog.ed_IframeWidth->editingFinished();
  QString size;
  bool answered = false;
  // runJavaScript answers later through the callback, which writes to the locals captured by
  // reference. The wait below must end before size is read.
  dialog.chrome->chrome->page()->runJavaScript(
      "(function(f){return f.style.height + ' ' + f.style.width;})(document.getElementById('xiframe'))",
      [&](const QVariant& result) {
        size = result.toString();
        answered = true;
      });
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 60000));
  // A bare number gets a unit, so 321 becomes 321px, while 50% stays a percentage.
  EXPECT_EQ(size, "321px 50%");
}

// Goes the whole way round: tag to controls, changed controls to a new tag, and that tag read once
// more as settings.
TEST(InlineFrameDialog, ShowsATagAndWritesItBack) {
  testing::ModalResponder responder;  // the application for the dialog
  TfrmIFrame dialog;
  dialog.LoadParams(kFrameTag);
  EXPECT_EQ(dialog.ed_iframe_url->text(), "news.html?a=1&b=2");
  EXPECT_EQ(dialog.ed_iframe_id->text(), "news");  // the name stands in for a missing id
  EXPECT_EQ(dialog.ed_iframeclass->text(), "wide");
  // Only class="wide" is taken out of the attribute text, so the blank that followed it stays in
  // front of data-x=1.
  EXPECT_EQ(dialog.ed_iframetag->text(), " data-x=1");
  // The number and its unit are separate in the tag: HEIGHT=50 with HPRO=TRUE shows as 50%.
  EXPECT_EQ(dialog.ed_iframeHeight->text(), "50%");
  EXPECT_TRUE(dialog.chb_autoWidth->isChecked());
  EXPECT_EQ(dialog.chb_iframeScrolling->currentText(), "auto");
  EXPECT_EQ(dialog.cmb_valign->currentText(), "middle");
  EXPECT_EQ(dialog.cmb_halign->currentText(), "right");
  // The tag has no margin in its CSS field. The 4px comes from MHEIGHT=4.
  EXPECT_NE(dialog.gr_margins->GetCss().find("4px"), std::string::npos) << dialog.gr_margins->GetCss();
  EXPECT_NE(dialog.gr_border->GetCss().find("solid"), std::string::npos) << dialog.gr_border->GetCss();
  EXPECT_TRUE(dialog.chb_settings->isChecked());
  // The fields under long captions take the settings' width, not what the captions leave.
  dialog.show();
  // Widths are only laid out once the dialog is shown, so this comparison has to stand between
  // show() and hide().
  for (const QLineEdit* field : {dialog.ed_iframe_url, dialog.ed_iframetag})
    EXPECT_GE(field->width(), dialog.ed_iframe_name->width()) << field->objectName().toStdString();
  dialog.hide();

  // The unit is split off again on writing: 120px becomes HEIGHT=120 with HPRO=FALSE, and 300
  // without a unit becomes WIDTH=300 with WPRO=FALSE.
  dialog.ed_iframeHeight->setText("120px");
  dialog.chb_autoWidth->setChecked(false);
  dialog.ed_IframeWidth->setText("300");
  const std::string tag = dialog.Tag();
  // The values that were filled in on loading are now written in their own fields: ID is news,
  // CLASS is wide, and IFRAMETAG keeps only the rest.
  EXPECT_TRUE(
      tag.starts_with("%INLINEFRAME&type=PLUGIN&NAME=news&ID=news&TITLE=Latest%20news&CLASS=wide"
                      "&IFRAMETAG=%20data%2Dx%3D1&ALIGN=1&HALIGN=1&CSSBORDER="))
      << tag;
  // The tag closes right after SOURCE, so MHEIGHT is not written there any more.
  EXPECT_NE(tag.find("&HEIGHT=120&HAUTO=FALSE&HPRO=FALSE&WAUTO=FALSE&WIDTH=300&WPRO=FALSE&pc_on=true&SCROLLING=2"
                     "&<SOURCE>news.html?a=1&b=2</SOURCE>&%"),
            std::string::npos)
      << tag;
  // The panels keep the border and the older tag's margins.
  const InlineFrameSettings back = ReadInlineFrameTag(tag);
  EXPECT_NE(back.borderCss.find("1px"), std::string::npos) << back.borderCss;
  // With MHEIGHT gone, the margin has to travel in the CSS field.
  EXPECT_NE(back.css.find("margin"), std::string::npos) << back.css;
}

TEST(InlineFrameDialog, EditorEntryReturnsTheNewTagOnOkAndTheOldOneOnCancel) {
  testing::ModalResponder responder;
  PluginEditRequest request;
  request.kind = "inlineframe";
  PluginEditorCall call{request};
  call.params = kFrameTag;
  // The answers are queued before the editor opens and used in order: the first call gets the new
  // address and OK, the second gets Cancel.
  responder.Then([](QWidget* dialog) { testing::SetEditText(dialog, "ed_iframe_url", "other.html"); })
      .Click("btn_Ok")
      .Click("btn_Cancel");
  const std::string changed = EditInlineFramePlugin(call);
  EXPECT_NE(changed.find("<SOURCE>other.html</SOURCE>"), std::string::npos) << changed;
  EXPECT_EQ(EditInlineFramePlugin(call), kFrameTag);
  EXPECT_TRUE(responder.Done());
}

}  // namespace
}  // namespace vlm
