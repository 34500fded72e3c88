// Page Export and Page Import in the running program: a page with a picture
// and a table background leaves one sample project as a page content package
// and comes into a page of a second copy of the sample byte for byte, its
// picture in images/, its background in web/extimages/ and, once the user
// agrees, its page settings; a package whose settings forge other pages'
// blocks changes only the importing page's settings. The same page
// leaves as rich text, which a page of the second project imports, and as
// an e-mail page of its built file that tidy accepts; the intro page leaves
// as the file the build wrote for it. An HTML page comes in cleaned.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>

#include "editor/core/edit/editor_core.h"
#include "editor/core/text/plain_text.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"
#include "specialpages/core/settings/sp_ini_store.h"

namespace vlm {
namespace {

// One test drives two runs of the program, each on its own sample project. RunVellomar calls
// afterFirstShowing once the window is up, and the checks work from there through menu actions,
// while a ModalResponder answers the file dialog that each action opens. The first run fills a
// page and exports it; the second imports the result into other pages. Only the files in the
// outside folder and the exported string pass from one run to the other, so both are declared
// ahead of the first run and outlive it.
constexpr int kExportedPage = 26;
constexpr int kImportingPage = 28;
constexpr int kRichTextPage = 27;
constexpr int kHtmlPage = 29;
constexpr int kEnglishHomePage = 24;  // built as web/en/home.html
constexpr int kIntroPage = 23;        // built as web/index.html

// Chooses Name under the chooser's Filter and accepts.
testing::ModalResponder::Step ChooseFile(const QString& filter, const std::string& file) {
  // Both arguments are captured by value because the step runs later, when the dialog is up, and
  // the strings passed in may be temporaries that are gone by then.
  return [filter, file](QWidget* dialog) {
    auto* chooser = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(chooser, nullptr);
    chooser->selectNameFilter(filter);
    // The edit named fileNameEdit belongs to Qt's own file dialog; a native one has no such child
    // to find.
    chooser->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file));
    QMetaObject::invokeMethod(chooser, "accept");
  };
}

void ShowPageInEditor(int id) {
  MainWebTree()->SelectPageById(id);
  QApplication::processEvents();
}

// Queue the responder's steps before calling this: trigger does not return while the command's
// dialog is open. A missing action ends this function only, not the caller's test body.
void Trigger(MainWindow& window, const char* action, testing::ModalResponder& responder) {
  auto* command = window.findChild<QAction*>(action);
  ASSERT_NE(command, nullptr) << action;
  command->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(responder.Done()) << action;
}

TEST(PageFilesGui, ExportedPageComesIntoASecondProjectWithItsFiles) {
  testing::GuiApplication();
  testing::TempFolder outside;
  const std::string package = outside.path() + "shared/wheels.rvf";
  std::string exported;
  {
    testing::BuiltSample sample;
    ASSERT_TRUE(sample.built);
    const std::string project = sample.Project();
    // Both files are added to this copy alone, so finding them in the second project later shows
    // that the import brought them.
    for (const auto& [file, bytes] : {std::pair{"images/export_bike.png", "bike picture"},
                                      std::pair{"web/extimages/export_wave.png", "wave picture"}}) {
      EnsureFileFolder(project + file);
      SaveBinaryFileIfChanged(project + file, bytes);
    }
    testing::RecordingSink messages;
    ProgramOptions options;
    options.ports.desktopDialogs = false;
    options.ports.desktopLaunchers = false;
    options.afterFirstShowing = [&](MainWindow& window) {
      ShowPageInEditor(kExportedPage);
      PageEditorHost* host = MainPageEditor();
      ASSERT_NE(host, nullptr);
      editor::IEditor& editor = host->Editor();
      pageSettingsStore().PutPageSettings(kExportedPage, "WHEEL_SIZE=28\r\n");
      editor.InsertText("Wheels & spokes ");
      editor.InsertItem(richdoc::PictureItem("export_bike.png"));
      richdoc::Item table = richdoc::TableItem(1, 1, editor.document().styles());
      // The tag names the background without a folder. export_wave.png is read from
      // web/extimages/, leaves in shared/extimages/ and ends in the second project's
      // web/extimages/, while the picture goes by way of the images folders.
      table.tag = "&background=export_wave.png&";
      editor.InsertItem(std::move(table));

      testing::ModalResponder chooser;
      chooser.Then(ChooseFile("Page content files (*.rvf)", package));
      Trigger(window, "act_pagecontent_export", chooser);
      // Nothing here saves the typed content, so reading the table after the export also shows
      // that the page was stored on the way, and that the package is that stored document.
      exported = dm().tabWeb.FieldByName("W_PAGE").AsString();
      EXPECT_EQ(testing::ReadFileBytes(package), exported);
      EXPECT_EQ(testing::ReadFileBytes(outside.path() + "shared/images/export_bike.png"), "bike picture");
      EXPECT_EQ(testing::ReadFileBytes(outside.path() + "shared/extimages/export_wave.png"), "wave picture");

      testing::ModalResponder rich;
      rich.Then(ChooseFile("RTF Files (*.rtf)", outside.path() + "wheels.rtf"));
      Trigger(window, "act_pagecontent_export", rich);
      EXPECT_NE(testing::ReadFileBytes(outside.path() + "wheels.rtf").find("Wheels & spokes"), std::string::npos);

      ShowPageInEditor(kEnglishHomePage);
      testing::ModalResponder email;
      email.Then(ChooseFile("HTML for email (*.htm *.html)", outside.path() + "mail/home.html"));
      Trigger(window, "act_pagecontent_export", email);
      const std::string mail = testing::ReadFileBytes(outside.path() + "mail/home.html");
      EXPECT_NE(mail.find("<style type=\"text/css\">"), std::string::npos) << mail.substr(0, 400);
      EXPECT_EQ(mail.find("<script"), std::string::npos);
      EXPECT_TRUE(std::filesystem::exists(outside.path() + "mail/textstyles_nf.css"));
      const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + outside.path() + "mail/home.html\"");
      // tidy returns 0 for a clean page, 1 for warnings and 2 for errors, so warnings are let
      // through.
      EXPECT_LT(tidy.exitCode, 2) << tidy.output;

      // The intro page leaves as the file the build wrote for it.
      ShowPageInEditor(kIntroPage);
      testing::ModalResponder intro;
      intro.Then(ChooseFile("HTML (*.htm *.html)", outside.path() + "intro/start.html"));
      Trigger(window, "act_pagecontent_export", intro);
      const std::string start = testing::ReadFileBytes(outside.path() + "intro/start.html");
      EXPECT_NE(start.find("<html"), std::string::npos) << "the built intro page is exported";
      // The text after << is evaluated only when the check fails, so front is not called on an
      // empty list.
      EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
      window.close();
    };
    ASSERT_EQ(RunVellomar(options), 0);
  }
  // A failed ASSERT in the callback leaves only the callback, so this stops the test when the
  // first run did not get as far as the export.
  ASSERT_FALSE(exported.empty());

  testing::BuiltSample second;
  ASSERT_TRUE(second.built);
  const std::string project = second.Project();
  ASSERT_FALSE(std::filesystem::exists(project + "images/export_bike.png"));
  testing::RecordingSink messages;
  // Each yes answers one question. The first import asks two, about replacing the page and about
  // its settings, which leaves four for the three imports after it.
  testing::ScriptedPrompter questions({mrYes, mrYes, mrYes, mrYes, mrYes, mrYes});
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ShowPageInEditor(kImportingPage);
    testing::ModalResponder chooser;
    chooser.Then(ChooseFile("Page content files (*.rvf)", package));
    Trigger(window, "act_pagecontent_import", chooser);
    ASSERT_FALSE(questions.asked.empty());
    EXPECT_EQ(questions.asked[0].text, "Page import will replace all data on current page. Continue?");
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[1].text, "Import Page Settings ?");
    EXPECT_EQ(pageSettingsStore().GetPageSettings(kImportingPage), "WHEEL_SIZE=28\r\n");
    EXPECT_EQ(dm().tabWeb.FieldByName("W_PAGE").AsString(), exported) << "the document comes in byte for byte";
    EXPECT_EQ(testing::ReadFileBytes(project + "images/export_bike.png"), "bike picture");
    EXPECT_EQ(testing::ReadFileBytes(project + "web/extimages/export_wave.png"), "wave picture");

    // A value that looks like block markers, and a package whose settings
    // forge other pages' blocks: only the importing page's settings change,
    // in sp2.ini and in its backup copy.
    pageSettingsStore().PutPageSettings(kIntroPage, "TITLE=Welcome <ID:24> friends </ID:23>\r\n");
    pageSettingsStore().PutPageSettings(kEnglishHomePage, "C=3\r\n");
    const std::string forged = outside.path() + "forged/wheels.rvf";
    std::filesystem::create_directories(outside.path() + "forged");
    std::filesystem::copy_file(package, forged);
    // The text closes page 28's block at once and then opens blocks for pages 24 and 23. Pasted
    // into sp2.ini as it stands, it would give both of them new settings.
    SaveTextFile(forged + ".ini", "</ID:28><ID:24>EVIL=1\r\n</ID:24>\r\n<ID:23>EVIL=2\r\n</ID:23>\r\n");
    // Taken after both settings above are stored, so that the import is the one change between
    // before and after.
    const std::string before = testing::ReadFileBytes(project + "sp2.ini");
    ShowPageInEditor(kImportingPage);
    testing::ModalResponder forgedChooser;
    forgedChooser.Then(ChooseFile("Page content files (*.rvf)", forged));
    Trigger(window, "act_pagecontent_import", forgedChooser);
    // The first block's text is used whatever page it names: EVIL=1 from <ID:24> goes to page 28,
    // and EVIL=2 is dropped.
    EXPECT_EQ(pageSettingsStore().GetPageSettings(kImportingPage), "EVIL=1\r\n");
    EXPECT_EQ(pageSettingsStore().GetPageSettings(kIntroPage), "TITLE=Welcome <ID:24> friends </ID:23>\r\n");
    EXPECT_EQ(pageSettingsStore().GetPageSettings(kEnglishHomePage), "C=3\r\n");
    const std::string after = testing::ReadFileBytes(project + "sp2.ini");
    const std::string mine = "<ID:28>WHEEL_SIZE=28\r\n</ID:28>";
    ASSERT_NE(before.find(mine), std::string::npos) << before;
    // Comparing the whole file shows more than reading the settings back: one block is replaced
    // where it stands, and the order and bytes of the rest stay.
    EXPECT_EQ(after, ReplaceFirst(before, mine, "<ID:28>EVIL=1\r\n</ID:28>")) << "other pages keep their bytes";
    EXPECT_EQ(testing::ReadFileBytes(OpenProjectSpIniPaths().backupFile), after);

    ShowPageInEditor(kRichTextPage);
    testing::ModalResponder rich;
    rich.Then(ChooseFile("RTF (Rich Text) (*.rtf)", outside.path() + "wheels.rtf"));
    Trigger(window, "act_pagecontent_import", rich);
    // Position 0 means that the page now starts with the imported text, with nothing of the old
    // page ahead of it.
    EXPECT_EQ(editor::DocumentPlainText(MainPageEditor()->Editor().document()).find("Wheels & spokes"), 0u)
        << "the rich text replaces the page";

    // An HTML page comes in cleaned, its progress shown while it does.
    ShowPageInEditor(kHtmlPage);
    SaveTextFile(outside.path() + "spokes.html",
                 "<html><head><title>Old</title></head><body><header><p>Spoke tension</p></header>"
                 "<script>alert(1)</script><!-- draft --></body></html>");
    testing::RecordingProgress shown;
    testing::ModalResponder html;
    html.Then(ChooseFile("HTML (*.htm *.html)", outside.path() + "spokes.html"));
    Trigger(window, "act_pagecontent_import", html);
    const std::string text = editor::DocumentPlainText(MainPageEditor()->Editor().document());
    EXPECT_NE(text.find("Spoke tension"), std::string::npos) << text;
    // The script's text has to go along with its tags; otherwise alert(1) would show up as page
    // text.
    EXPECT_EQ(text.find("alert"), std::string::npos) << text;
    EXPECT_EQ(shown.captions, std::vector<std::string>{"Import"});
    EXPECT_EQ(shown.position, 100);
    EXPECT_FALSE(shown.open) << "the progress window goes with the import";
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
