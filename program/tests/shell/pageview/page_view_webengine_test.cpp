// The page view with the real embedded browser, offscreen: a page in edit
// mode reports its content box and the editor slot goes over it (and back
// there after the editor panel was maximised and restored), the edit
// buttons' posts reach the program over the bridge without leaving the page,
// the page's own scripts never see the bridge, and the page area shows the
// page. Each case starts the browser engine, so they are few.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWebEnginePage>
#include <filesystem>
#include <memory>
#include <optional>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/program_home.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/screen_grabs.h"
#include "foundation/testing/gui/wait_until.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "shell/gui/pageview/page_view_widget.h"
#include "shell/gui/pageview/shell_page_view.h"
#include "shell/gui/ribbon/floating_site_name_editor.h"
#include "shell/core/ribbon/template_commands.h"
#include "foundation/testing/fakes.h"
#include "shell/gui/window/main_window.h"
#include "shell/gui/window/page_area_host.h"
#include "shell/gui/window/shell_status_bar.h"
#include "shell/core/pageview/navigation_dispatch.h"
#include "program/gui/run_vellomar.h"
#include "site/core/tree/web_tree.h"
#include "program/tests/support/staged_program.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/program_state.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

constexpr const char* kPage =
    "<!DOCTYPE html><html><head><style>body{margin:0;font:14px sans-serif}</style>"
    "<!--scripts--><!--endscripts--></head><body>"
    "<div style=\"height:60px;background:#246\"></div>"
    "<div style=\"margin-left:30px;width:400px\"><!--page--><p>text</p><!--/page--></div>"
    "<div id=\"sitename2\">Bikes mended while you wait</div>"
    "</body></html>";

using testing::WaitUntil;

// A script sent to a page that is being replaced may never answer, so checks
// that poll give each answer a short limit and ask again.
QVariant RunScript(QWebEnginePage& page, const QString& script, int limitMs = 30000) {
  // Shared with the callback, which may still come after the wait gave up.
  auto answer = std::make_shared<std::optional<QVariant>>();
  page.runJavaScript(script, [answer](const QVariant& value) { *answer = value; });
  WaitUntil([&] { return answer->has_value(); }, limitMs);
  return answer->value_or(QVariant());
}

class PageViewWebEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    browser::PrepareBrowserEngine();
    testing::GuiApplication();
    project = box.MakeProject("demo");
    ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
    SetAppState(kProjectBound);
    WebIni()->TEMPLATETEXTSITENAME = true;
    box.root.Write(project.substr(box.root.path().size()) + "web/documents/about.html", kPage);
    window = std::make_unique<MainWindow>();
    window->SetStarting(false);
    pageView = std::make_unique<ShellPageView>(*window);
    window->SetBound(true);  // the project's commands are enabled
    window->resize(1100, 800);
    window->show();
    pageView->Bind(project);
  }
  void TearDown() override {
    pageView.reset();
    window.reset();
    SetAppState(kNoProjectBound);
    CloseProject();
  }

  testing::ProjectSandbox box;
  std::string project;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<ShellPageView> pageView;
};

TEST_F(PageViewWebEngine, EditModePageReportsItsBoxAndPostsOverTheBridge) {
  pageView->BrowseLoadPage(project + "web/documents/", "about.html");
  ASSERT_TRUE(WaitUntil([&] { return pageView->ReportedBox().width > 0; })) << "no position report";
  EXPECT_EQ(pageView->ReportedBox().left, 30);
  EXPECT_EQ(pageView->ReportedBox().top, 60);  // below the 60 px bar
  browser::BrowserView& browser = pageView->View().Browser();
  const QRect slot = pageView->View().EditorSlot().geometry();
  EXPECT_EQ(slot.left(), browser.geometry().left() + pageView->ReportedBox().left);
  EXPECT_EQ(slot.top(), browser.geometry().top() + pageView->ReportedBox().top + 2);
  EXPECT_EQ(slot.width(), 400 + 17);

  // Editor panel twice: maximised the editor starts at the page's top,
  // restored it is over the content box again at once.
  auto* panelButton = qobject_cast<QToolButton*>(
      window->findChild<QToolBar*>("CommandBar")->widgetForAction(window->findChild<QAction*>("actToggleEditorPanel")));
  ASSERT_NE(panelButton, nullptr);
  panelButton->click();
  QApplication::processEvents();
  EXPECT_EQ(pageView->View().EditorSlot().y(), 0);
  panelButton->click();
  QApplication::processEvents();
  EXPECT_FALSE(panelButton->isChecked());
  EXPECT_EQ(pageView->View().EditorSlot().geometry(), slot) << "back over the content box";

  // The page's scripts do not reach the bridge.
  EXPECT_EQ(RunScript(*browser.page(), "typeof qt").toString(), "undefined");

  // The slogan's edit button posts through the bridge; the page stays.
  RunScript(*browser.page(), "document.getElementById('sitename2_btn').form.requestSubmit(); 1");
  auto editors = [&] { return window->findChildren<FloatingSiteNameEditor*>(); };
  ASSERT_TRUE(WaitUntil([&] { return !editors().isEmpty(); })) << "no slogan request";
  QTest::qWait(300);
  ASSERT_EQ(editors().size(), 1);
  EXPECT_EQ(editors().front()->ElementCode(), 1);  // the slogan, not the headline
  EXPECT_TRUE(browser.url().toLocalFile().endsWith("documents/nf.html")) << browser.url().toString().toStdString();

  // The page area shows the page.
  const testing::ColourStats stats = testing::MeasureColours(window->PageArea().grab().toImage());
  EXPECT_GE(stats.distinctColours, 3);
  EXPECT_LE(stats.largestShare, 0.97);

  // A double click on the mode buttons saves the template's preview picture.
  testing::ScriptedPrompter prompter({mrNo});
  const std::string screenshot = ProjectScreenshotPath(*WebIni());
  std::filesystem::remove(screenshot);
  QTest::mouseDClick(
      window->findChild<QToolBar*>("CommandBar")->widgetForAction(window->findChild<QAction*>("actModeBrowse")),
      Qt::LeftButton);
  EXPECT_TRUE(std::filesystem::exists(screenshot)) << screenshot;
  EXPECT_EQ(prompter.asked.size(), 1u);
}

TEST_F(PageViewWebEngine, APagesOwnReportsDoNotKeepOutThePageTheProgramAsksFor) {
  // An edit-mode page reports its box by navigating, on every resize and
  // scroll; a report that starts while the program's next page is on its
  // way cuts that load off. This page reports all the time, so the switches
  // below are likely to meet one.
  const std::string folder = project + "web/documents/Große Räder/";
  std::filesystem::create_directories(folder);
  SaveTextFile(folder + "reporting.html",
               "<html><body><div id=\"xm3\">old</div><script>setInterval(function(){window.location="
               "'nf.html?action=position&left=1&top=1&width=10&height=10&doch=100&';},1);</script></body></html>");
  SaveTextFile(folder + "quiet.html", "<html><body><div id=\"quiet\">new</div></body></html>");
  browser::BrowserView& browser = pageView->View().Browser();
  auto shows = [&](const std::string& file, const QString& element) {
    return WaitUntil([&] {
      return browser.url().toLocalFile().toStdString() == folder + file &&
             RunScript(*browser.page(), "document.getElementById('" + element + "') !== null", 1000).toBool();
    });
  };
  for (int i = 0; i < 20; ++i) {
    pageView->Navigate(folder + "reporting.html", true);
    ASSERT_TRUE(shows("reporting.html", "xm3")) << i;
    pageView->Navigate(folder + "quiet.html", true);
    ASSERT_TRUE(shows("quiet.html", "quiet")) << i << ": the reporting page stayed";
  }
}

TEST(PageViewWebEngineProgram, BrowseModeAndTheIntroPageOnTheBuiltSample) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  testing::BuiltSample sample;
  ASSERT_TRUE(sample.built);
  std::string browseUrl, browseCopy, introUrl, introCopy;
  ProgramOptions options;
  options.ports.desktopDialogs = false;
  options.ports.desktopLaunchers = false;
  options.afterFirstShowing = [&](MainWindow& window) {
    auto* browser = window.findChild<browser::BrowserView*>("pageBrowser");
    auto url = [&] { return browser ? browser->url().toLocalFile().toStdString() : std::string(); };
    // Waits for the browser to show the file with a parsed document that
    // answers `check` with true. What the browser shows counts, not the file
    // behind its address: a mode change rewrites the copy first and shows it
    // only after the browser asked the program, so the address names the old
    // page meanwhile.
    auto shows = [&](const std::string& file, const QString& check) {
      return browser && WaitUntil([&] {
               return url().ends_with(file) &&
                      RunScript(*browser->page(), "document.readyState !== 'loading' && " + check, 1000).toBool();
             });
    };
    const QString kContentBox = "document.getElementById('xm3') !== null";
    // The first page shows in edit mode with its content box, then in BROWSE mode without it.
    EXPECT_TRUE(shows("/nf.html", kContentBox)) << url();
    window.findChild<QAction*>("actModeBrowse")->trigger();
    EXPECT_TRUE(shows("/nf.html", "!(" + kContentBox + ")")) << url();
    browseUrl = url();
    browseCopy = LoadTextFile(browseUrl);
    // The intro page, shown again after a mode change, is the index page's copy.
    if (TWeb_Tree* tree = MainWebTree()) tree->SelectPageById(23);
    window.findChild<QAction*>("actModeEdit")->trigger();
    window.findChild<QAction*>("actModeBrowse")->trigger();
    EXPECT_TRUE(shows("/i.html", "document.body !== null")) << url();
    // The status bar's note ends with the load it was about.
    EXPECT_TRUE(WaitUntil([&] { return window.Status().PanelText(3) != kLoadingPageStatus; }))
        << window.Status().PanelText(3).toStdString();
    introUrl = url();
    introCopy = LoadTextFile(introUrl);
    window.close();
  };
  ASSERT_EQ(RunVellomar(options), 0);
  EXPECT_EQ(browseUrl.rfind(sample.Project() + "web/", 0), 0u) << browseUrl;
  EXPECT_TRUE(browseUrl.ends_with("/nf.html")) << browseUrl;
  EXPECT_NE(browseCopy.find("textstyles.css?d="), std::string::npos);
  EXPECT_EQ(browseCopy.find("<!--rnd-->"), std::string::npos);
  EXPECT_EQ(introUrl, sample.Project() + "web/i.html");
  EXPECT_EQ(introCopy.find("<redirect>"), std::string::npos);
  EXPECT_FALSE(introCopy.empty());
}

}  // namespace
}  // namespace vlm
