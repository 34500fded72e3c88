// Page Import of office documents in the running program: a .docx, an .odt
// and an .rtf that pandoc wrote (heading, bold, list, table, picture), under
// names with blanks and a leading "-", come into pages through the installed
// pandoc and build tidy-clean with their pictures; a .doc goes to a stand-in
// LibreOffice that converts only when called as it must be (a copy of the
// file, a private profile, no shell). No converter, a failing one and Cancel
// in the import's window leave the page as it was, each with its message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QStandardPaths>
#include <csignal>
#include <filesystem>

#include "editor/core/text/plain_text.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_folder.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOfficeFilter = "Office documents (*.docx *.odt *.doc *.rtf)";

std::string PageText() { return editor::DocumentPlainText(MainPageEditor()->Editor().document()); }

// Imports File into page Id through Page Import's chooser and the Yes.
void ImportInto(MainWindow& window, int id, const std::string& file) {
  MainWebTree()->SelectPageById(id);
  QApplication::processEvents();
  testing::ModalResponder chooser;
  chooser.Then([file](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    files->selectNameFilter(kOfficeFilter);
    files->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file));
    QMetaObject::invokeMethod(files, "accept");
  });
  window.findChild<QAction*>("act_pagecontent_import")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(chooser.Done()) << file;
}

// Programs of the test's choosing, alone on PATH while it lives, so an
// installed LibreOffice does not take the place of the one meant.
struct ProgramsOnPath {
  ProgramsOnPath() : onPath("PATH", folder.path()) {}
  void Script(const std::string& name, const std::string& script) {
    const std::string path = folder.Write(name, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + script);
    fs::permissions(path, fs::perms::owner_all);
  }
  void Link(const std::string& name, const std::string& program) { fs::create_symlink(program, folder / name); }
  testing::TempFolder folder;
  testing::ScopedEnv onPath;
};

// The built page that holds Marker; empty when none or several do.
std::string BuiltPageWith(const std::string& web, const std::string& marker) {
  std::string found;
  for (const auto& entry : fs::recursive_directory_iterator(web)) {
    if (entry.path().extension() != ".html") continue;
    if (testing::ReadFileBytes(entry.path().string()).find(marker) == std::string::npos) continue;
    if (!found.empty()) return "";
    found = entry.path().string();
  }
  return found;
}

TEST(OfficeImportGui, PandocDocumentsComeInAndBuildAndFailuresLeaveThePage) {
  const std::string pandoc = QStandardPaths::findExecutable("pandoc").toStdString();
  ASSERT_FALSE(pandoc.empty()) << "pandoc is missing: run scripts/install-deps";
  testing::GuiApplication();
  testing::TempFolder outside;
  QImage hub(12, 8, QImage::Format_RGB32);
  hub.fill(Qt::red);
  ASSERT_TRUE(hub.save(QString::fromStdString(outside / "hub.png")));
  const std::vector<std::pair<int, std::string>> documents{{26, "docx"}, {27, "odt"}, {28, "rtf"}};
  for (const auto& [id, format] : documents) {
    outside.Write(format + ".md", "# Spoke tension " + format +
                                      "\n\nSome **bold wheel** text.\n\n- first rim\n"
                                      "- second rim\n\n| Size | Spokes |\n|------|--------|\n| "
                                      "26 | 32 |\n\n![hub](hub.png)\n");
    const testing::CommandResult made = testing::RunCommand("cd \"" + outside.path() + "\" && pandoc " + format +
                                                            ".md -o \"-wheel notes." + format + "\"");
    ASSERT_EQ(made.exitCode, 0) << made.output;
  }

  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  const std::string project = sample.Project();
  testing::RecordingSink messages;
  testing::ScriptedPrompter questions({}, mrYes);
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    struct CloseAtEnd {
      MainWindow& window;
      ~CloseAtEnd() { window.close(); }
    } closeAtEnd{window};
    for (const auto& [id, format] : documents) {
      ProgramsOnPath pandocAlone;
      pandocAlone.Link("pandoc", pandoc);
      testing::RecordingProgress shown;
      ImportInto(window, id, outside.path() + "-wheel notes." + format);
      const std::string text = PageText();
      for (const char* part : {"Spoke tension", "bold wheel", "first rim", "second rim", "32"})
        EXPECT_NE(text.find(part), std::string::npos) << format << ": " << part << " in " << text;
      EXPECT_EQ(shown.captions, std::vector<std::string>{"Import"}) << format;
      EXPECT_EQ(shown.position, 100) << format;
      EXPECT_FALSE(shown.open) << format;
    }
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;

    // A document LibreOffice alone reads goes to it as it must be called.
    const std::string oldWord = outside.Write("-old notes.doc", "a Word 97 document");
    {
      ProgramsOnPath libreOffice;
      libreOffice.Script("soffice", R"sh(
source=$8; profile=${1#-env:UserInstallation=file://}
[ "$1" != "$profile" ] && [ "$profile" = "$(dirname "$(dirname "$source")")/profile" ] || { echo "profile: $1" >&2; exit 9; }
[ $# -eq 8 ] && [ "$2 $3 $4 $5 $6" = "--headless --norestore --convert-to html --outdir" ] || { echo "options: $*" >&2; exit 9; }
[ "$(basename "$source")" = document.doc ] && cmp -s "$source" "$ORIGINAL" || { echo "source: $source" >&2; exit 9; }
printf '<html><body><h2>Hub flange</h2><p>from the old <b>Word</b></p></body></html>' > "$7/document.html"
)sh");
      testing::ScopedEnv original("ORIGINAL", oldWord);
      ImportInto(window, 29, oldWord);
      EXPECT_NE(PageText().find("Hub flange"), std::string::npos) << PageText();
      EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
    }

    // Failures leave the page as it was, each saying why.
    const std::string before = PageText();
    const std::string docx = outside.path() + "-wheel notes.docx";
    {
      ProgramsOnPath none;
      ImportInto(window, 29, docx);
    }
    {
      ProgramsOnPath failing;
      failing.Script("pandoc", "echo 'pandoc: cannot parse the document' >&2\nexit 64\n");
      ImportInto(window, 29, docx);
    }
    {
      ProgramsOnPath pandocAlone;  // which cannot read it
      pandocAlone.Link("pandoc", pandoc);
      ImportInto(window, 29, oldWord);
    }
    std::string pidFile = outside / "converter.pid";
    {
      ProgramsOnPath hanging;
      hanging.Script("pandoc", "echo $$ > '" + pidFile + "'\nexec sleep 600\n");
      testing::RecordingProgress cancelling;
      cancelling.cancelAfterSteps = 3;
      ImportInto(window, 29, docx);
      EXPECT_FALSE(cancelling.open);
    }
    EXPECT_EQ(PageText(), before);
    ASSERT_EQ(messages.messages.size(), 4u);
    EXPECT_NE(messages.messages[0].text.find("\"libreoffice-writer\""), std::string::npos) << messages.messages[0].text;
    EXPECT_NE(messages.messages[0].text.find("\"pandoc\""), std::string::npos) << messages.messages[0].text;
    EXPECT_EQ(messages.messages[1].text, "Convertor error. ErrorCode: 64\npandoc: cannot parse the document");
    EXPECT_EQ(messages.messages[2].text,
              "\"-old notes.doc\" can be imported with LibreOffice only: install the Debian package "
              "\"libreoffice-writer\".");
    EXPECT_EQ(messages.messages[3].text, "The import was cancelled; the page is unchanged.");
    const std::string pid = testing::ReadFileBytes(pidFile);
    ASSERT_FALSE(pid.empty());
    EXPECT_NE(::kill(std::stoi(pid), 0), 0) << "Cancel ends the converter";

    window.Action("actBuild")->trigger();
    QApplication::processEvents();
    for (const auto& [id, format] : documents) {
      const std::string page = BuiltPageWith(project + "web", "Spoke tension " + format);
      ASSERT_FALSE(page.empty()) << format;
      const std::string html = testing::ReadFileBytes(page);
      for (const char* markup : {"bold wheel", "first rim", "<table", "<img"})
        EXPECT_NE(html.find(markup), std::string::npos) << format << ": " << markup;
      const std::size_t img = html.find("<img");
      const std::size_t src = html.find("src=\"", img);
      ASSERT_NE(src, std::string::npos) << format;
      const std::string picture = html.substr(src + 5, html.find('"', src + 5) - src - 5);
      EXPECT_TRUE(fs::is_regular_file(fs::path(page).parent_path() / picture)) << format << ": " << picture;
      const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + page + "\"");
      EXPECT_LT(tidy.exitCode, 2) << page << tidy.output;
    }
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
