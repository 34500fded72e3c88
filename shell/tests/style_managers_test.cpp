// The style manager commands: a cancelled dialog changes nothing; OK loads
// the template's styles again, writes the site's sheets and reloads browse
// mode.
#include <gtest/gtest.h>

#include "content/core/styles/style_files.h"
#include "shell/core/editor_commands/style_managers.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/project_sandbox.h"
#include "site/testing/recording_build_services.h"

namespace vlm {
namespace {

// Runs the text and paragraph style commands against dialogs that return a preset answer and count
// how often they were shown. A false answer must cause no style load and no browse reload; a true
// one causes one of each and writes the style sheet into the project's template folder. The
// dialogs pointer and the site style sheet are shared state, so the test sets both up and puts
// them back itself.
struct AnsweringDialogs : StyleManagerDialogs {
  bool answer = false;
  int shown = 0;
  // The comma operator counts the showing, then returns the answer.
  bool ShowFontStyles(TWebIni&) override { return ++shown, answer; }
  bool ShowParagraphStyles(TWebIni&) override { return ++shown, answer; }
};

TEST(StyleManagers, OkRenewsTheStylesAndCancelLeavesThem) {
  testing::ProjectSandbox box;
  TWebIni settings(box.MakeProject("Site"), false, "Site");
  testing::RecordingBuildServices build;
  AnsweringDialogs dialogs;
  StyleManagerDialogs* before = setStyleManagerDialogs(&dialogs);
  siteStyleSheet() = {};

  EXPECT_FALSE(ManageTextStyles(settings));
  EXPECT_EQ(build.templateStyleLoads + build.browseReloads, 0);

  dialogs.answer = true;
  EXPECT_TRUE(ManageParaStyles(settings));
  EXPECT_EQ(dialogs.shown, 2);
  EXPECT_EQ(build.templateStyleLoads, 1);
  EXPECT_EQ(build.browseReloads, 1);
  EXPECT_TRUE(box.root.Exists(settings.ProjectFolder().substr(box.root.path().size()) + "template/textstyles.css"));
  // The dialogs object is local, so the shared pointer must not outlive this test.
  setStyleManagerDialogs(before);
  siteStyleSheet() = {};
}

}  // namespace
}  // namespace vlm
