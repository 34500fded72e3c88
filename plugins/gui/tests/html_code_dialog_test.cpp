// The HTML code dialog: the tag's code shown, the new code written as the
// widget's tag, which the hub expands back to the same code.
#include "plugins/gui/widgets/html_code_dialog.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "foundation/testing/gui/modal_responder.h"
#include "plugins/core/editing/plugin_editors.h"
#include "plugins/core/hub/html_code_plugin.h"

namespace vlm {
namespace {

TEST(HtmlCodeDialog, EditsTheCode) {
  testing::ModalResponder responder;
  PluginEditRequest request;
  PluginEditorCall call{request};
  call.params = "%HTMLCODE&type=PLUGIN&<CODE>%3Cb%3Eold%3C%2Fb%3E</CODE><CHRSET>-1</CHRSET>&%";
  std::string shown;
  const std::string code = "<p class=\"x\">Größe, 100% & more</p>";
  responder
      .Then([&](QWidget* dialog) {
        auto* memo = dialog->findChild<QPlainTextEdit*>("memo_code");
        shown = memo->toPlainText().toStdString();
        memo->setPlainText(QString::fromStdString(code));
      })
      .Click("btn_Ok")
      .Click("btn_Cancel");
  const std::string tag = EditHtmlCodeObject(call);
  EXPECT_EQ(shown, "<b>old</b>");
  EXPECT_TRUE(tag.starts_with("%HTMLCODE&type=PLUGIN&<CODE>%3Cp%20class%3D%22x%22%3EGr")) << tag;
  EXPECT_EQ(HtmlCodeOf(tag), code);
  EXPECT_EQ(EditHtmlCodeObject(call), call.params);  // cancelled
  // A new widget starts empty.
  call.params = "</CODE></CODE><CHRSET>-1</CHRSET>";
  responder.Then([&](QWidget* dialog) {
    shown = dialog->findChild<QPlainTextEdit*>("memo_code")->toPlainText().toStdString();
  }).Click("btn_Cancel");
  EditHtmlCodeObject(call);
  EXPECT_EQ(shown, "");
}

}  // namespace
}  // namespace vlm
