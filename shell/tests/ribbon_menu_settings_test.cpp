// Menu settings applied on the sample project: which changes prepare the
// project again, which run a plain build, and what web.ini holds at once.
#include <gtest/gtest.h>

#include "shell/core/ribbon/menu_settings.h"
#include "site/core/operations/web_module.h"
#include "shell/tests/ribbon_project.h"

namespace vlm {
namespace {

// Applies edited menu choices to the sample project and checks the outcome flags, the counts kept
// by the recording build services and the text of web.ini. The tests read the current settings
// into a choice with MenuSettingsOf, change a control and hand the choice back to
// ApplyMenuSettings. Apply passes the open project's web module, while the table test passes null
// and looks just at flags and settings. Settings carry over from step to step within a test, so
// REFRESHALL is cleared wherever an earlier value would blur the result.
class MenuSettings : public testing::RibbonProjectTest {
 protected:
  MenuSettingsOutcome Apply(const MenuSettingsChoice& choice) {
    return ApplyMenuSettings(choice, Settings(), Project()->webModule.get());
  }
};

TEST_F(MenuSettings, SubmenuPositionAloneMarksAllPagesAndRunsAPlainBuild) {
  Settings().REFRESHALL = false;
  Settings().SUBSUBPOS = 1;
  MenuSettingsChoice choice = MenuSettingsOf(Settings());
  // The stored setting counts from 1 and the choice from 0: SUBSUBPOS 1 reads back as 0 here, and
  // choice 1 is stored as 2 below.
  ASSERT_EQ(choice.submenuPosition, 0);  // Left
  choice.submenuPosition = 1;            // Right
  // Checked from inside the build's first stage, because the new position and the REFRESHALL mark
  // must be in web.ini before the build reads it. Checks made after Apply could not show that
  // order.
  services.onStageOne = [&] {
    EXPECT_EQ(ValueOnDisk("SUBSUBPOS"), "2");
    EXPECT_EQ(ValueOnDisk("REFRESHALL"), "TRUE");
  };
  const MenuSettingsOutcome outcome = Apply(choice);
  EXPECT_FALSE(outcome.menus);
  EXPECT_TRUE(outcome.refreshAll);
  EXPECT_TRUE(outcome.saved);
  EXPECT_EQ(services.stageOne, 1);
  EXPECT_EQ(ValueOnDisk("SUBSUBPOS"), "2");
  EXPECT_TRUE(services.templatesApplied.empty());  // no PrepareProject
  EXPECT_EQ(Settings().SUBSUBPOS, 2);
}

TEST_F(MenuSettings, MenuChangesPrepareTheProjectAndDetachableAloneBuildsNothing) {
  Settings().REFRESHALL = false;
  MenuSettingsChoice choice = MenuSettingsOf(Settings());
  choice.collapsible = !choice.collapsible;
  EXPECT_TRUE(Apply(choice).menus);
  EXPECT_EQ(services.templatesApplied.size(), 1u);

  // Cleared again so that detachable is judged alone; a REFRESHALL that is still set makes the
  // same change build, as the last step shows.
  Settings().REFRESHALL = false;
  // A baseline, because the collapsible change above may already have run a build.
  const int builds = services.stageOne;
  choice = MenuSettingsOf(Settings());
  choice.detachable = !choice.detachable;
  const MenuSettingsOutcome detached = Apply(choice);
  EXPECT_FALSE(detached.menus || detached.refreshAll || detached.built);
  EXPECT_EQ(services.stageOne, builds);
  EXPECT_EQ(services.templatesApplied.size(), 1u);
  EXPECT_EQ(Settings().WEBTEMPLATE_NAV_DETACH, choice.detachable);
  EXPECT_EQ(ValueOnDisk("WEBTEMPLATE_NAV_DETACH"), choice.detachable ? "TRUE" : "FALSE");

  // With REFRESHALL already set the same change still builds.
  Settings().REFRESHALL = true;
  // Flips the value back, so the choice differs once more from what the previous Apply stored.
  choice.detachable = !choice.detachable;
  EXPECT_TRUE(Apply(choice).built);
}

TEST_F(MenuSettings, EachControlMarksWhatItNeeds) {
  struct Case {
    const char* name;
    void (*change)(MenuSettingsChoice&);
    bool menus, refreshAll;
  };
  const Case cases[] = {
      {"animated", [](MenuSettingsChoice& c) { c.animated = !c.animated; }, true, false},
      {"show first", [](MenuSettingsChoice& c) { c.showFirstPage = !c.showFirstPage; }, false, true},
      {"hide index", [](MenuSettingsChoice& c) { c.hideIndex = !c.hideIndex; }, false, true},
      {"header align", [](MenuSettingsChoice& c) { c.pageHeaderAlign = (c.pageHeaderAlign + 1) % 3; }, false, true},
      {"headers type", [](MenuSettingsChoice& c) { c.pageHeadersType = (c.pageHeadersType + 1) % 3; }, false, true},
      {"inside menu", [](MenuSettingsChoice& c) { c.submenuPosition = 4; }, true, false},
      {"sub collapsible", [](MenuSettingsChoice& c) { c.submenuCollapsible = !c.submenuCollapsible; }, true, false},
      {"sub align", [](MenuSettingsChoice& c) { c.submenuAlign = (c.submenuAlign + 1) % 3; }, false, true},
  };
  // Each row starts from the settings the previous row left. The toggles and the (n + 1) % 3 steps
  // differ from whatever value is current, so they are real changes in any case. The "inside menu"
  // row leaves position 4 behind, which the step after the loop relies on.
  for (const Case& c : cases) {
    MenuSettingsChoice choice = MenuSettingsOf(Settings());
    c.change(choice);
    const MenuSettingsOutcome outcome = ApplyMenuSettings(choice, Settings(), nullptr);
    EXPECT_EQ(outcome.menus, c.menus) << c.name;
    EXPECT_EQ(outcome.refreshAll, c.refreshAll) << c.name;
  }
  // Leaving the in-menu position regenerates the menus again.
  MenuSettingsChoice choice = MenuSettingsOf(Settings());
  ASSERT_EQ(choice.submenuPosition, 4);
  choice.submenuPosition = 0;
  EXPECT_TRUE(ApplyMenuSettings(choice, Settings(), nullptr).menus);
  EXPECT_FALSE(Settings().SUBSUBINMENU || Settings().USESUBSUBINMENU);
  // The second argument comes through in the last call alone: (1, 2) gives 2, while (0, 2) gives 0
  // and (2, 0) gives 1.
  EXPECT_EQ(SubmenuAlignFor(0, 2), 0);
  EXPECT_EQ(SubmenuAlignFor(2, 0), 1);
  EXPECT_EQ(SubmenuAlignFor(1, 2), 2);
}

}  // namespace
}  // namespace vlm
