// Project Template ▸ Select Template in the running program on the sample:
// the gallery lists the shipped template's styles, OK on another style
// installs it and the ribbon shows its picture, the project's settings and
// history say so, and a build puts the pages into the new style (tidy -e
// clean).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QToolButton>
#include <cstdlib>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "site/core/settings/web_ini.h"
#include "shell/gui/tests/staged_program.h"

namespace vlm {
namespace {

// The style sheets a page links, read from the web folder.
std::string LinkedStyleSheets(const std::string& webFolder, const std::string& page) {
  // Joins the sheets' texts in link order, so one search covers them all; a page that links none
  // gives an empty string.
  std::string sheets;
  for (std::size_t at = page.find("<link"); at != std::string::npos; at = page.find("<link", at + 1)) {
    const std::size_t end = page.find('>', at);
    const std::string tag = page.substr(at, end - at);
    const std::size_t href = tag.find("href=\"");
    // Other links, such as an icon, are skipped; the search then goes on one character past the
    // start of this one.
    if (href == std::string::npos || tag.find("stylesheet") == std::string::npos) continue;
    // The 6 is the length of the attribute name with its equals sign and opening quote. With href
    // at 6 and the closing quote at 17, the address starts at 12 and has 17 - 6 - 6 = 5
    // characters, as in a.css.
    const std::string address = tag.substr(href + 6, tag.find('"', href + 6) - href - 6);
    // The address is appended as it stands, so webFolder must end in a slash and the page must lie
    // directly in it, as index.html does.
    sheets += LoadTextFile(webFolder + address);
  }
  return sheets;
}

// Picks an entry the way a user does. A failed ASSERT ends only this helper, and the caller
// carries on.
void ChooseInCombo(QWidget* dialog, const char* name, const QString& text) {
  auto* combo = dialog->findChild<QComboBox*>(name);
  ASSERT_NE(combo, nullptr) << name;
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << name << " has no " << text.toStdString();
  combo->setCurrentIndex(index);
  // Qt does not send activated for setCurrentIndex, only for a user's choice.
  emit combo->activated(index);
}

TEST(TemplateGalleryGui, ChoosingAnotherStyleInstallsItAndTheBuildUsesIt) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
  program.AddShippedTemplates();
  // The style's picture, shown on the ribbon once the style is installed.
  QImage shot(400, 237, QImage::Format_RGB32);
  shot.fill(QColor(15, 20, 27));
  // Saving makes no folders, so the style's folder must be in place by now.
  ASSERT_TRUE(shot.save(QString::fromStdString(program.App() + "webtemplates/vandel21/v5/screenshot.jpg"), "JPG"));
  testing::RecordingSink messages;
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    QAction* select = window.findChild<QAction*>("action_extra_webtemplate");
    ASSERT_NE(select, nullptr);
    testing::ModalResponder responder;
    // Set up before the trigger below, because the modal gallery holds trigger() until it closes.
    responder.Then([&](QWidget* gallery) {
      EXPECT_EQ(gallery->windowTitle(), "Web Template");
      ChooseInCombo(gallery, "cmb_templates", "vandel21");
      ChooseInCombo(gallery, "cmb_TempStyles", "v5");
      auto* ok = gallery->findChild<QPushButton*>("btn_Ok");
      ASSERT_NE(ok, nullptr);
      EXPECT_EQ(ok->text(), "Ok");
      ok->click();
    });
    select->trigger();
    EXPECT_TRUE(responder.Done());
    EXPECT_TRUE(responder.unanswered.empty());
    EXPECT_EQ(WebIni()->WEBDEFTEMPLATESTYLE, "v5");
    auto* picture = window.findChild<QToolButton*>("ima_TemplateImage");
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->icon().isNull());
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);

  // From here on the program has ended and the checks read files on disk; the style check in the
  // callback looked at the settings in memory.
  EXPECT_NE(LoadTextFile(project + "web.ini").find("WEBDEFTEMPLATESTYLE=v5"), std::string::npos);
  const std::string history = LoadTextFile(project + "history.txt");
  EXPECT_NE(history.find("template"), std::string::npos) << history;
  EXPECT_NE(history.find("vandel21/v5"), std::string::npos) << history;

  const std::string build = "VELLOMAR_HOME='" + program.App() + "' " + VLM_BUILD_TOOL + " '" + project + "' 2>&1";
  const testing::CommandResult built = testing::RunCommand(build);
  ASSERT_EQ(built.exitCode, 0) << built.output;
  const std::string index = project + "web/index.html";
  // The colour is looked for in the sheets that the built page links, so a style that was
  // installed but not linked would fail here.
  EXPECT_NE(LinkedStyleSheets(project + "web/", LoadTextFile(index)).find("background-color:#0f141b"),
            std::string::npos);
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + index + "\"");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
}

}  // namespace
}  // namespace vlm
