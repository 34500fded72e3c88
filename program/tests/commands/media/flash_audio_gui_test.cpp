// "Flash Audio" and "Audio List" in the running program on the sample: the
// Widgets bar's button opens the Flash chooser with the shipped audio
// players (or the list's skins) and their pictures; the chosen player and
// MP3 files go into the page, and the built page plays each file in an
// audio element with the player's look, every file it names in the site.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <filesystem>

#include "document/core/document.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/built_page_run.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// Gives the entries in the order shown, so the tests below fail on a changed order or an extra
// entry too.
QStringList ComboEntries(const QComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
  return items;
}

// Runs in two phases. While the program is open, the callback inserts the player, builds the site
// and copies the result aside; once RunVellomar has returned, a browser loads that copy and
// reports the player's computed style.
TEST(FlashAudioGui, TheChosenPlayerPlaysTheFileInTheBuiltPageWithItsLook) {
  namespace fs = std::filesystem;
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  // The plugins folder has to be in place before RunVellomar starts, since the test expects the
  // shipped players in the chooser.
  fs::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins", fs::copy_options::recursive);
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  // The length 4 is given because the literal ends in a zero byte, which a plain C string would
  // drop. With the 64 zeros the file is 68 bytes long. Write returns the path, which the chooser
  // step types in later.
  const std::string song =
      program.root.Write("music/Morning Light.mp3", std::string("\xFF\xFB\x90\0", 4) + std::string(64, '\0'));
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    editor::IEditor& editor = MainPageEditor()->Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));

    window.findChild<QAction*>("actInsertWidget")->trigger();
    // The button is looked up only after actInsertWidget has been triggered, and the ASSERT ends
    // the callback before a null button could be clicked.
    auto* button = window.findChild<QToolButton*>("btn_flashaudio");
    ASSERT_NE(button, nullptr);
    testing::ModalResponder responder;
    responder.Then([&](QWidget* chooser) {
      EXPECT_EQ(chooser->objectName(), "TOpenFlash_Dialog");
      EXPECT_EQ(chooser->findChild<QLabel*>("lab_flash")->text(), "Available players");
      auto* players = chooser->findChild<QComboBox*>("listbox_selectFlash");
      EXPECT_EQ(ComboEntries(*players), (QStringList{"auddark.swf", "audlight.swf", "audpill.swf"}));
      auto* preview = chooser->findChild<QLabel*>("image_preview");
      EXPECT_FALSE(preview->pixmap().isNull()) << "the first player's picture";
      // A pixmap's cacheKey changes with its content, so a different key shows that another
      // picture was set without comparing pixels.
      const qint64 first = preview->pixmap().cacheKey();
      players->setCurrentIndex(players->findText("audpill.swf"));
      EXPECT_NE(preview->pixmap().cacheKey(), first) << "the chosen player's own picture";
      // Goes back to auddark, because the tag, the built markup, the stylesheet and the browser
      // colours checked below all belong to that player.
      players->setCurrentIndex(players->findText("auddark.swf"));
      chooser->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(song));
      // accept is called by name through the meta-object, since the chooser is known here only as
      // a QWidget.
      QMetaObject::invokeMethod(chooser, "accept");
    });
    button->click();
    ASSERT_TRUE(responder.Done());
    EXPECT_TRUE(messages.messages.empty()) << (messages.messages.empty() ? "" : messages.messages.front().text);
    // Looks through all items, so the test doesn't depend on where the player landed. The closing
    // ampersand in the search text keeps a height such as 400 from matching 40.
    bool inserted = false;
    for (const richdoc::Item& item : editor.document().items())
      inserted = inserted || item.tag.find("src=auddark.swf&width=300&height=40&") != std::string::npos;
    EXPECT_TRUE(inserted);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    const std::string built = testing::ReadFileBytes(index);
    // The position is used again below, so the src is read from this audio element and not from an
    // earlier one. The ASSERT is needed because substr would throw on npos.
    const size_t audio = built.find("<audio class=\"auddark\" controls");
    ASSERT_NE(audio, std::string::npos) << built;
    // Decoding gives the name as it is on disk, however the space in "Morning Light.mp3" was
    // written in the attribute. The same name then serves to open the copied file.
    const std::string file = UrlDecode(ExtractBetween(built.substr(audio), "src=\"", "\""));
    EXPECT_EQ(file, "extdocs/Morning Light.mp3");
    EXPECT_EQ(testing::ReadFileBytes(project + "web/" + file), testing::ReadFileBytes(song));
    EXPECT_NE(built.find("href=\"extdocs/auddark.css\" rel=\"stylesheet\">"), std::string::npos) << built;
    EXPECT_TRUE(IsFile(project + "web/extdocs/auddark.css"));
    // tidy returns 0 for no findings, 1 for warnings and 2 for errors, so warnings are allowed.
    // With -e it only reports and leaves the page as it is.
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
    // The copy goes under the staged root, which outlives the callback, so the browser check can
    // still read it after the program has ended.
    fs::copy(project + "web", program.root / "built", fs::copy_options::recursive);
  };
  ASSERT_EQ(RunVellomar(options), 0);

  // In the browser the audio element wears the dark player's bar. The staged
  // program folder lacks the jquery.js a real one gets from its package.
  program.root.Write("built/jquery.js", "");
  // Computed style shows that the linked stylesheet really loads and its selector matches, which
  // the file and link checks above can't tell. The two values are joined by a comma, giving
  // "rgb(31, 35, 41),5px".
  const QString look =
      "var a = document.querySelector('audio.auddark'), s = getComputedStyle(a);"
      "[s.backgroundColor, s.borderTopLeftRadius].join(',')";
  EXPECT_EQ(testing::RunOnBuiltIndex(program.root / "built/", {{0, look}}).toStdString(), "rgb(31, 35, 41),5px");
}

// Follows the same path as the single player, but picks a skin and two files at once, and checks
// the list in the built page rather than in a browser.
TEST(FlashAudioGui, AnAudioListPlaysEachFileInTheChosenSkin) {
  namespace fs = std::filesystem;
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  fs::copy(std::string(VLM_SHIPPED_FOLDER) + "plugins", program.App() + "plugins", fs::copy_options::recursive);
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  const std::string mp3 = std::string("\xFF\xFB\x90\0", 4) + std::string(64, '\0');
  program.root.Write("music/Morning Light.mp3", mp3);
  // The added text makes the two files differ in content, 68 against 73 bytes.
  program.root.Write("music/Night.mp3", mp3 + "night");
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    const std::unique_ptr<MainWindow, void (*)(MainWindow*)> closing(&window, [](MainWindow* w) { w->close(); });
    editor::IEditor& editor = MainPageEditor()->Editor();
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    ASSERT_TRUE(editor.SetCaret({{}, 0, 0}));

    window.findChild<QAction*>("actInsertWidget")->trigger();
    auto* button = window.findChild<QToolButton*>("btn_audiolist");
    ASSERT_NE(button, nullptr);
    testing::ModalResponder responder;
    responder.Then([&](QWidget* chooser) {
      // The cast gives access to fileMode and setDirectory. A failed ASSERT here leaves only this
      // step, not the whole callback.
      auto* dialog = qobject_cast<QFileDialog*>(chooser);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
      EXPECT_EQ(chooser->findChild<QLabel*>("lab_flash")->text(), "Available skins");
      auto* skins = chooser->findChild<QComboBox*>("listbox_selectFlash");
      // Unlike the players above, the skins are not in alphabetical order: the light one is
      // expected first, and its picture is the one shown on opening.
      EXPECT_EQ(ComboEntries(*skins), (QStringList{"list_light", "list_dark"}));
      auto* preview = chooser->findChild<QLabel*>("image_preview");
      EXPECT_FALSE(preview->pixmap().isNull()) << "the first skin's picture";
      const qint64 first = preview->pixmap().cacheKey();
      skins->setCurrentIndex(skins->findText("list_dark"));
      EXPECT_NE(preview->pixmap().cacheKey(), first) << "the chosen skin's own picture";
      // The names typed next have no path, so the folder must be set before them. Quotes around
      // each name let QFileDialog take several files and keep the space inside "Morning
      // Light.mp3".
      dialog->setDirectory(QString::fromStdString(program.root / "music"));
      chooser->findChild<QLineEdit*>("fileNameEdit")->setText("\"Morning Light.mp3\" \"Night.mp3\"");
      QMetaObject::invokeMethod(chooser, "accept");
    });
    button->click();
    ASSERT_TRUE(responder.Done());
    EXPECT_TRUE(messages.messages.empty()) << (messages.messages.empty() ? "" : messages.messages.front().text);

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    const std::string index = project + "web/index.html";
    const std::string built = testing::ReadFileBytes(index);
    const size_t list = built.find("<ol class=\"audlist list_dark\">");
    ASSERT_NE(list, std::string::npos) << built;
    // Cuts the page down to this list, so an audio element elsewhere can't add to the files found.
    // Without a closing tag the rest of the page would be taken.
    const std::string items = built.substr(list, built.find("</ol>", list) - list);
    std::vector<std::string> files;
    // Going on from at + 1 steps past the element just found. Files are collected in page order,
    // so the comparison below also checks that the tracks keep the order in which they were
    // chosen.
    for (size_t at = items.find("<audio"); at != std::string::npos; at = items.find("<audio", at + 1))
      files.push_back(UrlDecode(ExtractBetween(items.substr(at), "src=\"", "\"")));
    // A list's tracks go into the mp3 folder, while the single player's file in the test above
    // goes into extdocs.
    EXPECT_EQ(files, (std::vector<std::string>{"mp3/Morning Light.mp3", "mp3/Night.mp3"}));
    for (const std::string& file : files) EXPECT_TRUE(IsFile(project + "web/" + file)) << file;
    EXPECT_NE(built.find("href=\"extdocs/list_dark.css\" rel=\"stylesheet\">"), std::string::npos) << built;
    EXPECT_TRUE(IsFile(project + "web/extdocs/list_dark.css"));
    const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
    EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
