// The style dialogs in the running program on the sample: Font Styles from
// the style menu, a group opened by its edit link in the preview, a colour
// set and OK; the project's style file holds it, and a build gives the
// site's style sheet the colour (pages tidy -e clean).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>

#include "foundation/core/colours/colours.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/gui/colours/color_edit.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "platform/testing/command_output.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/preview_frame/preview_dialog_frame.h"
#include "shell/gui/tests/staged_program.h"
#include "shell/gui/window/main_window.h"
#include "shell/program/run_vellomar.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

// Every style sheet under Folder, one after the other.
std::string AllStyleSheetsUnder(const std::string& folder) {
  std::string sheets;
  if (!std::filesystem::is_directory(folder)) return sheets;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".css") sheets += LoadTextFile(entry.path().string());
  return sheets;
}

// Runs the program on a staged copy of the sample, opens the style dialog of
// Action from the style menu, lets Edit work on it and builds the site with
// vlm-build; answers every style sheet of the built site.
std::string EditStylesAndBuild(const char* action, const std::function<void(props::PreviewDialogFrame&)>& edit) {
  testing::GuiApplication();
  testing::StagedProgram program(testing::SampleSettings("MAINPOS |0|0|1200|760|\r\n"), true);
  const std::string project = program.App() + "data/demo/";
  ProgramOptions options;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    ASSERT_NE(MainWebTree(), nullptr);
    MainWebTree()->SelectPageById(testing::kSampleIndexPageId);
    QApplication::processEvents();
    testing::ModalResponder responder;
    responder.Then([&](QWidget* shown) {
      auto* dialog = qobject_cast<props::PreviewDialogFrame*>(shown);
      ASSERT_NE(dialog, nullptr) << shown->objectName().toStdString();
      edit(*dialog);
      dialog->findChild<QPushButton*>("btn_Ok")->click();
    });
    QAction* open = window.findChild<QAction*>(action);
    EXPECT_NE(open, nullptr) << action;
    if (open) open->trigger();
    EXPECT_TRUE(responder.Done());
    EXPECT_TRUE(responder.unanswered.empty());
    window.close();
  };
  EXPECT_EQ(RunVellomar(options), 0);

  EXPECT_TRUE(Contains(LoadTextFile(project + "template_user/styles.ini"), "[RIDO2000]"));
  const std::string build = "VELLOMAR_HOME='" + program.App() + "' " + VLM_BUILD_TOOL + " '" + project + "' 2>&1";
  const testing::CommandResult built = testing::RunCommand(build);
  EXPECT_EQ(built.exitCode, 0) << built.output;
  const testing::CommandResult tidy = testing::RunCommand("tidy -e -q \"" + project + "web/index.html\"");
  EXPECT_LT(tidy.exitCode, 2) << tidy.output;
  return AllStyleSheetsUnder(project + "web/");
}

// The colour edit of the dialog's font panel, after the item's edit link in the preview.
void SetFontColourOfItem(props::PreviewDialogFrame& dialog, const char* editLink, const char* colour) {
  EXPECT_TRUE(Contains(LoadTextFile(dialog.PreviewFile()), editLink));
  EXPECT_FALSE(dialog.BeforeBrowse(props::PreviewCommandLink(editLink)));
  auto* font = dialog.findChild<props::TFontGroup*>("group_font");
  ASSERT_NE(font, nullptr);
  ASSERT_TRUE(font->isVisibleTo(&dialog));
  SetColorEdit(font->FontColor, HtmlToColor(colour), true);
}

TEST(StyleDialogsGui, FontColourOfTheNormalGroupReachesTheBuiltSite) {
  const std::string sheets = EditStylesAndBuild("act_fontstyles", [](props::PreviewDialogFrame& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Font Styles");
    SetFontColourOfItem(dialog, "?id=0", "336699");
    EXPECT_TRUE(Contains(LoadTextFile(dialog.PreviewFile()), "Editing Style: normal"));
  });
  EXPECT_TRUE(Contains(sheets, "#336699"));
}

TEST(StyleDialogsGui, HeadingColourOfH1ReachesTheBuiltSite) {
  const std::string sheets = EditStylesAndBuild("act_parastyles", [](props::PreviewDialogFrame& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Paragraph Styles");
    SetFontColourOfItem(dialog, "?id=6", "654321");
    EXPECT_TRUE(Contains(LoadTextFile(dialog.PreviewFile()), "Editing Style: "));
  });
  EXPECT_TRUE(Contains(sheets, "#654321"));
}

}  // namespace
}  // namespace vlm
