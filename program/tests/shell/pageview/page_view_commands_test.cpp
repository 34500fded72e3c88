// The page view's commands without a browser: the mode actions and their
// keys, and the edit buttons' posts, which count only from the project's
// own pages and open the area editor 200 ms later, outside the callback.
#include <gtest/gtest.h>

#include <QAction>
#include <QCursor>
#include <QTest>

#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/gui/gui_app.h"
#include "shell/core/pageview/page_view_services.h"
#include "shell/core/ribbon/ribbon_services.h"
#include "shell/gui/pageview/shell_page_view.h"
#include "shell/gui/window/main_window.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/program_state.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

// Stands in for the ribbon's services and stores each request whole, so a test can check its
// fields after the post.
struct EditableImagesRequests final : RibbonServices {
  void OpenEditableImages(const EditableImagesRequest& request) override { requests.push_back(request); }
  std::vector<EditableImagesRequest> requests;
};

// Keeps the posted text of each area request in order of arrival, so both the number and the
// content can be compared.
struct AreaRequests final : PageViewServices {
  void EditAreaRandomizer(const std::string& request) override { requests.push_back(request); }
  std::vector<std::string> requests;
};

TEST(PageViewCommands, ModeActionsCarryTheirKeysAndOneCheckMark) {
  testing::GuiApplication();
  MainWindow window;
  ShellPageView pageView(window);
  // An empty string gives an empty key sequence, so the last two rows require that those actions
  // have no shortcut at all.
  const std::pair<const char*, const char*> keys[] = {
      {"actModeEdit", "F2"}, {"actModeBrowse", "F3"}, {"actModeAdmin", ""}, {"actModeTemplate", ""}};
  for (const auto& [name, key] : keys) {
    auto* action = window.findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->shortcut(), QKeySequence(key)) << name;
  }
  // Pressing button 1 has to move the check mark from Edit to Browse, while the editing mode, read
  // at the end, is still 0.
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
  // Declared after the services it refers to, so it is destroyed before them.
  ScopedPort<PageViewServices> installed{setPageViewServices, services};
  {
    // The inner block destroys the page view and then the window before the project is unbound and
    // closed below.
    MainWindow window;
    ShellPageView pageView(window);
    const std::string page = "file://" + project + "web/documents/nf.html";
    const std::string action = "file://" + project + "web/documents/vlmarea.php";
    // Both posts carry the same action and text and differ only in the page they come from, so a
    // single entry in the list at the end means that the foreign page's post was dropped.
    pageView.OnFormPost("file:///tmp/elsewhere/nf.html", action, "areaname=side&width=200&height=100");
    pageView.OnFormPost(page, action, "areaname=side&width=200&height=100");
    EXPECT_TRUE(services.requests.empty());  // not inside the browser's callback
    // Waiting runs the event loop, which lets the delayed call happen. It ends as soon as a
    // request arrives; 30000 ms is only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !services.requests.empty(); }, 30000));
    EXPECT_EQ(services.requests, (std::vector<std::string>{"areaname=side&width=200&height=100"}));
  }
  SetAppState(kNoProjectBound);
  CloseProject();
}

// The edit button over a template picture in the page opens Editable
// Images on that picture's map, where the mouse is.
TEST(PageViewCommands, EditButtonOfATemplatePictureOpensEditableImagesOnItsMap) {
  testing::GuiApplication();
  testing::ProjectSandbox box;
  const std::string project = box.MakeProject("demo");
  ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
  SetAppState(kProjectBound);
  EditableImagesRequests services;
  ScopedPort<RibbonServices> installed{setRibbonServices, services};
  {
    MainWindow window;
    ShellPageView pageView(window);
    // The mouse is placed before the post, because the request carries a position that is compared
    // with the cursor's.
    QCursor::setPos(120, 80);
    pageView.OnFormPost("file://" + project + "web/documents/nf.html",
                        "file://" + project + "web/documents/edit_interface.php", "id=cti_0.map");
    // Unlike an area post, this one is answered within the call, so there is no wait. The
    // assertion also stops the test before an empty list is indexed.
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0].mapName, "cti_0.map");
    EXPECT_FALSE(services.requests[0].settingsOnly);
    EXPECT_TRUE(services.requests[0].atCursor);
    // Compared with the cursor's actual position, so the check does not depend on the platform
    // having moved it to exactly 120, 80.
    EXPECT_EQ(QPoint(services.requests[0].x, services.requests[0].y), QCursor::pos());
  }
  SetAppState(kNoProjectBound);
  CloseProject();
}

}  // namespace
}  // namespace vlm
