// Pictures in the running program on the sample: Insert Pictures takes a
// chosen file through Scale & Crop into the project and the index page, a
// double click edits it in "Image Properties", the context menu clears the
// next item and replaces the picture through the images wizard, and the
// build writes all of it (tidy -e clean). Button To Text leaves a button's caption as text.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "commands/core/images/images_wizard_port.h"
#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "imaging/core/images/image_selection_list.h"
#include "imaging/core/images/images_production.h"
#include "imaging/core/images/images_settings.h"
#include "platform/testing/command_output.h"
#include "properties/gui/panels/border_group.h"
#include "shell/gui/page_editor/editor_popup_menu.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/ports/project_ports.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Both methods ignore their argument and return what the test stored in the public fields, so the
// fields must be filled before a command asks for a picture. A field left unset comes back empty.
class FixturePictureChooser final : public PictureChooser {
 public:
  std::string SelectPictureFile(const std::string&) override { return single; }
  std::vector<std::string> SelectPictureFiles(const std::string&) override { return many; }
  std::string single;
  std::vector<std::string> many;
};

// "Replace Image" runs the images wizard; this one finishes at once on the
// fixture picture, unscaled, in the mode the wizard was opened in.
class FixtureImagesWizard final : public ImagesWizardPort {
 public:
  // The result travels two ways: the produced picture and the selection list go to disk under the
  // project folder, while the mode and the thumbnail choice return as the composed settings
  // string. The request is kept first so that the test can check how the wizard was opened.
  std::string RunImagesWizard(const ImagesWizardRequest& request) override {
    opened = request;
    ImagesProductionRequest produce;
    produce.mode = request.rs.Mode;
    produce.useOriginalMain = true;
    // The folder name is joined without a separator, so projectFolder has to end in a slash.
    produce.tempFolder = request.projectFolder + "tempimages/";
    produce.sources.push_back({file, 0, "", ""});
    const ImagesProductionResult result = ProduceImages(produce, TIFIni(), nullptr);
    // The list is made from the lines that ProduceImages returns, so the production has to run
    // first.
    WriteImageSelectionList(request.projectFolder, result.lines);
    ImagesWizardChoices choices;
    choices.mode = request.rs.Mode;
    choices.thumbOutput = kThumbOutputNone;
    return ComposeImagesSettings(choices);
  }
  std::string file;
  // Holds the latest request only; each run overwrites it.
  ImagesWizardRequest opened;
};

// Returns the path it was given, so a call can fill a field directly. A failed save is reported
// but does not stop the test, and the path is returned all the same.
std::string WriteFixturePng(const std::string& path, int width, int height, Qt::GlobalColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage has uninitialised pixels, so the fill is what gives the picture a defined
  // content.
  image.fill(colour);
  EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
  return path;
}

// Returns the index of the first picture whose whole text equals the name, or -1 if there is none.
// For a button the text includes its fields between bars, so a file name alone would not match it.
int PictureItemNamed(const richdoc::Document& doc, const std::string& name) {
  for (int i = 0; i < doc.count(); ++i)
    if (doc.item(i).kind == richdoc::ItemKind::Picture && doc.item(i).text == name) return i;
  return -1;
}

// The steps build on one another within one session: the inserted picture is edited, then
// replaced, then built, and its graphic is finally borrowed for a button. The checks run in the
// callback, inside RunVellomar.
TEST(PicturePropertiesGui, InsertEditReplaceAndBuild) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  FixturePictureChooser chooser;
  chooser.many = {WriteFixturePng(program.App() + "logo.png", 40, 20, Qt::red)};
  chooser.single = WriteFixturePng(program.App() + "second.png", 30, 30, Qt::blue);
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ScopedPort<PictureChooser> chooserSlot{setPictureChooser, chooser};
    FixtureImagesWizard wizard;
    wizard.file = chooser.single;
    // Locals are destroyed in reverse order, so the window closes while both ports are still in
    // place, and the wizard outlives its slot.
    ScopedPort<ImagesWizardPort> wizardSlot{setImagesWizard, wizard};
    // A failed assertion ends the program too, instead of leaving it open.
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    PageEditorHost& host = *MainPageEditor();
    editor::IEditor& editor = host.Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    auto* popup = window.findChild<EditorPopupMenu*>();
    ASSERT_NE(popup, nullptr);

    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    QAction* insert = window.findChild<QAction*>("act_web_addBitmap");
    ASSERT_NE(insert, nullptr);
    {
      // One chosen picture opens Scale & Crop on it.
      testing::ModalResponder scale;
      scale.Then([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Scale & Crop");
        testing::ClickButton(dialog, "btn_Ok");
      });
      // The answer to the dialog is queued before this call, because a modal dialog holds
      // trigger() until it is closed.
      insert->trigger();
      EXPECT_TRUE(scale.Done());
    }
    // This index is used for all later steps on the picture, so nothing may be inserted ahead of
    // it until they are done.
    const int picture = PictureItemNamed(editor.document(), "logo.png");
    ASSERT_GE(picture, 0);
    EXPECT_TRUE(IsFile(project + "images/logo.png"));

    ASSERT_TRUE(editor.SetCaret({{}, picture, 0}));
    testing::ModalResponder responder;
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->objectName(), "Tweb_properties_frm");
          // The title gives the height first: the 40 by 20 fixture reads h:20 w:40.
          EXPECT_EQ(dialog->windowTitle(), "Image properties (h:20 w:40)");
          QTest::keyClicks(dialog->findChild<QLineEdit*>("ed_image_altW"), "Logo");
          dialog->findChild<QToolButton*>("btn_floatright")->click();
          auto* border = dialog->findChild<props::TBorderGroup*>("group_border");
          border->BorderSize->setText("2");
          border->BorderStyle->setCurrentIndex(border->BorderStyle->findText("solid"));
          border->BorderColor->setText("000000");
        })
        .Click("btnOk");
    emit host.View().doubleClicked(editor::kCodePicture);
    EXPECT_TRUE(responder.Done());
    ASSERT_EQ(editor.document().item(picture).align, 2);
    // The ampersands on both sides pin the whole value; an alt of "Logo2" would not match.
    EXPECT_NE(editor.document().item(picture).tag.find("&alt=Logo&"), std::string::npos);

    ASSERT_TRUE(editor.SetCaret({{}, picture + 1, 0}));
    popup->clearBoth->trigger();
    EXPECT_TRUE(editor.document().item(picture + 1).clearLeft);
    EXPECT_TRUE(editor.document().item(picture + 1).clearRight);

    ASSERT_TRUE(editor.SetCaret({{}, picture, 0}));
    popup->replaceImage->trigger();
    EXPECT_EQ(wizard.opened.rs.Mode, 1) << "a picture without pop-up";
    // The width comes from the picture being replaced: 40 from logo.png, not 30 from second.png.
    EXPECT_EQ(wizard.opened.rs.ThumbMaxWidth, 40);
    EXPECT_TRUE(wizard.opened.rs.EditExisting);
    EXPECT_EQ(editor.document().item(picture).text, "second.png");
    EXPECT_TRUE(IsFile(project + "images/second.png"));
    EXPECT_EQ(editor.document().item(picture).align, 2) << "the replaced picture keeps its settings";

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    const std::string built = testing::ReadFileBytes(index);
    const size_t img = built.find("second.png");
    ASSERT_NE(img, std::string::npos) << built;
    // Cuts out the one element around the file name, from the nearest "<img" before it up to, but
    // without, the next ">". The checks below therefore cannot be met by attributes of another
    // element.
    const std::string element = built.substr(built.rfind("<img", img), built.find('>', img) - built.rfind("<img", img));
    EXPECT_NE(element.find("alt=\"Logo\""), std::string::npos) << element;
    EXPECT_NE(element.find("float:right"), std::string::npos) << element;
    // Joins the three border fields set in the dialog: 2, solid and 000000, with the unit and the
    // # added.
    EXPECT_NE(element.find("border: 2px solid #000000;"), std::string::npos) << element;
    EXPECT_TRUE(IsFile(project + "web/second.png")) << "the page's picture is written beside it";
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    // Tidy exits with 0 for no findings, 1 for warnings and 2 for errors, so warnings are accepted
    // here.
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;

    // The caption is the second field and is percent-encoded: Buy%20now appears in the dialog as
    // "Buy now".
    richdoc::Item button = richdoc::PictureItem("btn_1.gif|Buy%20now|BUTTONIMAGE");
    // Taken before the insert, since the button goes in at the front and the picture's index no
    // longer holds after that.
    button.graphic = editor.document().item(picture).graphic;
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    ASSERT_TRUE(editor.InsertItem(button));
    // A new caption typed in its properties draws the button again.
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    responder
        .Then([](QWidget* dialog) {
          auto* caption = dialog->findChild<QLineEdit*>("ed_source_properties");
          EXPECT_EQ(caption->text(), "Buy now");
          ASSERT_TRUE(caption->isEnabled());
          caption->setText("Buy today");
        })
        .Click("btnOk");
    emit host.View().doubleClicked(editor::kCodePicture);
    EXPECT_TRUE(responder.Done());
    // Read afresh because the edit changes the item's text, and the lookup below needs the exact
    // string.
    const std::string redrawn = editor.document().item(0).text;
    EXPECT_NE(redrawn.find("|Buy%20today|"), std::string::npos) << redrawn;
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    popup->buttonToText->trigger();
    EXPECT_EQ(PictureItemNamed(editor.document(), redrawn), -1);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // allows other text to follow the caption.
    EXPECT_EQ(editor.document().item(0).text.rfind("Buy today", 0), 0u) << editor.document().item(0).text;
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
