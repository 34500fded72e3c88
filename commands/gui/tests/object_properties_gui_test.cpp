// Editing the object at the caret through the item properties dialog: a
// horizontal rule's and a hidden field's values go back into their tags in
// one undo step; Cancel leaves them alone.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "commands/gui/editor_commands.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"

namespace vlm {
namespace {

constexpr char kObjectsPage[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<vdoc version="1">
<styles>
<textstyle StyleName="Normal"/>
<parastyle/>
</styles>
<text>page</text>
<break para="1" color="808080" width="2"/>
<picture para="1" name="hidden.gif" tag="%H&amp;type=HIDDEN&amp;Name=old_-_name&amp;Value=1&amp;"/>
</vdoc>
)";

std::unique_ptr<editor::EditorCore> ObjectsEditor() {
  richdoc::Document doc;
  const richdoc::VdocResult result = richdoc::LoadVdoc(kObjectsPage, doc, "page.vdoc");
  auto sheet = std::make_shared<richdoc::StyleSheet>(*result.styles);
  doc.SetStyles(sheet);
  auto editor = std::make_unique<editor::EditorCore>(sheet);
  editor->SetDocument(std::move(doc));
  return editor;
}

TEST(ObjectPropertiesGui, RuleAndHiddenFieldWriteTheirTags) {
  testing::GuiApplication();
  EditorCommands commands;
  auto editor = ObjectsEditor();

  ASSERT_TRUE(editor->SetCaret({{}, 1, 0}));
  testing::ModalResponder rule;
  rule.Then([](QWidget* dialog) {
        EXPECT_EQ(dialog->findChild<QSpinBox*>("ed_hrWidth")->value(), 100);
        EXPECT_TRUE(dialog->findChild<QRadioButton*>("rb_hrpercent")->isChecked());
        dialog->findChild<QSpinBox*>("ed_hrWidth")->setValue(50);
        dialog->findChild<QComboBox*>("chb_hr_style")->setCurrentText("dashed");
        dialog->findChild<QSpinBox*>("ud_hr_linewidth")->setValue(3);
      })
      .Click("btnOk");
  commands.EditCurrentObject(*editor, true, 0, 0, false, false);
  EXPECT_TRUE(rule.Done());
  EXPECT_EQ(editor->document().item(1).tag, "%&width=-50&align=2&%&style=dashed&%");
  EXPECT_EQ(editor->document().item(1).lineWidth, 3);

  ASSERT_TRUE(editor->SetCaret({{}, 2, 0}));
  testing::ModalResponder cancel;
  cancel.Then([](QWidget* dialog) { dialog->findChild<QLineEdit*>("ed_hiddenvalue")->setText("x"); }).Click("btnCancel");
  commands.EditCurrentObject(*editor, true, 0, 0, false, false);
  EXPECT_TRUE(cancel.Done());
  EXPECT_EQ(editor->document().item(2).tag, "%H&type=HIDDEN&Name=old_-_name&Value=1&");

  testing::ModalResponder hidden;
  hidden
      .Then([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Hidden Field Properties");
        EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_hiddenname")->text(), "old name");
        dialog->findChild<QLineEdit*>("ed_hiddenvalue")->setText("a&b");
      })
      .Click("btnOk");
  commands.EditCurrentObject(*editor, true, 0, 0, false, false);
  EXPECT_TRUE(hidden.Done());
  EXPECT_EQ(editor->document().item(2).tag, "%H&type=HIDDEN&Name=old%20name&Value=a%26b&&");
  ASSERT_TRUE(editor->Undo());
  EXPECT_EQ(editor->document().item(2).tag, "%H&type=HIDDEN&Name=old_-_name&Value=1&");
}

}  // namespace
}  // namespace vlm
