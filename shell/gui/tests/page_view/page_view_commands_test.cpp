// The page view's commands without a browser: the mode actions and their
// keys, and the edit buttons' posts, which count only from the project's
// own pages and open the area editor 200 ms later, outside the callback.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/gui/gui_app.h"
#include "shell/core/pageview/page_view_services.h"
#include "shell/gui/pageview/shell_page_view.h"
#include "shell/gui/window/main_window.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/program_state.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

struct AreaRequests final : PageViewServices {
  void EditAreaRandomizer(const std::string& request) override { requests.push_back(request); }
  std::vector<std::string> requests;
};

TEST(PageViewCommands, ModeActionsCarryTheirKeysAndOneCheckMark) {
  testing::GuiApplication();
  MainWindow window;
  ShellPageView pageView(window);
  const std::pair<const char*, const char*> keys[] = {
      {"actModeEdit", "F2"}, {"actModeBrowse", "F3"}, {"actModeAdmin", ""}, {"actModeTemplate", ""}};
  for (const auto& [name, key] : keys) {
    auto* action = window.findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->shortcut(), QKeySequence(key)) << name;
  }
  pageView.PressModeButton(1);
  EXPECT_FALSE(window.findChild<QAction*>("actModeEdit")->isChecked());
  EXPECT_TRUE(window.findChild<QAction*>("actModeBrowse")->isChecked());
  // Without a bound project a mode action changes nothing.
  window.findChild<QAction*>("actModeTemplate")->trigger();
  EXPECT_FALSE(window.findChild<QAction*>("actModeTemplate")->isChecked());
  EXPECT_EQ(pageView.EditingMode(), 0);
}

TEST(PageViewCommands, AreaPostsFromTheProjectsPagesOpenTheEditorLater) {
  testing::GuiApplication();
  testing::ProjectSandbox box;
  const std::string project = box.MakeProject("demo");
  ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
  SetAppState(kProjectBound);
  AreaRequests services;
  ScopedPort<PageViewServices> installed{setPageViewServices, services};
  {
    MainWindow window;
    ShellPageView pageView(window);
    const std::string page = "file://" + project + "web/documents/nf.html";
    const std::string action = "file://" + project + "web/documents/vlmarea.php";
    pageView.OnFormPost("file:///tmp/elsewhere/nf.html", action, "areaname=side&width=200&height=100");
    pageView.OnFormPost(page, action, "areaname=side&width=200&height=100");
    EXPECT_TRUE(services.requests.empty());  // not inside the browser's callback
    QTest::qWait(400);
    EXPECT_EQ(services.requests, (std::vector<std::string>{"areaname=side&width=200&height=100"}));
  }
  SetAppState(kNoProjectBound);
  CloseProject();
}

}  // namespace
}  // namespace vlm
