// The Project Template page's commands on the sample project: where each
// opens the template editor, the screenshot copy's plain-name targets, the
// favicon removal and the pending menu updates.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "shell/core/ribbon/pending_menu_updates.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "shell/core/ribbon/template_commands.h"
#include "shell/tests/ribbon_project.h"
#include "site/core/ports/page_view_port.h"

namespace vlm {
namespace {

// Runs the template page's commands on the sample project and checks what they ask of the shell
// and what they do to files and settings. Two fakes install themselves as ports through a
// ScopedPort member: this one turns each request into a "tab/element/variant" string, the other
// counts requests to hide the pending-updates notice. The screenshot and favicon tests work on
// real files in the sandbox.
class RecordingTemplateEditor final : public RibbonServices {
 public:
  void OpenTemplateEditor(int tab, int element, int variant) override {
    opened.push_back(std::to_string(tab) + "/" + std::to_string(element) + "/" + std::to_string(variant));
  }
  std::vector<std::string> opened;

 private:
  // Declared after the list on purpose: members are built in order and destroyed in reverse, so
  // the list exists for as long as the port can be called.
  ScopedPort<RibbonServices> installed_{setRibbonServices, *this};
};

class RecordingPageView final : public PageViewPort {
 public:
  void HidePendingMenuUpdates() override { ++hidden; }
  int hidden = 0;

 private:
  ScopedPort<PageViewPort> installed_{setPageViewPort, *this};
};

using TemplateRibbon = testing::RibbonProjectTest;

TEST_F(TemplateRibbon, ActionsOpenTheEditorWhereTheyBelong) {
  RecordingTemplateEditor editor;
  const std::pair<const char*, const char*> cases[] = {
      {"action_template_css", "0/0/0"},          {"action_template_html", "1/0/0"},
      {"action_templatestyles", "2/0/0"},        {"act_tp_templatebg", "2/2/0"},
      {"action_template_pagebg", "2/3/0"},       {"action_template_button", "2/4/0"},
      {"action_template_pageheaders", "2/4/1"},  {"action_template_editfont", "2/4/2"},
      {"action_template_pagemenufont", "2/4/3"},
  };
  for (const auto& [name, place] : cases) {
    ASSERT_TRUE(RunTemplateEditorAction(name)) << name;
    // The expected places all differ, so an action that opened nothing would leave the previous
    // entry at the back and fail here.
    EXPECT_EQ(editor.opened.back(), place) << name;
  }
  EXPECT_FALSE(RunTemplateEditorAction("action_unknown"));
  // The argument becomes the variant, while the settings choose the element: 1 with both switches
  // off, 5 once WEBTEMPLATE_ART is on.
  Settings().TEMPLATETEXTSITENAME = false;
  Settings().WEBTEMPLATE_ART = false;
  OpenHeadlineEditor(0);
  EXPECT_EQ(editor.opened.back(), "2/1/0");
  Settings().WEBTEMPLATE_ART = true;
  OpenHeadlineEditor(1);
  EXPECT_EQ(editor.opened.back(), "2/5/1");
}

TEST_F(TemplateRibbon, ScreenshotGoesOnlyToAPlainTemplateFolder) {
  box.root.Write(folder.substr(box.root.path().size()) + "template/screenshot.jpg", "jpeg");
  Settings().WEBDEFTEMPLATE = "simple";
  Settings().WEBDEFTEMPLATESTYLE = "blue";
  ASSERT_TRUE(CopyScreenshotToTemplate(Settings()));
  EXPECT_EQ(box.root.Read("app/webtemplates/simple/blue/screenshot.jpg"), "jpeg");
  // The target path is built from setting values, so a name such as "../../etc" could lead out of
  // the template folder, and an empty one would drop a folder level. Such names give an empty path
  // and no copy.
  for (const char* name : {"..", "../../etc", "a/b", ""}) {
    Settings().WEBDEFTEMPLATESTYLE = name;
    EXPECT_EQ(InstalledScreenshotPath(Settings()), "") << name;
    EXPECT_FALSE(CopyScreenshotToTemplate(Settings())) << name;
  }
}

TEST_F(TemplateRibbon, FaviconRemovalAndPendingMenus) {
  for (const char* name : {"favicon.gif", "favicon.ico", "favicon.png", "logo.png"})
    box.root.Write(folder.substr(box.root.path().size()) + "web/" + name, "x");
  RemoveFavicon(Settings());
  EXPECT_FALSE(PathExists(folder + "web/favicon.ico") || PathExists(folder + "web/favicon.png") ||
               PathExists(folder + "web/favicon.gif"));
  // A png that must survive: the removal goes by the favicon's file names, not by extension.
  EXPECT_TRUE(PathExists(folder + "web/logo.png"));
  StoreFaviconSize(Settings(), 1);
  EXPECT_EQ(Settings().ICO_SCALE_SIZE, 1);

  RecordingPageView view;
  // One pending entry, closed by its bar. Applying it returns 1 and leaves the list empty.
  Settings().MENUBUILD_PENDING = "English|";
  EXPECT_EQ(ApplyPendingMenuUpdates(Settings()), 1);
  EXPECT_EQ(Settings().MENUBUILD_PENDING, "");
  // A lower bound, since the notice may be hidden more than once during one update.
  EXPECT_GE(view.hidden, 1);
}

}  // namespace
}  // namespace vlm
