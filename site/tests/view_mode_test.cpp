// The page area's views and hiding a page in the menu.
#include <gtest/gtest.h>

#include "site/testing/recording_build_services.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/project/addresses/server_address.h"
#include "site/tests/page_operations_site.h"

namespace vlm {
namespace {

// Writes the calls that change the view down as text in the order they arrive, so a test can check
// the last one, look for one or count them. It also keeps track of whether the HTML window is
// open, because the code under test asks for that.
class RecordingView final : public PageViewPort {
 public:
  void ShowPageEditor(bool visible) override { calls.push_back(visible ? "editor shown" : "editor hidden"); }
  void PressModeButton(int mode) override { calls.push_back("mode " + std::to_string(mode)); }
  void NavigateBrowser(const std::string& url) override { calls.push_back("navigate " + url); }
  void SetFreeNavigation(bool on) override { calls.push_back(on ? "free" : "bound"); }
  void OpenPageHtmlWindow(const std::string& folder) override {
    open = true;
    calls.push_back("html window " + folder);
  }
  // The question is answered from the flag and not added to the calls, so asking does not disturb
  // a count.
  bool PageHtmlWindowOpen() const override { return open; }
  void ClosePageHtmlWindow() override {
    open = false;
    calls.push_back("html window closed");
  }
  void LoadPageFrame(const PageFrameText& frame) override { calls.push_back("frame " + frame.notice); }
  std::vector<std::string> calls;
  bool open = false;
};

// Joins the test site with a recording view and recording build services. Tests change a record or
// the upload list first and then switch the view.
class ViewModes : public ::testing::Test {
 protected:
  // Posts the change, so the dataset is back in the browse state, and leaves the given page as the
  // current one, which is the page the view switches work on.
  void SetType(int pageId, int type) {
    site.Go(pageId);
    site.pages().Edit();
    site.pages().FieldByName("W_PAGETYPE").SetInteger(type);
    site.pages().Post();
  }
  // Stands in for the list an upload leaves behind. Names are separated by line ends and may have
  // a folder in front.
  void Uploaded(const std::string& names) { site.sandbox.root.Write("app/data/Site/onserver.txt", names); }

  testing::PageOperationsSite site;
  // Declared before the scope that refers to it. Members are destroyed in reverse order, so the
  // view outlives its registration.
  RecordingView view;
  ScopedPort<PageViewPort> viewScope{setPageViewPort, view};
  testing::RecordingBuildServices build;
  testing::RecordingSink messages;
};

TEST_F(ViewModes, TheServerViewShowsTheAdministrationOfAnUploadedPage) {
  SetType(24, 137);  // a blog named "about": its script is about.php
  Uploaded("documents/x.html\r\nabout.php\r\n");
  site.web->SetViewMode(TWeb_Module::kServerView, true);

  EXPECT_EQ(site.web->GetViewMode(), TWeb_Module::kServerView);
  // The address is the site's own address, the script name and the query that opens the
  // administration.
  EXPECT_EQ(build.status, std::vector<std::string>{"2:http://example.com/about.php?action=index&"});
  EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), "navigate http://example.com/about.php?action=index&"),
            view.calls.end());
  // The server view goes to its own address and does not reload the local page.
  EXPECT_EQ(build.browseReloads, 0);
}

TEST_F(ViewModes, WithoutTheUploadTheServerViewFallsBackToEditing) {
  SetType(24, 137);
  Uploaded("index.html\r\n");
  // Starts from the browse view, so ending in the edit view proves a real fallback and not just a
  // refused switch.
  site.web->SetViewMode(TWeb_Module::kBrowseView, false);
  site.web->SetViewMode(TWeb_Module::kServerView, true);

  EXPECT_TRUE(messages.Contains("Please do upload first!"));
  EXPECT_EQ(site.web->GetViewMode(), TWeb_Module::kEditView);
  // The button is pressed back to mode 0, the edit view, or it would go on showing the server
  // view.
  EXPECT_EQ(view.calls.back(), "mode 0");
}

// The upload list names files by whole lines: a page counts as uploaded only
// when a line is its file, in whatever folder, never part of another name.
TEST_F(ViewModes, AnUploadedPageIsFoundByItsWholeFileName) {
  const struct {
    const char* list;
    bool uploaded;
  } cases[] = {
      {"about.php\r\n", true},
      {"documents/About.PHP\r\n", true},
      {"docs\\about.php\r\n", true},
      {"myabout.php\r\n", false},
      {"about.php.bak\r\n", false},
      {"about.php/x.html\r\n", false},
      {"", false},
  };
  // The type is set once, while the list is rewritten for every case, so each call has to read the
  // list afresh.
  SetType(24, 137);
  for (const auto& c : cases) {
    Uploaded(c.list);
    // An empty address means the page was not found in the list, hence the negation:
    // "documents/About.PHP" counts as uploaded, so the address must not be empty.
    EXPECT_EQ(ServerPageAddress(site.pages(), &site.module.tabWeb_clone, *site.settings).empty(), !c.uploaded)
        << c.list;
  }
}

TEST_F(ViewModes, APlainPageOrAMissingSiteAddressHasNoServerView) {
  // Page 23 keeps its plain type and no upload list is written, so there is no script to open.
  site.Go(23);
  site.web->SetViewMode(TWeb_Module::kServerView, true);
  EXPECT_TRUE(messages.Contains("Please do upload first!"));

  site.settings->COMPANYURL = "";
  // Browsing first gives a known view to stay in. Unlike a missing upload, a missing site address
  // does not fall back to editing.
  site.web->SetViewMode(TWeb_Module::kBrowseView, false);
  const size_t before = view.calls.size();
  site.web->SetViewMode(TWeb_Module::kServerView, true);
  EXPECT_TRUE(messages.Contains("Project Url (Url of your website) is not yet defined!"));
  EXPECT_EQ(site.web->GetViewMode(), TWeb_Module::kBrowseView);
  // The refused switch must not reach the view at all, so the number of calls is the same as
  // before it.
  EXPECT_EQ(view.calls.size(), before);
}

TEST_F(ViewModes, BrowsingAChangedPageRegeneratesIt) {
  site.Go(24);
  // The record is left in the edit state on purpose. The switch has to post it before the page is
  // rendered.
  site.pages().Edit();
  site.pages().FieldByName("W_MENUNAME").SetString("About");
  site.web->SetViewMode(TWeb_Module::kBrowseView, false);
  // Rendering the page takes the place of a reload, so the reload count is still 0 here.
  EXPECT_EQ(build.currentPageRenders, 1);
  EXPECT_EQ(build.browseReloads, 0);
  EXPECT_EQ(site.pages().State(), DatasetState::Browse);

  site.web->SetViewMode(TWeb_Module::kPageHtmlView, false);
  EXPECT_TRUE(view.open);
  site.web->SetViewMode(TWeb_Module::kEditView, false);
  // Leaving the HTML view has to close its window, or it would stay open beside the editor.
  EXPECT_FALSE(view.open);
  EXPECT_EQ(build.browseReloads, 1);
  EXPECT_EQ(view.calls.back(), "mode 0");
}

TEST_F(ViewModes, HidingTheIntroPageDisablesTheIndexFile) {
  // The file has to exist first, or its absence afterwards would prove nothing.
  site.sandbox.root.Write("app/data/Site/web/index.html", "x");
  site.Go(90);
  // Both the dataset and the tree are set to the page, because hiding it changes its record as
  // well as its node.
  site.tree->SelectPageById(90);

  site.web->ToggleMenuVisibility();

  EXPECT_FALSE(site.sandbox.root.Exists("app/data/Site/web/index.html"));
  // Deleting the file is not enough by itself, so the settings also remember that the index is
  // disabled and that the menus need refreshing.
  EXPECT_TRUE(site.settings->INDEX_DISABLED);
  EXPECT_EQ(site.Text(90, "W_NOTINMENU"), "True");
  EXPECT_TRUE(site.settings->REFRESHMENUS);
}

TEST_F(ViewModes, HidingAPageChangesItsIconAndShowingItAgainRestoresIt) {
  site.Go(24);
  site.tree->SelectPageById(24);
  // The icon is remembered and not written as a fixed value, so the test checks that it changes
  // and comes back, whichever icon it is.
  const int shownIcon = site.tree->FindNodeById(24)->image;

  site.web->ToggleMenuVisibility();
  EXPECT_EQ(site.Text(24, "W_NOTINMENU"), "True");
  EXPECT_NE(site.tree->FindNodeById(24)->image, shownIcon);
  EXPECT_EQ(site.Text(23, "W_CHANGED"), "True");  // the menu it stands in changes

  // The same call turns the state round again, so there is no separate call for showing a page.
  site.web->ToggleMenuVisibility();
  EXPECT_EQ(site.Text(24, "W_NOTINMENU"), "False");
  EXPECT_EQ(site.tree->FindNodeById(24)->image, shownIcon);
}

}  // namespace
}  // namespace vlm
