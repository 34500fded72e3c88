// Command links in page text that reach files, in the running program on the
// sample: a verb that works on the page puts it into edit first;
// "templatescreenshot" saves the embedded browser as the project's
// template picture, shows that picture on the ribbon and copies it over the
// installed template's only when the user agrees; "tinynav" installs the
// shipped online editor with its language packs, or with Shift held the
// archive the user picks (cancelling installs nothing).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QToolButton>
#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "editor/core/edit/editor_core.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"
#include "foundation/testing/test_archives.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "shell/core/page_editor/editor_command_port.h"
#include "shell/gui/page_editor/page_editor_host.h"
#include "program/tests/support/staged_program.h"
#include "program/tests/support/watched_page.h"
#include "shell/gui/window/main_window.h"
#include "program/gui/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// What the template picture button shows, in one pixel format.
QImage ShownTemplatePicture(MainWindow& window) {
  auto* button = window.findChild<QToolButton*>("ima_TemplateImage");
  if (!button || button->icon().isNull()) return {};
  return button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage AsShownOnTheButton(MainWindow& window, const std::string& file) {
  auto* button = window.findChild<QToolButton*>("ima_TemplateImage");
  return QImage(QString::fromStdString(file))
      .scaled(button->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_RGB32);
}

struct CommandLinkFiles {
  std::string project, installedStyle, installedBefore, picked;
};

void RunCommandLinks(MainWindow& window, const CommandLinkFiles& files) {
  const std::string& project = files.project;
  const std::string& installedStyle = files.installedStyle;
  MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
  QApplication::processEvents();
  ASSERT_TRUE(testing::WaitForLoad([&] { return window.findChild<browser::BrowserView*>("pageBrowser") != nullptr; }));
  editor::IEditor& editor = MainPageEditor()->Editor();
  const auto run = [&](const char* verb) {
    editorCommandPort().HandleActionLink(editor, std::string("index.html?action=") + verb);
  };
  WebIni()->WEBDEFTEMPLATE = "plain";
  WebIni()->WEBDEFTEMPLATESTYLE = "blue";
  const std::string screenshot = project + "template/screenshot.jpg";
  std::filesystem::remove(screenshot);
  Dataset& pages = dm().tabWeb;
  PostIfEditing(pages);

  {
    // "No" keeps the installed template's picture; the ribbon shows the new one all the same.
    testing::ScriptedPrompter prompter({mrNo});
    run("templatescreenshot");
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, "Template Image in project is updated. Update Original Template image too?");
    QImageReader reader(QString::fromStdString(screenshot));
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(400, 237));
    EXPECT_EQ(LoadBinaryFile(installedStyle + "screenshot.jpg"), files.installedBefore);
    EXPECT_EQ(ShownTemplatePicture(window), AsShownOnTheButton(window, screenshot));
    EXPECT_FALSE(IsEditing(pages)) << "the page is not changed";
  }
  {
    testing::ScriptedPrompter prompter({mrYes});
    run("templatescreenshot");
    EXPECT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(LoadBinaryFile(installedStyle + "screenshot.jpg"), LoadBinaryFile(screenshot));
  }

  {
    // A verb that works on the page puts the page into edit first, even when its dialog is cancelled.
    testing::ModalResponder responder;
    responder.Reject();
    run("keywords");
    EXPECT_TRUE(responder.Done());
    EXPECT_TRUE(IsEditing(pages));
  }

  const std::string installed = "TinyMce is succesfully installed. Do Full Build and upload to apply changes online!";
  {
    testing::ScriptedPrompter prompter;
    run("tinynav");
    EXPECT_EQ(LoadBinaryFile(project + "web/tiny_mce/tinymce.min.js"), "tiny");
    EXPECT_EQ(LoadBinaryFile(project + "web/tiny_mce/langs/de.js"), "de");
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, installed);
  }
  testing::FakeKeys keys;
  keys.Hold(VK_SHIFT);
  {
    // With Shift the user names the archive; cancelling the chooser installs and tells nothing.
    testing::ScriptedPrompter prompter;
    testing::ModalResponder responder;
    responder.Reject();
    run("tinynav");
    EXPECT_TRUE(responder.Done());
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_FALSE(std::filesystem::exists(project + "web/tiny_mce/tiny_mce.js"));
  }
  {
    testing::ScriptedPrompter prompter;
    testing::ModalResponder responder;
    responder.Then([&](QWidget* dialog) {
      auto* chooser = qobject_cast<QFileDialog*>(dialog);
      ASSERT_NE(chooser, nullptr);
      EXPECT_EQ(chooser->windowTitle(), "Where is tinymce zip?");
      chooser->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(files.picked));
      QMetaObject::invokeMethod(chooser, "accept");
    });
    run("tinynav");
    EXPECT_TRUE(responder.Done());
    EXPECT_EQ(LoadBinaryFile(project + "web/tiny_mce/tiny_mce.js"), "classic");
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].text, installed);
  }
}

TEST(CommandLinksGui, TemplateScreenshotAndOnlineEditorInstall) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  // The page the browser shows in edit mode is the built one.
  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  const std::string program = sample.home.path();
  // The templates become the test's own, since the installed template's picture is replaced.
  ASSERT_TRUE(std::filesystem::is_symlink(program + "webtemplates"));
  std::filesystem::remove(program + "webtemplates");
  std::filesystem::copy(testing::BuiltProgramFolder() + "webtemplates", program + "webtemplates",
                        std::filesystem::copy_options::recursive);
  CommandLinkFiles files;
  files.project = sample.Project();
  files.installedStyle = program + "webtemplates/plain/blue/";
  std::filesystem::create_directories(files.installedStyle);
  QImage installedPicture(400, 237, QImage::Format_RGB32);
  installedPicture.fill(Qt::red);
  ASSERT_TRUE(installedPicture.save(QString::fromStdString(files.installedStyle + "screenshot.jpg"), "JPG"));
  files.installedBefore = LoadBinaryFile(files.installedStyle + "screenshot.jpg");

  const std::string shared = program + "webtemplates/___shared/tiny_mce/";
  std::filesystem::create_directories(shared);
  ASSERT_TRUE(testing::BuildArchive(shared + "tinymce.zip", {{"js/tinymce/tinymce.min.js", "tiny"}}));
  ASSERT_TRUE(testing::BuildArchive(shared + "tinymce_languages.zip", {{"langs/de.js", "de"}}));
  files.picked = sample.runtime.path() + "classic.zip";
  ASSERT_TRUE(testing::BuildArchive(files.picked, {{"tinymce/jscripts/tiny_mce/tiny_mce.js", "classic"}}));

  testing::RecordingSink messages;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    // A style shipped without a screenshot shows the picture it carries.
    const QImage shipped = AsShownOnTheButton(window, program + "webtemplates/vandel21/v4/images/thumbnail.png");
    EXPECT_FALSE(shipped.isNull());
    EXPECT_EQ(ShownTemplatePicture(window), shipped);
    RunCommandLinks(window, files);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
}

}  // namespace
}  // namespace vlm
