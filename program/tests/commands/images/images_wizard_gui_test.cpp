// The images wizard in the running program on the sample: the Picture
// button's "Thumbnails/Popups" preset opens it on the last images folder,
// three ticked pictures become thumbnails with pop-up links in the index
// page, and the build writes them (tidy -e clean); the Slideshow button's
// "Slideshow IV" makes thumbnails that open one slideshow of the shared script;
// "Slideshow I" and "Fotorama" make sliders, "Slideshow II" a main view with
// controls and thumbnails, "Slideshow III" one picture that opens the
// slideshow, whose every address resolves in the built site. An image
// viewer's properties edit its sound track and reopen its pictures; the
// built viewer plays the track and starts by itself.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QDropEvent>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWebEnginePage>

#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "imaging/core/images/image_database.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/command_output.h"
#include "properties/core/media/flash_movie_params.h"
#include "properties/core/media/image_viewer_params.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"

namespace vlm {
namespace {

void WriteWizardPhoto(const std::string& path, Qt::GlobalColor colour) {
  QImage image(640, 480, QImage::Format_RGB32);
  image.fill(colour);
  EXPECT_TRUE(image.save(QString::fromStdString(path), "JPG"));
}

// The sample in the running program, with three photos in the last images
// folder: the preset of the menu opens the wizard, all three are ticked and
// Finish puts them into the index page; Check then sees the window.
struct WizardRun {
  testing::StagedProgram program{testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true};
  testing::RecordingSink messages;
  // Both paths are made from program.App(), so program has to stay declared above them.
  std::string project = program.App() + "data/demo/";
  std::string photos = program.App() + "photos/";

  std::function<void(QWidget* wizard)> beforeFinish;  // after the three are ticked

  // The names are in alphabetical order on purpose of the checks: the tests count on beach, dunes
  // and sea being rows 0, 1 and 2 of the wizard's file list.
  WizardRun() {
    EnsureFolder(photos);
    WriteWizardPhoto(photos + "beach.jpg", Qt::blue);
    WriteWizardPhoto(photos + "dunes.jpg", Qt::yellow);
    WriteWizardPhoto(photos + "sea.jpg", Qt::cyan);
  }

  // Starts the whole program, picks the preset from the named menu and answers the wizard through
  // the responder, then hands the window, the editor and the slideshow number to the check. It
  // returns only when the program has ended, so whatever looks at the open window belongs in the
  // check; files can be read there too.
  void Run(const char* menuName, const char* presetName,
           const std::function<void(MainWindow&, editor::IEditor&, int slideId)>& check) {
    ProgramOptions options;
    options.ports.desktopDialogs = false;
    options.ports.desktopLaunchers = false;
    options.afterFirstShowing = [&](MainWindow& window) {
      // Closes the window on every way out of this function, also when an ASSERT returns early.
      // Without it the event loop would go on and the test would hang instead of failing.
      const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
      editor::IEditor& editor = MainPageEditor()->Editor();
      MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
      QApplication::processEvents();
      ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));
      // Has to be set before the preset is triggered, since the wizard opens on this folder.
      WebIni()->LAST_IMAGESFOLDER = photos;
      // Read before the wizard runs, because the slideshow it makes is expected to carry this
      // number.
      const int slideId = WebIni()->SLIDEID;
      auto* menu = window.findChild<QMenu*>(menuName);
      ASSERT_NE(menu, nullptr);
      QAction* preset = nullptr;
      for (QAction* entry : menu->actions())
        if (entry->text() == presetName) preset = entry;
      ASSERT_NE(preset, nullptr);
      // The answers are queued before the trigger: the modal wizard runs inside that call, and
      // nothing after it is reached until the wizard has closed.
      testing::ModalResponder responder;
      responder
          .Then([this](QWidget* dialog) {
            EXPECT_EQ(dialog->objectName(), "TImageFactory_fast");
            auto* finish = dialog->findChild<QPushButton*>("btnFinish");
            EXPECT_FALSE(finish->isEnabled()) << "nothing is selected yet";
            auto* files = dialog->findChild<QListWidget*>("list_files");
            ASSERT_EQ(files->count(), 3);
            // Each tick must reach the list of selected pictures at once, as its count is read
            // right after the loop without letting events run.
            for (int i = 0; i < files->count(); ++i) files->item(i)->setCheckState(Qt::Checked);
            EXPECT_EQ(dialog->findChild<QListWidget*>("list_selected")->count(), 3);
            EXPECT_TRUE(finish->isEnabled());
            // Runs with all three pictures selected and may change that selection; Finish is
            // clicked afterwards. An empty function must not be called, as that would throw.
            if (beforeFinish) beforeFinish(dialog);
          })
          .Click("btnFinish");
      preset->trigger();
      // The checks in the steps above run only if a dialog came up, so this catches a preset that
      // opened none.
      EXPECT_TRUE(responder.Done());
      check(window, editor, slideId);
    };
    ASSERT_EQ(RunVellomar(options), 0);
  }

  // The index page built; checked with tidy.
  std::string BuildIndex(MainWindow& window) const {
    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    // tidy's exit code is 1 for warnings and 2 for errors, so only errors fail the test. The
    // page's text is returned either way.
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    return testing::ReadFileBytes(index);
  }
};

// Follows one picture through its stages: the thumbnail object in the page, the files of the
// project, and the link and files of the built site.
TEST(ImagesWizardGui, ThumbnailsWithPopupsFromThePicturePresetsMenu) {
  testing::GuiApplication();
  WizardRun run;
  run.Run("pop_picture", "Thumbnails/Popups", [&run](MainWindow& window, editor::IEditor& editor, int) {
    std::vector<const richdoc::Item*> thumbs;
    // The tag keeps its addresses percent-encoded, so the slash in extimages/p_ is searched for as
    // %2F. The link to the pop-up picture is what tells these thumbnails from other objects of the
    // page.
    for (int i = 0; i < editor.document().count(); ++i)
      if (editor.document().item(i).tag.find("extimages%2Fp_") != std::string::npos)
        thumbs.push_back(&editor.document().item(i));
    ASSERT_EQ(thumbs.size(), 3u);
    EXPECT_EQ(thumbs[0]->text, "t_beach.jpg");
    // The caption is the file's name without its ending: beach.jpg gives beach.
    EXPECT_NE(thumbs[0]->tag.find("&TARGET=\"_pop\"&CAPTION=beach&"), std::string::npos) << thumbs[0]->tag;
    EXPECT_TRUE(IsFile(run.project + "images/t_beach.jpg"));
    // The pop-up picture is already in the site's folder before any build, while the thumbnail
    // lies in the project's images folder until the build writes it out.
    EXPECT_TRUE(IsFile(run.project + "web/extimages/p_beach.jpg"));
    // The wizard must leave no working files behind.
    EXPECT_EQ(testing::EntryCount(run.project + "tempimages"), 0);

    const std::string built = run.BuildIndex(window);
    EXPECT_NE(built.find("t_beach.jpg"), std::string::npos);
    EXPECT_NE(built.find("openhtml('dunes','extimages/p_dunes.jpg','800','600'"), std::string::npos) << built;
    EXPECT_TRUE(IsFile(run.project + "web/extimages/p_dunes.jpg")) << "the pop-up link resolves";
    EXPECT_TRUE(IsFile(run.project + "web/t_sea.jpg")) << "the page's thumbnail is written beside it";
    EXPECT_TRUE(run.messages.messages.empty()) << run.messages.messages.front().text;
  });
}

// All three thumbnails must open the same slideshow object, so the page is checked for a single
// one whose name is made from the number read before the wizard ran.
TEST(ImagesWizardGui, SlideshowFourFromTheSlideshowPresetsMenu) {
  testing::GuiApplication();
  WizardRun run;
  run.Run("pop_slideshow", "Slideshow IV", [&run](MainWindow& window, editor::IEditor&, int slideId) {
    const std::string built = run.BuildIndex(window);
    const std::string show = "slides" + std::to_string(slideId);
    EXPECT_NE(built.find("extimages/scripts/slideshow2.js"), std::string::npos) << built;
    // The first and the last find agree when there is one slideshow, but also when there is none,
    // as both then give npos. The check on the next line rules that out.
    EXPECT_EQ(built.find("new SlideShow("), built.rfind("new SlideShow(")) << "one slideshow";
    // The two sizes stand in the order 600, 800 here, the other way round from the pop-up link of
    // the thumbnails preset.
    EXPECT_NE(built.find(show + "_obj = new SlideShow(" + show + ",600,800,"), std::string::npos) << built;
    EXPECT_NE(built.find("onclick=\"openC(" + show + "_obj,2)\""), std::string::npos) << built;
    EXPECT_EQ(built.find("[slide"), std::string::npos);
    EXPECT_TRUE(IsFile(run.project + "web/extimages/scripts/slideshow2.js"));
    EXPECT_TRUE(IsFile(run.project + "web/extimages/p_sea.jpg"));
    EXPECT_TRUE(run.messages.messages.empty()) << run.messages.messages.front().text;
  });
}

// Every relative address of the built page (src, href and CSS url()) names
// a file of the site; the empty list when all resolve.
std::vector<std::string> UnresolvedAddresses(const std::string& page, const std::string& webFolder) {
  // Addresses are looked up from webFolder, so the page has to lie directly in it, as index.html
  // does. A page in a subfolder would need that folder passed instead.
  std::vector<std::string> missing;
  // Group 1 holds the value of src or href, group 2 that of url(). The raw string needs its own
  // delimiter because the pattern itself contains a closing bracket followed by a quote.
  static const std::regex address(R"re((?:src|href)="([^"]*)"|url\(([^)]*)\))re");
  for (std::sregex_iterator it(page.begin(), page.end(), address), end; it != end; ++it) {
    std::string url = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
    // Passes over empty addresses, jumps within the page, anything with a scheme such as mailto:
    // or javascript:, and percent-encoded names, which are not decoded here.
    if (url.empty() || url[0] == '#' || url.find(':') != std::string::npos || url.find('%') != std::string::npos)
      continue;
    // Drops a query or an anchor, so that a.js?v=1 is looked up as a.js. Without either,
    // find_first_of gives npos and the whole address stays.
    url = url.substr(0, url.find_first_of("?#"));
    if (!IsFile(webFolder + url)) missing.push_back(url);
  }
  return missing;
}

// A page that keeps the script errors its console reports.
class ConsolePage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;
  std::vector<std::string> errors;

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString&) override {
    // Keeps errors only, with their line number; warnings and plain messages are dropped.
    if (level == ErrorMessageLevel) errors.push_back(std::to_string(line) + ": " + message.toStdString());
  }
};

// Script's answer on the built page in the browser engine, followed by the
// script errors the page reported.
std::string RunInBuiltPage(const std::string& file, const std::string& script) {
  ConsolePage page(&browser::BrowserProfile());
  bool loaded = false;
  // The result of loading is ignored: a failed load ends the wait as well, and then shows as a
  // wrong answer.
  QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
  page.load(QUrl::fromLocalFile(QString::fromStdString(file)));
  // Gives up after 30 seconds. The text returned in place of an answer makes the caller's
  // comparison fail and says why.
  if (!QTest::qWaitFor([&] { return loaded; }, 30000)) return "not loaded";
  QTest::qWait(300);  // the slideshow is made when the page is ready
  QString answer;
  bool done = false;
  // The answer arrives later through the callback, so events have to run until done is set.
  page.runJavaScript(QString::fromStdString(script), [&](const QVariant& value) {
    answer = value.toString();
    done = true;
  });
  if (!QTest::qWaitFor([&] { return done; }, 30000)) return "no answer";
  // Errors are added to the answer, so a comparison with the bare expected text also fails when
  // the script worked but the page reported an error.
  std::string errors;
  for (const std::string& error : page.errors) errors += " [" + error + "]";
  return answer.toStdString() + errors;
}

// The main view's picture before and after its slideshow's "next".
std::string NextInMainView(const std::string& file, const std::string& n) {
  // The script's last expression is its answer: the file name before and after Next, as in
  // "mw_beach.jpg > p_dunes.jpg". Both are read in one go, so Next must change the picture before
  // it returns.
  return RunInBuiltPage(file, "var v = document.getElementsByName('mainview" + n +
                                  "')[0]; var b = v.src.split('/').pop(); Next(slides" + n + "_obj," + n +
                                  "); b + ' > ' + v.src.split('/').pop();");
}

// Every preset gets a program and a project of its own, so no slider can pass on what an earlier
// one left in the page. The strings of each case are the marks its slider must leave in the built
// page.
TEST(ImagesWizardGui, SlidersFromTheSlideshowPresetsMenu) {
  struct Case {
    const char* preset;
    std::vector<std::string> present;
  };
  const Case cases[] = {
      {"Slideshow I", {").nivoSlider({", "extimages/scripts/vlm_slider.js", "<div id=\"wrapsshow_"}},
      {"Fotorama", {"class=\"fotorama\"", "extimages/scripts/vlm_gallery.js"}},
      {"Slideshow III",
       {"extimages/scripts/slideshow2.js", "onclick=\"openC(slides", "_obj = new SlideShow(slides",
        "src=\"slideshow.gif\""}},
      {"Slideshow II",
       {"extimages/scripts/slideshow2.js", "name=\"mainview", "onclick=\"openCI(slides", "javascript:void Prev(slides",
        "id=\"slidecaption_"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    testing::GuiApplication();
    WizardRun run;
    run.Run("pop_slideshow", c.preset, [&run, &c](MainWindow& window, editor::IEditor&, int) {
      const std::string built = run.BuildIndex(window);
      for (const std::string& part : c.present) EXPECT_NE(built.find(part), std::string::npos) << part << "\n" << built;
      // Neither of these two texts may be left in a built page, whichever preset made it.
      EXPECT_EQ(built.find("SLIDEIMAGES"), std::string::npos);
      EXPECT_EQ(built.find("mootools("), std::string::npos);
      EXPECT_NE(built.find("dunes.jpg"), std::string::npos);
      const std::vector<std::string> missing = UnresolvedAddresses(built, run.project + "web/");
      EXPECT_TRUE(missing.empty()) << missing.front();
      EXPECT_TRUE(run.messages.messages.empty()) << run.messages.messages.front().text;
      // Only this case is tried out in the browser engine, through its main view and the
      // slideshow's Next.
      if (std::string(c.preset) == "Slideshow II") {
        // The 14 skips name="mainview itself, so that name="mainview7" would give 7. The script
        // needs this number to find the picture and the slideshow object.
        const size_t at = built.find("name=\"mainview") + 14;
        const std::string n = built.substr(at, built.find('"', at) - at);
        // The view starts with the first picture's mw_ file and Next puts in the p_ file of the
        // second.
        EXPECT_EQ(NextInMainView(run.project + "web/index.html", n), "mw_beach.jpg > p_dunes.jpg");
      }
    });
  }
}

// The object in the page still names a .swf file, while the built page must show the pictures with
// plain image elements and script. The changed order of the pictures is followed from the wizard
// into the running page.
TEST(ImagesWizardGui, ImageViewerShowsItsPicturesWithoutFlash) {
  testing::GuiApplication();
  WizardRun run;
  // The selection is made again: two ticked, the third dragged from the
  // file list in front of them.
  run.beforeFinish = [](QWidget* dialog) {
    auto* files = dialog->findChild<QListWidget*>("list_files");
    auto* selected = dialog->findChild<QListWidget*>("list_selected");
    // Clears the three ticks Run has made, so that the order can be built up anew.
    dialog->findChild<QPushButton*>("btn_none")->click();
    ASSERT_EQ(selected->count(), 0);
    files->item(0)->setCheckState(Qt::Checked);
    files->item(1)->setCheckState(Qt::Checked);
    ASSERT_EQ(selected->count(), 2);
    // Takes the drag data from the list's own model for row 2, sea.jpg, just as a real drag would.
    // The caller owns what mimeData returns, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(files->model()->mimeData({files->model()->index(2, 0)}));
    const QPoint at = selected->visualItemRect(selected->item(0)).center();
    // The events are sent straight to the viewport, as no mouse is moved. The enter has to be
    // accepted first; a real drag would not get as far as the drop otherwise.
    QDragEnterEvent enter(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(selected->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(selected->viewport(), &drop);
    ASSERT_EQ(selected->count(), 3);
    // Dropped on the first row, the picture goes in front of it: the order is now sea, beach,
    // dunes. The drop must also tick the picture in the file list.
    EXPECT_EQ(selected->item(0)->text(), "sea.jpg");
    EXPECT_EQ(files->item(2)->checkState(), Qt::Checked);
  };
  run.Run("pop_slideshow", "ZivuzIriv", [&run](MainWindow& window, editor::IEditor& editor, int) {
    bool viewer = false;
    for (int i = 0; i < editor.document().count(); ++i)
      viewer = viewer || editor.document().item(i).tag.find("src=zivuziriv.swf") != std::string::npos;
    EXPECT_TRUE(viewer) << "the viewer object is in the page";
    const std::string built = run.BuildIndex(window);
    const size_t at = built.find("id=\"mainviewimdb");
    ASSERT_NE(at, std::string::npos) << built;
    // The 16 skips id="mainviewimdb, leaving the viewer's number up to the closing quote.
    const std::string n = built.substr(at + 16, built.find('"', at + 16) - at - 16);
    EXPECT_NE(built.find("src=\"images/slideshow/sea.jpg\""), std::string::npos) << built;
    const std::vector<std::string> missing = UnresolvedAddresses(built, run.project + "web/");
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_TRUE(IsFile(run.project + "web/images/slideshow/thumbnails/beach.jpg"));
    EXPECT_TRUE(run.messages.messages.empty()) << run.messages.messages.front().text;
    // The viewer starts with the picture that was dragged to the front and Next leads to
    // beach.jpg, so the order chosen in the wizard holds. Next takes the text imdb and the number
    // here, not the bare number as in the other slideshow.
    EXPECT_EQ(RunInBuiltPage(run.project + "web/index.html", "var v = document.getElementById('mainviewimdb" + n +
                                                                 "'); var b = v.src.split('/').pop();"
                                                                 " Next(imdb" +
                                                                 n + "_obj,'imdb" + n +
                                                                 "'); b + ' > ' + v.src.split('/').pop();"),
              "sea.jpg > beach.jpg");
  });
}

void ChooseAudioFile(QWidget* chooser, const std::string& file) {
  // Works on Qt's own file dialog, whose name field is called fileNameEdit. Its accept is not
  // public, so it is called by name through the meta-object.
  chooser->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file));
  QMetaObject::invokeMethod(chooser, "accept");
}

// Makes a viewer with the wizard, then edits it through its properties in one long chain of
// dialogs, and at last checks the database on disk, the tag in the page and the built page against
// what was chosen.
TEST(ImagesWizardGui, ImageViewerPropertiesEditItsSoundTrackAndPictures) {
  testing::GuiApplication();
  WizardRun run;
  run.Run("pop_slideshow", "ZivuzIriv", [&run](MainWindow& window, editor::IEditor& editor, int) {
    int viewer = -1;
    for (int i = 0; i < editor.document().count() && viewer < 0; ++i)
      if (editor.document().item(i).tag.find("src=zivuziriv.swf") != std::string::npos) viewer = i;
    ASSERT_GE(viewer, 0);
    // The number in the viewer's tag names its database file: number 5 would be web/imdb_5.xml.
    const std::string database = run.project + "web/imdb_" +
                                 std::to_string(props::ViewerDatabaseNumber(editor.document().item(viewer).tag)) +
                                 ".xml";
    ASSERT_TRUE(IsFile(database));
    // The contents are not real sound. They only have to be told apart after copying, since
    // nothing here plays them.
    const std::string waves = run.program.root.Write("music/waves.mp3", "ID3 waves");
    const std::string gulls = run.program.root.Write("music/gulls.mp3", "ID3 gulls");
    ASSERT_TRUE(editor.SetCaret({{}, viewer, 0}));
    editor.SelectItem();

    const std::string slideshow = run.project + "web/images/slideshow/";
    // The steps follow the dialogs in the order they come to the front: the properties, a file
    // chooser, the properties again, and so on. A new dialog opened by a step has to be answered
    // by the next one.
    testing::ModalResponder responder;
    responder
        .Then([](QWidget* dialog) {
          EXPECT_EQ(dialog->windowTitle(), "Flash properties");
          EXPECT_TRUE(dialog->findChild<QWidget*>("panel_zivuziriv")->isVisible());
          EXPECT_EQ(dialog->findChild<QListWidget*>("lb_zivuziriv2_audio")->count(), 0);
          testing::ClickButton(dialog, "btn_addaudio");
        })
        .Then([&](QWidget* chooser) { ChooseAudioFile(chooser, waves); })
        .Then([](QWidget* dialog) { testing::ClickButton(dialog, "btn_addaudio"); })
        .Then([&](QWidget* chooser) { ChooseAudioFile(chooser, gulls); })
        .Then([&](QWidget* dialog) {
          auto* list = dialog->findChild<QListWidget*>("lb_zivuziriv2_audio");
          ASSERT_EQ(list->count(), 2);
          // The sound file is copied into the slideshow folder as soon as it is added, before the
          // properties are confirmed.
          EXPECT_EQ(testing::ReadFileBytes(slideshow + "gulls.mp3"), "ID3 gulls");
          // The list is waves, gulls. Moving row 1 up gives gulls, waves; a second press at the
          // top must change nothing.
          list->setCurrentRow(1);
          testing::ClickButton(dialog, "btn_audioup");
          EXPECT_EQ(list->item(0)->text(), "gulls.mp3");
          EXPECT_EQ(list->currentRow(), 0) << "the moved entry stays selected";
          testing::ClickButton(dialog, "btn_audioup");
          EXPECT_EQ(list->item(0)->text(), "gulls.mp3") << "not past the top";
          // Row 1 is waves.mp3 by now. Deleting it removes the copied file as well as the entry,
          // which leaves gulls.mp3 alone.
          list->setCurrentRow(1);
          testing::ClickButton(dialog, "btn_deleteaudio");
          ASSERT_EQ(list->count(), 1);
          EXPECT_FALSE(IsFile(slideshow + "waves.mp3"));
          auto* autoplay = dialog->findChild<QCheckBox*>("chb_player_autoplay");
          EXPECT_FALSE(autoplay->isChecked());
          autoplay->click();
          // Ticking the box shows in the parameters at once; the same ending is looked for in the
          // stored tag later.
          EXPECT_TRUE(dialog->findChild<QPlainTextEdit*>("ed_FlashParams")->toPlainText().endsWith("&slideshow=1"));
          testing::ClickButton(dialog, "btn_editNamFlash");
        })
        .Then([](QWidget* wizard) {
          EXPECT_EQ(wizard->objectName(), "TImageFactory_fast");
          EXPECT_EQ(wizard->findChild<QListWidget*>("list_selected")->count(), 3) << "the viewer's pictures are ticked";
        })
        .Click("btnFinish")
        .Click("btn_Ok");
    // Opens the properties the way a double click on the viewer does. All the queued dialogs are
    // answered within this call, so the results can be checked right after it.
    emit MainPageEditor()->View().doubleClicked(editor::kCodePicture);
    ASSERT_TRUE(responder.Done());

    // Read again from the disk, so this proves what was written and not what the dialog showed.
    const ImageDatabase written = ReadImageDatabase(testing::ReadFileBytes(database));
    EXPECT_EQ(written.tracks, std::vector<std::string>{"gulls.mp3"});
    EXPECT_EQ(written.musicPath, "images/slideshow/");
    EXPECT_EQ(written.pictures.size(), 3u);
    const std::string& tag = editor.document().item(viewer).tag;
    // The wizard ran again from within the properties; its Finish must neither turn the viewer
    // into another object nor lose the parameters set before it.
    ASSERT_NE(tag.find("src=zivuziriv.swf"), std::string::npos) << "Edit Slideshow keeps the viewer a viewer";
    EXPECT_TRUE(props::ReadFlashMovieTag(tag).params.ends_with("&slideshow=1")) << tag;
    EXPECT_NE(tag.find("&rs="), std::string::npos) << tag;
    const std::string built = run.BuildIndex(window);
    EXPECT_NE(built.find("new Slide(\"images/slideshow/sea.jpg\""), std::string::npos)
        << "the viewer still shows its pictures";
    // It plays its sound track and starts by itself.
    EXPECT_NE(built.find("autoplay=\"autoplay\" src=\"images/slideshow/gulls.mp3\""), std::string::npos) << built;
    EXPECT_NE(built.find("RunShow(imdb"), std::string::npos) << built;
    EXPECT_TRUE(run.messages.messages.empty()) << run.messages.messages.front().text;
  });
}

}  // namespace
}  // namespace vlm
