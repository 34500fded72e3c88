// A slideshow picture in the running program on the sample: a double click
// opens "Slideshow Properties" with its slides; moving the second slide up,
// a caption and the 3D effect go into the picture after OK, whose picture
// becomes the new first slide; Cancel changes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>

#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "shell/gui/tests/staged_program.h"

namespace vlm {
namespace {

// Checks how the slideshow dialog reads a picture's tag and writes it back. The test puts one
// picture with a hand-made tag at the start of the index page, then opens the dialog on it twice
// by emitting the view's double-click signal. The first round reorders and cancels, the second
// reorders, edits and accepts, so the second depends on the first having left the tag alone.
// Answers are queued on the responder before each opening, as the emit returns only after the
// dialog has closed.
QStringList SlideNames(QWidget* dialog) {
  QStringList names;
  auto* list = dialog->findChild<QListWidget*>("list_slides");
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

// The bar is added after the escaping and so stays a plain character: it ends a slide, while the
// commas and quotes within the entry are escaped.
std::string EscapedSlide(const std::string& entry) { return EscapeNonWordChars(entry, "%") + "|"; }

TEST(SlideshowGui, ReorderCaptionAndViewportGoBackCancelKeepsTheObject) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  std::filesystem::create_directories(project + "web/extimages");
  // The files are really written, at the 60 by 40 pixels that the slide entries below state, so
  // that the pictures can be loaded.
  for (const auto& [name, colour] : {std::pair{"one.png", Qt::red}, std::pair{"two.png", Qt::blue}}) {
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString(project + "web/extimages/" + name), "PNG"));
  }
  // An entry holds the quoted path, the width, the height and the quoted caption, which ends in a
  // tilde.
  const std::string slides = EscapedSlide("\"../extimages/one.png\",60,40,\"First~\"") +
                             EscapedSlide("\"../extimages/two.png\",60,40,\"Second~\"");
  const std::string tag = "javascript:void(0)&TARGET=_blank&name=mainview1&EVENTS=onclick%3D%22mootools(1)%22"
                          "&SLIDESHOW=TRUE&SLIDEIMAGES=" + slides + "&autorun=TRUE&usecaption=TRUE&MAXH_P=40"
                          "&MAXW_P=60&fresh=1&SLID=3&vheight=40&&";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    PageEditorHost& host = *MainPageEditor();
    editor::IEditor& editor = host.Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    richdoc::Item show = richdoc::PictureItem("one.png");
    show.graphic = editor::LoadDroppedPicture(project + "web/extimages/one.png");
    show.tag = tag;
    // The picture goes in as item 0, and the caret is then put back in front of it, so that the
    // double click finds it there.
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    ASSERT_TRUE(editor.InsertItem(show));
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));

    testing::ModalResponder responder;
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->objectName(), "Tweb_multislide_frm");
          EXPECT_EQ(SlideNames(dialog), (QStringList{"one.png", "two.png"}));
          // Rows count from 0, so row 1 is the second slide. The order is changed before Cancel on
          // purpose: an untouched dialog would not show that changes are dropped.
          dialog->findChild<QListWidget*>("list_slides")->setCurrentRow(1);
          testing::ClickButton(dialog, "btn_slideup");
        })
        .Click("btn_Cancel");
    emit host.View().doubleClicked(editor::kCodePicture);
    ASSERT_TRUE(responder.Done());
    EXPECT_EQ(editor.document().item(0).tag, tag);

    responder
        .Then([](QWidget* dialog) {
          dialog->findChild<QListWidget*>("list_slides")->setCurrentRow(1);
          testing::ClickButton(dialog, "btn_slideup");
          EXPECT_EQ(SlideNames(dialog), (QStringList{"two.png", "one.png"}));
          QLineEdit* caption = dialog->findChild<QLineEdit*>("ed_caption");
          // The moved slide stays the selected one, so the field shows the caption of two.png and
          // the typing below changes that slide.
          EXPECT_EQ(caption->text(), "Second");
          caption->selectAll();
          QTest::keyClicks(caption, "Blue, \"sky\"");
          dialog->findChild<QCheckBox*>("chb_3d")->setChecked(true);
        })
        .Click("btn_Ok");
    emit host.View().doubleClicked(editor::kCodePicture);
    ASSERT_TRUE(responder.Done());
    // Fetched only after the dialog has closed, because OK may replace the item in the document.
    const richdoc::Item& edited = editor.document().item(0);
    EXPECT_EQ(edited.text, "two.png") << "the page shows the first slide";
    // The typed comma and quotes would break up an entry made of commas and quotes, so they are
    // stored as &#44 and &quot; before the whole entry is escaped like the others.
    const std::string swapped = EscapedSlide("\"../extimages/two.png\",60,40,\"Blue&#44 &quot;sky&quot;~\"") +
                                EscapedSlide("\"../extimages/one.png\",60,40,\"First~\"");
    // The match runs on into the autorun key, which proves that the list ends after these two
    // slides.
    EXPECT_NE(edited.tag.find("&SLIDEIMAGES=" + swapped + "&autorun=TRUE&"), std::string::npos) << edited.tag;
    EXPECT_NE(edited.tag.find("&3D=TRUE&"), std::string::npos) << edited.tag;
    // A key the dialog was not asked to change must come through the rewriting of the tag with its
    // old value.
    EXPECT_NE(edited.tag.find("&vheight=40&"), std::string::npos) << edited.tag;
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
