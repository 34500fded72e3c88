// The browse view over the sample project: the copy of the current page it
// writes and where it sends the browser, the records it follows and the
// intro page's index copy.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/dataset/dataset.h"
#include "shell/core/pageview/browse_view.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/project/open/open_project.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

struct RecordingBrowser final : BrowserNavigator {
  void Navigate(const std::string& address, bool ignoreErrors) override { visits.emplace_back(address, ignoreErrors); }
  void Reload() override { ++reloads; }
  std::vector<std::pair<std::string, bool>> visits;
  int reloads = 0;
};

const char* const kPage =
    "<?php $x=1; ?>\n<!DOCTYPE html><html><head><link href=\"textstyles_nf.css\" rel=\"stylesheet\"></head>"
    "<body><!--rnd-->old<!--endrnd--><!--page--><p>text</p><!--/page--></body></html>";

class BrowseView : public ::testing::Test {
 protected:
  void SetUp() override {
    project = box.MakeProject("demo");
    ASSERT_EQ(OpenProject(box.Projects(), "demo", false, false), 127);
    box.root.Write(Relative("web/documents/about.html"), kPage);
    ASSERT_TRUE(Pages().Locate("W_ID", Value(25)));
  }
  void TearDown() override { CloseProject(); }

  std::string Relative(const std::string& path) const { return project.substr(box.root.path().size()) + path; }
  Dataset& Pages() { return dm().tabWeb; }
  std::string Documents() const { return project + "web/documents/"; }

  testing::ProjectSandbox box;
  std::string project;
  RecordingBrowser browser;
};

TEST_F(BrowseView, LoadPageWritesTheCopyAndShowsIt) {
  TBmode view(browser, project);
  ASSERT_TRUE(view.LoadPage(Pages(), *WebIni(), Documents(), "about.html", "", ""));
  const std::string copy = box.root.Read(Relative("web/documents/nf.html"));
  EXPECT_EQ(copy.find("<!--rnd-->"), std::string::npos);
  EXPECT_NE(copy.find(kRandomPlaceholder), std::string::npos);
  EXPECT_NE(copy.find("textstyles.css?d="), std::string::npos);
  EXPECT_NE(copy.find("id=\"xm3\""), std::string::npos);  // edit mode: the content box
  EXPECT_EQ(copy.rfind("<!DOCTYPE", 0), 0u);
  ASSERT_EQ(browser.visits.size(), 1u);
  EXPECT_EQ(browser.visits[0], std::make_pair(Documents() + "nf.html?d=1", false));
  EXPECT_EQ(view.pageId, 25);
  EXPECT_EQ(view.prefix, "../");

  // A post only makes the load ignore errors; a local web server serves the web folder.
  WebIni()->LOCALHOSTURL = "http://localhost/site";
  ASSERT_TRUE(view.LoadPage(Pages(), *WebIni(), Documents(), "about.html", "a=1", ""));
  EXPECT_EQ(browser.visits.back(), std::make_pair(std::string("http://localhost/site/documents/nf.html?d=2"), true));

  // No page file: the browser stays where it is.
  EXPECT_FALSE(view.LoadPage(Pages(), *WebIni(), Documents(), "missing.html", "", ""));
  EXPECT_EQ(browser.visits.size(), 2u);
}

TEST_F(BrowseView, FollowsTheRecordsFileOnlyWhenItChanges) {
  TBmode view(browser, project);
  BrowseRecordState record;
  record.fileName = "about.html";
  record.folder = Documents();
  record.menuPageName = "Main.html";
  record.noTemplate = true;
  EXPECT_TRUE(view.FollowRecord(Pages(), *WebIni(), record));
  EXPECT_EQ(browser.visits.size(), 1u);
  EXPECT_EQ(view.currentFile, "about.html");
  EXPECT_EQ(view.menuPageName, "Main.html");
  EXPECT_TRUE(view.browseLayout);

  record.noTemplate = false;
  EXPECT_FALSE(view.FollowRecord(Pages(), *WebIni(), record));  // same file: nothing loaded again
  EXPECT_EQ(browser.visits.size(), 1u);
  EXPECT_FALSE(view.browseLayout);

  // A record whose page was never generated is remembered but not shown.
  record.fileName = "contact.html";
  EXPECT_TRUE(view.FollowRecord(Pages(), *WebIni(), record));
  EXPECT_EQ(browser.visits.size(), 1u);
  EXPECT_EQ(view.currentFile, "contact.html");
}

TEST_F(BrowseView, ShowCurrentPageSendsTheIntroToItsIndexCopy) {
  TBmode view(browser, project);
  ASSERT_TRUE(Pages().Locate("W_ID", Value(23)));
  EXPECT_FALSE(view.ShowCurrentPage(Pages(), *WebIni()));
  EXPECT_TRUE(browser.visits.empty());  // nothing loaded yet
  view.ReloadPage(Pages(), *WebIni());
  EXPECT_EQ(browser.reloads, 1);  // what the browser shows, reloaded

  box.root.Write(Relative("web/index.html"), "<html><redirect><meta x></redirect>intro</html>");
  view.currentFile = "index.html";
  view.ReloadPage(Pages(), *WebIni());
  ASSERT_EQ(browser.visits.size(), 1u);
  EXPECT_EQ(browser.visits[0], std::make_pair(project + "web/i.html", true));
  EXPECT_EQ(browser.reloads, 1);  // none after the navigation: it would cut the new load off
  EXPECT_EQ(box.root.Read(Relative("web/i.html")), "<html>intro</html>");

  ASSERT_TRUE(Pages().Locate("W_ID", Value(25)));
  view.currentFile = "about.html";
  view.ShowCurrentPage(Pages(), *WebIni());
  EXPECT_EQ(browser.visits.back(), std::make_pair(Documents() + "about.html", true));
}

}  // namespace
}  // namespace vlm
