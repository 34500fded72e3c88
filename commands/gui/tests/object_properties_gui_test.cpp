// Editing the object at the caret through the item properties dialog: a
// horizontal rule's and a hidden field's values go back into their tags in
// one undo step; Cancel leaves them alone. A picture's link keeps its pop-up
// settings and takes its events, slide title and slideshow start state. Form
// fields open their field tab.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include "commands/gui/editor_commands.h"
#include "document/core/vdoc.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"

namespace vlm {
namespace {

// Items count from zero in page order: the text is 0, the rule 1, the hidden field 2, and so on to
// the image scale at 10. The tests address them by these numbers, so a new item belongs at the
// end. The XML entities are gone once the page is loaded, while percent escapes such as %2C stay
// in the tag.
constexpr char kObjectsPage[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<vdoc version="1">
<styles>
<textstyle StyleName="Normal"/>
<parastyle/>
</styles>
<text>page</text>
<break para="1" color="808080" width="2"/>
<picture para="1" name="hidden.gif" tag="%H&amp;type=HIDDEN&amp;Name=old_-_name&amp;Value=1&amp;"/>
<picture para="1" name="pic.gif" tag="page.html&amp;target=&quot;_pop&quot;&amp;POPPARAMS=width=300,height=200,&amp;linktype=0&amp;urltitle=&amp;urlid=&amp;"/>
<picture para="1" name="slide.gif" tag="../extimages/big.jpg&amp;target=&quot;_pop&quot;&amp;CUSTOMLIB=lightbox&amp;CAPTION=Old&amp;&amp;linktype=0&amp;"/>
<picture para="1" name="show.gif" tag="javascript:void RunShow(slides3_obj,3);&amp;TARGET=&quot;&quot;&amp;name=startstop3&amp;"/>
<picture para="1" name="field_1.gif|mail|FIELDBUTTON#EDIT" tag="%mail&amp;type=EDIT&amp;Name=mail&amp;Required=FALSE&amp;width=180&amp;%"/>
<picture para="1" name="field_2.gif|Colour|FIELDBUTTON#LIST" tag="%colour&amp;type=LIST&amp;default=Red|r;&amp;listsize=1&amp;width=180&amp;%"/>
<picture para="1" name="css_button.png|Go|CSS_BUTTON" tag="&amp;css=%3Cbutton_css%3Ebackground%2Dcolor%3A%23336699%3B%3C%2Fbutton_css%3E&amp;button_width=80&amp;button_height=24&amp;"/>
<picture para="1" name="bm_1.jpg" tag="%FLASH&amp;type=FLASH&amp;src=bmloader.swf&amp;width=168&amp;height=300&amp;%"/>
<picture para="1" name="imagescale.gif" tag="%img&amp;type=IMAGESCALE&amp;data=&lt;SCALE&gt;%25SCALE%5B%25img%25%2C0%2C0%2Ctooltip%2C%5D%25&lt;/SCALE&gt;&amp;%"/>
</vdoc>
)";

// Builds a fresh editor for each test, so the edits and undo steps of one test can't reach
// another.
std::unique_ptr<editor::EditorCore> ObjectsEditor() {
  richdoc::Document doc;
  const richdoc::VdocResult result = richdoc::LoadVdoc(kObjectsPage, doc, "page.vdoc");
  // Document and editor share this one style sheet, so it is copied out of the load result into
  // shared ownership before either gets it.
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

  // The caret position names the item by its index, here 1 for the rule. EditCurrentObject takes
  // no item itself; it works on the one at the caret.
  ASSERT_TRUE(editor->SetCaret({{}, 1, 0}));
  testing::ModalResponder rule;
  // The steps are queued first and run in order while the dialog is open, because
  // EditCurrentObject comes back only when the dialog has closed.
  rule.Then([](QWidget* dialog) {
        // The break in the page has no tag, so 100 percent is what the dialog shows for a rule
        // with no stored width.
        EXPECT_EQ(dialog->findChild<QSpinBox*>("ed_hrWidth")->value(), 100);
        EXPECT_TRUE(dialog->findChild<QRadioButton*>("rb_hrpercent")->isChecked());
        dialog->findChild<QSpinBox*>("ed_hrWidth")->setValue(50);
        dialog->findChild<QComboBox*>("chb_hr_style")->setCurrentText("dashed");
        dialog->findChild<QSpinBox*>("ud_hr_linewidth")->setValue(3);
      })
      .Click("btnOk");
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  // Done tells whether the queued steps were used up. Without it, a dialog that never opened would
  // leave the checks inside the steps unrun and unnoticed.
  EXPECT_TRUE(rule.Done());
  // A width in percent is stored as a negative number: 50 with the percent button on becomes
  // width=-50. The line thickness isn't in the tag but in the item's own lineWidth.
  EXPECT_EQ(editor->document().item(1).tag, "%&width=-50&align=2&%&style=dashed&%");
  EXPECT_EQ(editor->document().item(1).lineWidth, 3);

  ASSERT_TRUE(editor->SetCaret({{}, 2, 0}));
  testing::ModalResponder cancel;
  // Changes a value before cancelling, since an untouched dialog would leave the tag alone even if
  // Cancel stored its controls.
  cancel.Then([](QWidget* dialog) { dialog->findChild<QLineEdit*>("ed_hiddenvalue")->setText("x"); })
      .Click("btnCancel");
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  EXPECT_TRUE(cancel.Done());
  EXPECT_EQ(editor->document().item(2).tag, "%H&type=HIDDEN&Name=old_-_name&Value=1&");

  testing::ModalResponder hidden;
  hidden
      .Then([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Hidden Field Properties");
        // The tag spells the space in the name as "_-_", and the dialog shows it as a plain space.
        EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_hiddenname")->text(), "old name");
        dialog->findChild<QLineEdit*>("ed_hiddenvalue")->setText("a&b");
      })
      .Click("btnOk");
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  EXPECT_TRUE(hidden.Done());
  // An ampersand separates the tag's parameters, so the one typed in the value is stored as %26.
  // The untouched name is written anew as well: its space changes from "_-_" to %20.
  EXPECT_EQ(editor->document().item(2).tag, "%H&type=HIDDEN&Name=old%20name&Value=a%26b&&");
  // One Undo must bring back name and value together, with the name in its old "_-_" spelling.
  ASSERT_TRUE(editor->Undo());
  EXPECT_EQ(editor->document().item(2).tag, "%H&type=HIDDEN&Name=old_-_name&Value=1&");
}

TEST(ObjectPropertiesGui, PictureLinkControls) {
  testing::GuiApplication();
  EditorCommands commands;
  auto editor = ObjectsEditor();

  // A pop-up link keeps its window settings and takes the link's events.
  ASSERT_TRUE(editor->SetCaret({{}, 3, 0}));
  testing::ModalResponder popup;
  // The events button opens a second dialog on top of the first. The next two steps act on that
  // one, and btnOk then closes the properties dialog, so the order of the steps matters.
  popup.Click("btn_urlEvents")
      .Then(
          [](QWidget* events) { events->findChild<QPlainTextEdit*>("memo_more_events")->setPlainText("data-x=\"1\""); })
      .Click("SpeedButton1")
      .Click("btnOk");
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  EXPECT_TRUE(popup.Done());
  const std::string linked = editor->document().item(3).tag;
  EXPECT_NE(linked.find("target=\"_pop\"&POPPARAMS=width=300,height=200,"), std::string::npos) << linked;
  // The typed data-x="1" is stored escaped: the hyphen as %2D, the equals sign as %3D and each
  // quote as %22. The quotes can't then be mistaken for those around the target.
  EXPECT_NE(linked.find("&EVENTS=data%2Dx%3D%221%22&"), std::string::npos) << linked;

  // A picture opening in the slide container shows and stores its slide title.
  ASSERT_TRUE(editor->SetCaret({{}, 4, 0}));
  testing::ModalResponder slide;
  slide
      .Then([](QWidget* dialog) {
        auto* title = dialog->findChild<QLineEdit*>("ed_slidetitle");
        // A child widget counts as visible only while its dialog is on screen, so this has to be
        // asked inside the step, not after the command returns.
        EXPECT_TRUE(title->isVisible());
        EXPECT_EQ(title->text(), "Old");
        title->setText("New one");
      })
      .Click("btnOk");
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  EXPECT_TRUE(slide.Done());
  const std::string slideTag = editor->document().item(4).tag;
  EXPECT_NE(slideTag.find("&CAPTION=New%20one&"), std::string::npos) << slideTag;
  // Together with the line above, this shows that the old caption was replaced and not left beside
  // the new one.
  EXPECT_EQ(slideTag.find("CAPTION=Old"), std::string::npos) << slideTag;

  // A slideshow's start picture: autorun makes it the stop picture.
  ASSERT_TRUE(editor->SetCaret({{}, 5, 0}));
  testing::ModalResponder start;
  start
      .Then([](QWidget* dialog) {
        auto* autorun = dialog->findChild<QCheckBox*>("chb_slideshow_autorun");
        EXPECT_TRUE(autorun->isVisible());
        EXPECT_FALSE(autorun->isChecked());
        autorun->setChecked(true);
      })
      .Click("btnOk");
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  EXPECT_TRUE(start.Done());
  // The picture's file name is the item's text, so the start state changes show.gif to stop.gif
  // there, while the tag keeps its call to the same slideshow.
  EXPECT_EQ(editor->document().item(5).text, "stop.gif");
  EXPECT_NE(editor->document().item(5).tag.find("RunShow(slides3_obj,3)"), std::string::npos);
}

TEST(ObjectPropertiesGui, FormFieldsOpenTheirFieldTab) {
  testing::GuiApplication();
  EditorCommands commands;
  auto editor = ObjectsEditor();

  ASSERT_TRUE(editor->SetCaret({{}, 6, 0}));
  testing::ModalResponder field;
  field
      .Then([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Field properties");
        EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_fieldName")->text(), "mail");
        EXPECT_FALSE(dialog->findChild<QWidget*>("panel_values")->isVisible()) << "an edit field has no values grid";
        dialog->findChild<QLineEdit*>("ed_inp_title")->setText("Your mail");
        dialog->findChild<QCheckBox*>("chb_properties_fieldrequired")->setChecked(true);
      })
      .Click("btnOk");
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  EXPECT_TRUE(field.Done());
  // A copy of the tag, taken before the undo below changes the item.
  const std::string tag = editor->document().item(6).tag;
  EXPECT_NE(tag.find("&title=Your%20mail&"), std::string::npos) << tag;
  EXPECT_NE(tag.find("&Required=TRUE&"), std::string::npos) << tag;
  // The title and the required mark were two edits in the dialog, yet one Undo has to take back
  // both.
  ASSERT_TRUE(editor->Undo());
  EXPECT_EQ(editor->document().item(6).tag.find("Your"), std::string::npos) << "one undo step";

  // A drop-down's values: a line added in the grid goes into its entries.
  ASSERT_TRUE(editor->SetCaret({{}, 7, 0}));
  testing::ModalResponder list;
  list.Then([](QWidget* dialog) {
        auto* grid = dialog->findChild<QTableWidget*>("sg_values");
        // ASSERT rather than EXPECT: with no row, item(0, 0) would be null and the next line would
        // crash.
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->item(0, 0)->text(), "Red");
        // A new row has no cell items, so both have to be created. The grid takes ownership of
        // them, and nothing here deletes them.
        grid->insertRow(1);
        grid->setItem(1, 0, new QTableWidgetItem("Blue"));
        grid->setItem(1, 1, new QTableWidgetItem("b"));
      })
      .Click("btnOk");
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  EXPECT_TRUE(list.Done());
  const std::string listTag = editor->document().item(7).tag;
  // Each row becomes text, bar, value, semicolon. "Red|r;Blue|b;" is then escaped, with the bar as
  // %7C and the semicolon as %3B, although the page held the first entry unescaped.
  EXPECT_NE(listTag.find("&default=Red%7Cr%3BBlue%7Cb%3B&"), std::string::npos) << listTag;
}

TEST(ObjectPropertiesGui, ImageScaleSettings) {
  testing::GuiApplication();
  EditorCommands commands;
  auto editor = ObjectsEditor();
  ASSERT_TRUE(editor->SetCaret({{}, 10, 0}));
  testing::ModalResponder scale;
  scale
      .Then([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Image Scale Settings");
        EXPECT_EQ(dialog->findChild<QLabel*>("lab_scalefieldname")->text(), "img");
        EXPECT_FALSE(dialog->findChild<QComboBox*>("cmb_multiboxlinked")->isVisible()) << "a tooltip links nowhere";
        dialog->findChild<QComboBox*>("chb_ScaleMethod")->setCurrentIndex(1);
        dialog->findChild<QLineEdit*>("ed_ScaleImageSize")->setText("200");
        // Moves the scale type from tooltip to multibox, the kind that uses a linked group, before
        // the group name is filled in.
        dialog->findChild<QComboBox*>("cmb_scaletype")->setCurrentIndex(1);
        dialog->findChild<QComboBox*>("cmb_multiboxlinked")->setEditText("grp");
        dialog->findChild<QComboBox*>("cmb_scaleFloat")->setCurrentText("right");
      })
      .Click("btnOk");
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  EXPECT_TRUE(scale.Done());
  const richdoc::Item& picture = editor->document().item(10);
  // Unescaped, the data reads %SCALE[%img%,200,0,multibox,grp,right]%. It began as
  // %SCALE[%img%,0,0,tooltip,]%, so size, type and link are replaced in their places and the float
  // side is added as a sixth value.
  EXPECT_NE(picture.tag.find("<SCALE>%25SCALE%5B%25img%25%2C200%2C0%2Cmultibox%2Cgrp%2Cright%5D%25</SCALE>"),
            std::string::npos)
      << picture.tag;
  // The float side is kept twice: as a word in the scale data and as the picture's own alignment,
  // where right is 2.
  EXPECT_EQ(picture.align, 2);
}

TEST(ObjectPropertiesGui, CssButtonPreviewAndBannerMaker) {
  testing::GuiApplication();
  EditorCommands commands;
  auto editor = ObjectsEditor();
  ASSERT_TRUE(editor->SetCaret({{}, 8, 0}));
  testing::ModalResponder button;
  button
      .Then([](QWidget* dialog) {
        // The preview shows the button drawn at its stored size.
        const auto* preview = dialog->findChild<QLabel*>("ima_web_properties");
        ASSERT_NE(preview, nullptr);
        // The 80 comes from button_width in the tag, while the caption "Go" is the second part of
        // the picture's name.
        EXPECT_EQ(preview->pixmap().width(), 80);
        EXPECT_EQ(dialog->findChild<QLineEdit*>("ed_source_properties")->text(), "Go");
      })
      .Click("btnCancel");
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  EXPECT_TRUE(button.Done());

  // Set up before the command so that it catches the message. No responder is queued here, as the
  // banner picture is expected to give a message and no dialog.
  testing::RecordingSink messages;
  ASSERT_TRUE(editor->SetCaret({{}, 9, 0}));
  commands.EditCurrentObject(*editor, {.fromDoubleClick = true});
  EXPECT_TRUE(messages.Contains("The banner maker is not part of this program."));
}

}  // namespace
}  // namespace vlm
