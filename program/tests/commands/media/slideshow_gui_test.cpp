// A slideshow picture in the running program on the sample: a double click
// opens "Slideshow Properties" with its slides; moving the second slide up,
// a caption and the 3D effect go into the picture after OK, whose picture
// becomes the new first slide; Cancel changes nothing. The settings pages
// preview the slider running in the browser engine beside the page, and
// Add Slide takes new slides from the images wizard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QWebEnginePage>
#include <filesystem>

#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/browser/browser_view.h"
#include "platform/testing/temp_folder.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

// Keeps the rows in list order, so comparing the result checks the order of the slides as well as
// their names.
QStringList SlideNames(QWidget* dialog) {
  QStringList names;
  auto* list = dialog->findChild<QListWidget*>("list_slides");
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  return names;
}

// One slide entry as the picture's tag stores it. The bar is added after the escaping, so it stays
// literal and ends the entry, while the quotes, commas and slashes inside the entry become %
// codes.
std::string EscapedSlide(const std::string& entry) { return EscapeNonWordChars(entry, "%") + "|"; }

// A script's value in the page the view shows.
QString Evaluate(browser::BrowserView& view, const QString& script) {
  QVariant result;
  bool finished = false;
  // The answer comes later, through the callback, so the result can't be read straight after this
  // call.
  view.page()->runJavaScript(script, [&](const QVariant& value) {
    result = value;
    finished = true;
  });
  // The wait keeps the event loop running, which the callback needs. After 30 s the test is marked
  // as failed but goes on with an empty string.
  if (!QTest::qWaitFor([&] { return finished; }, 30000)) ADD_FAILURE() << "the page did not answer the script in 30 s";
  return result.toString();
}

// The dialog is opened twice on the same picture. The first round moves a slide, runs the preview,
// adds a slide and cancels; the second starts from the unchanged tag, moves the slide again and
// accepts.
TEST(SlideshowGui, ReorderCaptionAndViewportGoBackCancelKeepsTheObject) {
  testing::GuiApplication();
  // The built program folder: the preview runs on its jQuery.
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  // Saving an image doesn't create its folder, so the folder has to be there first.
  std::filesystem::create_directories(project + "web/extimages");
  for (const auto& [name, colour] : {std::pair{"one.png", Qt::red}, std::pair{"two.png", Qt::blue}}) {
    // The size agrees with the 60,40 in the slide entries below, and the preview check relies on
    // the width of 60.
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(QString::fromStdString(project + "web/extimages/" + name), "PNG"));
  }
  // A folder with exactly one picture, so the wizard's list must show one file.
  std::filesystem::create_directories(program.App() + "photos");
  QImage photo(300, 200, QImage::Format_RGB32);
  photo.fill(Qt::green);
  ASSERT_TRUE(photo.save(QString::fromStdString(program.App() + "photos/sea.jpg"), "JPG"));
  // An entry holds the path, the width, the height and the caption closed by a tilde; the dialog
  // shows "Second~" as "Second".
  const std::string slides = EscapedSlide("\"../extimages/one.png\",60,40,\"First~\"") +
                             EscapedSlide("\"../extimages/two.png\",60,40,\"Second~\"");
  // No 3D key is set here, so finding one after OK proves that the check box wrote it. The vheight
  // value is there to show that settings the test doesn't touch survive the edit.
  const std::string tag =
      "javascript:void(0)&TARGET=_blank&name=mainview1&EVENTS=onclick%3D%22mootools(1)%22"
      "&SLIDESHOW=TRUE&SLIDEIMAGES=" +
      slides +
      "&autorun=TRUE&usecaption=TRUE&MAXH_P=40"
      "&MAXW_P=60&fresh=1&SLID=3&vheight=40&&";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  // Runs inside the RunVellomar call at the end of the test, so the locals captured by reference
  // are still alive.
  options.afterFirstShowing = [&](MainWindow& window) {
    // The deleter closes the window instead of deleting it. A failed ASSERT leaves the lambda
    // early, and the window must be closed on that way out too, or the program would go on
    // running.
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    PageEditorHost& host = *MainPageEditor();
    editor::IEditor& editor = host.Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    richdoc::Item show = richdoc::PictureItem("one.png");
    show.graphic = editor::LoadDroppedPicture(project + "web/extimages/one.png");
    show.tag = tag;
    // At the very start of the page the picture becomes item 0, the index under which it is read
    // back below.
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
    ASSERT_TRUE(editor.InsertItem(show));
    // The double click emitted below carries a code but no position, so the caret is put back in
    // front of the picture first.
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));

    const std::string preview = project + "web/nfx.html";
    // The images wizard is to list the folder with the single photo.
    WebIni()->LAST_IMAGESFOLDER = program.App() + "photos/";
    testing::ModalResponder responder;
    // The answers are queued before the double click, because emitting it returns only after the
    // dialog has closed.
    responder
        .Then([&](QWidget* dialog) {
          EXPECT_EQ(dialog->objectName(), "Tweb_multislide_frm");
          EXPECT_EQ(SlideNames(dialog), (QStringList{"one.png", "two.png"}));
          dialog->findChild<QListWidget*>("list_slides")->setCurrentRow(1);
          testing::ClickButton(dialog, "btn_slideup");

          // The slider of the current, unsaved order runs in the preview.
          auto* chrome = dialog->findChild<browser::BrowserView*>("chrome");
          bool loaded = false;
          // Connected before the page is switched, so that the end of the load can't be missed.
          QObject::connect(chrome, &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
          dialog->findChild<QTabWidget*>("pages")->setCurrentIndex(1);
          // Checked without waiting: the file has to be written by the time the page switch
          // returns.
          ASSERT_TRUE(IsFile(preview));
          const std::string written = testing::ReadFileBytes(preview);
          // Compares positions in the file: the slide moved up must be mentioned before the other
          // one.
          EXPECT_LT(written.find("extimages/two.png"), written.find("extimages/one.png")) << written;
          ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 30000));
          // Polled, because the slider may start only some time after the page has loaded. Its
          // main image counts as the sign that it runs.
          EXPECT_TRUE(QTest::qWaitFor(
              [&] {
                return Evaluate(*chrome, "String(document.querySelectorAll('#sshow_1 .nivo-main-image').length)") ==
                       "1";
              },
              30000))
              << "the slider did not start";
          // naturalWidth is 0 until a picture has loaded and stays 0 when its address is wrong, so
          // 60 proves that the file itself was reached.
          EXPECT_TRUE(QTest::qWaitFor(
              [&] {
                return Evaluate(*chrome,
                                "String(document.querySelector('#sshow_1 img:not(.nivo-main-image)').naturalWidth)") ==
                       "60";
              },
              30000))
              << "the slide's picture is reached from the preview";
          dialog->findChild<QTabWidget*>("pages")->setCurrentIndex(0);
          // The wizard opens over this dialog: the next two steps answer the wizard, and the one
          // after them gets the dialog back.
          testing::ClickButton(dialog, "btn_addslide");
        })
        .Then([](QWidget* wizard) {
          EXPECT_EQ(wizard->objectName(), "TImageFactory_fast");
          auto* files = wizard->findChild<QListWidget*>("list_files");
          ASSERT_EQ(files->count(), 1);
          files->item(0)->setCheckState(Qt::Checked);
        })
        .Click("btnFinish")
        .Then([&](QWidget* dialog) {
          const QStringList names = SlideNames(dialog);
          ASSERT_EQ(names.size(), 3);
          // The added slide goes to the end and leaves the unsaved new order of the others alone.
          EXPECT_EQ(names.mid(0, 2), (QStringList{"two.png", "one.png"}));
          EXPECT_TRUE(IsFile(project + "web/extimages/" + names[2].toStdString())) << names[2].toStdString();
        })
        .Click("btn_Cancel");
    emit host.View().doubleClicked(editor::kCodePicture);
    ASSERT_TRUE(responder.Done());
    // The whole tag is compared, so neither the new order nor the added slide may leave a trace in
    // it.
    EXPECT_EQ(editor.document().item(0).tag, tag);
    EXPECT_FALSE(IsFile(preview)) << "the preview goes with the dialog";

    responder
        .Then([](QWidget* dialog) {
          dialog->findChild<QListWidget*>("list_slides")->setCurrentRow(1);
          testing::ClickButton(dialog, "btn_slideup");
          EXPECT_EQ(SlideNames(dialog), (QStringList{"two.png", "one.png"}));
          QLineEdit* caption = dialog->findChild<QLineEdit*>("ed_caption");
          // The caption still belongs to the moved slide, so the selection went up with it.
          EXPECT_EQ(caption->text(), "Second");
          caption->selectAll();
          // The comma and the quotes are the characters that divide an entry into fields, so the
          // caption tests that they are stored in another form.
          QTest::keyClicks(caption, "Blue, \"sky\"");
          dialog->findChild<QCheckBox*>("chb_3d")->setChecked(true);
        })
        .Click("btn_Ok");
    emit host.View().doubleClicked(editor::kCodePicture);
    ASSERT_TRUE(responder.Done());
    const richdoc::Item& edited = editor.document().item(0);
    EXPECT_EQ(edited.text, "two.png") << "the page shows the first slide";
    // The comma is expected as &#44 and each quote as &quot; before the whole entry is escaped
    // once more.
    const std::string swapped = EscapedSlide("\"../extimages/two.png\",60,40,\"Blue&#44 &quot;sky&quot;~\"") +
                                EscapedSlide("\"../extimages/one.png\",60,40,\"First~\"");
    EXPECT_NE(edited.tag.find("&SLIDEIMAGES=" + swapped + "&autorun=TRUE&"), std::string::npos) << edited.tag;
    // The ampersands on both sides make sure that a whole key with its value is matched, not a
    // part of a longer one.
    EXPECT_NE(edited.tag.find("&3D=TRUE&"), std::string::npos) << edited.tag;
    EXPECT_NE(edited.tag.find("&vheight=40&"), std::string::npos) << edited.tag;
  };
  // Returns once the window is closed. A failed ASSERT in the lambda ends only the lambda, so this
  // line is still reached.
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
