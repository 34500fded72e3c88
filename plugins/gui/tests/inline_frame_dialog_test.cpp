// The inline frame dialog: a tag shown in the controls, the controls written
// back as a tag, fields as wide as the dialog allows, and the editor entry
// keeping the tag on Cancel.
#include "plugins/gui/widgets/inline_frame_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "foundation/testing/gui/modal_responder.h"
#include "plugins/core/editing/plugin_editors.h"

namespace vlm {
namespace {

const std::string kFrameTag =
    "%INLINEFRAME&type=PLUGIN&NAME=news&ID=&TITLE=Latest%20news&CLASS=&IFRAMETAG=class%3D%22wide%22%20data%2Dx%3D1"
    "&ALIGN=1&HALIGN=1&CSSBORDER=border%3A%201px%20solid%3B&CSS=&HEIGHT=50&HAUTO=FALSE&HPRO=TRUE&WAUTO=TRUE"
    "&WIDTH=&WPRO=FALSE&pc_on=true&SCROLLING=2&<SOURCE>news.html?a=1&b=2</SOURCE>&MHEIGHT=4&%";

TEST(InlineFrameDialog, ShowsATagAndWritesItBack) {
  testing::ModalResponder responder;  // the application for the dialog
  TfrmIFrame dialog;
  dialog.LoadParams(kFrameTag);
  EXPECT_EQ(dialog.ed_iframe_url->text(), "news.html?a=1&b=2");
  EXPECT_EQ(dialog.ed_iframe_id->text(), "news");  // the name stands in for a missing id
  EXPECT_EQ(dialog.ed_iframeclass->text(), "wide");
  EXPECT_EQ(dialog.ed_iframetag->text(), " data-x=1");
  EXPECT_EQ(dialog.ed_iframeHeight->text(), "50%");
  EXPECT_TRUE(dialog.chb_autoWidth->isChecked());
  EXPECT_EQ(dialog.chb_iframeScrolling->currentText(), "auto");
  EXPECT_EQ(dialog.cmb_valign->currentText(), "middle");
  EXPECT_EQ(dialog.cmb_halign->currentText(), "right");
  EXPECT_EQ(dialog.ed_css->text(), "margin:4px 0px;");
  EXPECT_TRUE(dialog.chb_settings->isChecked());
  // The fields take the dialog's width, not what long captions leave.
  dialog.show();
  for (const QLineEdit* field : {dialog.ed_iframe_url, dialog.ed_iframe_name, dialog.ed_iframetag})
    EXPECT_GE(field->width(), dialog.width() / 2) << field->objectName().toStdString();
  dialog.hide();

  dialog.ed_iframeHeight->setText("120px");
  dialog.chb_autoWidth->setChecked(false);
  dialog.ed_IframeWidth->setText("300");
  EXPECT_EQ(dialog.Tag(),
            "%INLINEFRAME&type=PLUGIN&NAME=news&ID=news&TITLE=Latest%20news&CLASS=wide&IFRAMETAG=%20data%2Dx%3D1"
            "&ALIGN=1&HALIGN=1&CSSBORDER=border%3A%201px%20solid%3B&CSS=margin%3A4px%200px%3B&HEIGHT=120"
            "&HAUTO=FALSE&HPRO=FALSE&WAUTO=FALSE&WIDTH=300&WPRO=FALSE&pc_on=true&SCROLLING=2"
            "&<SOURCE>news.html?a=1&b=2</SOURCE>&%");
}

TEST(InlineFrameDialog, EditorEntryReturnsTheNewTagOnOkAndTheOldOneOnCancel) {
  testing::ModalResponder responder;
  PluginEditRequest request;
  request.kind = "inlineframe";
  PluginEditorCall call{request};
  call.params = kFrameTag;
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
