// The page view's navigation decisions: position reports, edit-button posts,
// links between the project's pages and addresses the view never follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/testing/temp_folder.h"
#include "shell/core/pageview/navigation_dispatch.h"

namespace vlm {
namespace {

// Sends browser addresses and posted form data to DispatchNavigation and checks the decision that
// comes back. The fixture writes a small project into a temporary folder, FakeSite answers file
// and page number lookups from it, and Go packs address, post data and frame flag into one
// request. No browser takes part: a test reads the allow flag, the action and the values that go
// with it. State is read anew at each Go, so a test changes it first and then asks.
class FakeSite final : public NavigationSite {
 public:
  explicit FakeSite(const testing::TempFolder& folder) : folder(folder) {}
  // Looks at the real disk, as ReadText does, so a test makes a script exist for the dispatcher by
  // writing it into the temporary folder.
  bool FileExists(const std::string& path) const override { return std::filesystem::exists(path); }
  std::string ReadText(const std::string& path) const override { return testing::ReadFileBytes(path); }
  // The key is folder name, slash, file name, and 0 means that no page has this file. A page
  // directly in the web folder is looked up under "--root--": web/about.html becomes
  // "--root--/about.html" and gives 7.
  int FindPageIdByFile(const std::string& fileName, const std::string& folderName) const override {
    auto found = pagesByFile.find(folderName + "/" + fileName);
    return found == pagesByFile.end() ? 0 : found->second;
  }
  // Only page 12 has a generated file here. The empty string for other ids is what makes the save
  // for page 99 fail below.
  std::string GeneratedPageFile(int pageId) const override {
    return pageId == 12 ? folder.path() + "p/web/documents/page12.html" : "";
  }
  // Held by reference, so the folder has to outlive the site.
  const testing::TempFolder& folder;
  std::map<std::string, int> pagesByFile{{"--root--/about.html", 7}, {"documents/news.html", 9}};
};

class NavigationDispatch : public ::testing::Test {
 protected:
  NavigationDispatch() {
    // Both pages exist on disk, so the refusal to save page 13's file under id 12 cannot come from
    // a missing file.
    folder.Write("p/web/documents/page12.html", "<html></html>");
    folder.Write("p/web/documents/page13.html", "<html></html>");
    state.projectOpen = state.projectBound = state.editorExists = true;
    // The project folder ends with a slash; Web() and the expected paths are joined on that basis.
    state.projectFolder = folder.path() + "p/";
  }
  std::string Web() const { return state.projectFolder + "web/"; }
  NavigationDecision Go(const std::string& url, const std::string& post = "", bool mainFrame = true) {
    return DispatchNavigation({url, post, mainFrame}, state, site);
  }

  // The order of these members matters: site takes a reference to folder, so folder is constructed
  // first and destroyed last.
  testing::TempFolder folder;
  FakeSite site{folder};
  NavigationState state;
};

TEST_F(NavigationDispatch, NothingIsFollowedWithoutAProject) {
  state.projectOpen = false;
  // With a project open the same address loads page 7, as OrdinaryLinks shows, so kNone here comes
  // from the closed project alone.
  NavigationDecision decision = Go("file://" + Web() + "about.html");
  EXPECT_FALSE(decision.allow);
  EXPECT_EQ(decision.action, NavigationAction::kNone);
}

TEST_F(NavigationDispatch, PositionReportPlacesTheEditor) {
  // The address only carries the numbers of the content box, so it is consumed and never followed,
  // even though it names the shown copy nf.html.
  NavigationDecision decision = Go("file://" + Web() + "nf.html?action=position&left=30&top=40&width=500&height=9&");
  EXPECT_FALSE(decision.allow);
  ASSERT_EQ(decision.action, NavigationAction::kPlaceEditor);
  EXPECT_EQ(decision.box.left, 30);
  EXPECT_EQ(decision.box.top, 40);
  EXPECT_EQ(decision.box.width, 500);

  // The same kind of report in browse mode must not bring up the editor.
  state.editingMode = kModeBrowse;
  EXPECT_EQ(Go("file://" + Web() + "nf.html?action=position&left=30&").action, NavigationAction::kNone);
}

TEST_F(NavigationDispatch, OrdinaryLinks) {
  struct Case {
    const char* name;
    std::string url;
    bool allow;
    NavigationAction action;
    int pageId;
  };
  const std::string web = "file://" + Web();
  // 12.html is neither on disk nor in the fake's map, so its page id 12 has to come from the
  // digits in the file name, while about.html and news.html go through the lookup. A link to a
  // page is refused to the browser because the program loads that page itself.
  const Case cases[] = {
      {"page by number", web + "documents/12.html", false, NavigationAction::kLoadPage, 12},
      {"page by file name", web + "about.html", false, NavigationAction::kLoadPage, 7},
      {"page in a folder", web + "documents/news.html", false, NavigationAction::kLoadPage, 9},
      {"pdf", web + "files/a.pdf", false, NavigationAction::kNone, 0},
      {"the shown copy itself", web + "nf.html", true, NavigationAction::kNone, 0},
      {"unknown file", web + "pictures/a.jpg", true, NavigationAction::kNone, 0},
      {"outside web site", "http://example.org/", false, NavigationAction::kNone, 0},
      {"script macro", web + "%FirstPageUrl%", false, NavigationAction::kShowMessage, 0},
  };
  for (const Case& c : cases) {
    NavigationDecision decision = Go(c.url);
    EXPECT_EQ(decision.allow, c.allow) << c.name;
    EXPECT_EQ(decision.action, c.action) << c.name;
    EXPECT_EQ(decision.pageId, c.pageId) << c.name;
    // The status text is set for refused addresses too, not only where something loads.
    EXPECT_EQ(decision.statusText, kLoadingPageStatus) << c.name;
  }
  NavigationDecision page = Go(web + "documents/12.html");
  EXPECT_EQ(page.folder, Web() + "documents/");
  EXPECT_EQ(page.fileName, "12.html");
  // A page link inside a frame is left to the frame.
  EXPECT_TRUE(Go(web + "documents/12.html", "", false).allow);
}

TEST_F(NavigationDispatch, OutsideAddressesOnlyInAdminModeAndUnderTheLocalServer) {
  // The local server address stands for the web folder: what follows it, about.html, is looked up
  // like a file in the root and gives page 7.
  state.localhostUrl = "http://localhost/site/";
  EXPECT_FALSE(Go("http://example.org/").allow);
  EXPECT_EQ(Go("http://example.org/").statusText, kLoadingPageStatus);
  NavigationDecision local = Go("http://localhost/site/about.html");
  EXPECT_EQ(local.action, NavigationAction::kLoadPage);
  EXPECT_EQ(local.pageId, 7);
  // Admin mode lifts the refusal that example.org met above in the default mode.
  state.editingMode = kModeAdmin;
  EXPECT_TRUE(Go("https://example.org/").allow);
}

TEST_F(NavigationDispatch, PhpPagesWithoutALocalServer) {
  // The page number is read from the script's own text: $page_id = "13" in list.php leads to
  // documents/13.php. That target is not written to disk, so the path is returned without it
  // having to exist.
  folder.Write("p/web/documents/list.php", "<?php $page_id = \"13\"; ?>");
  folder.Write("p/web/documents/plain.php", "<?php echo 1; ?>");
  NavigationDecision byId = Go("file://" + Web() + "documents/list.php");
  EXPECT_EQ(byId.action, NavigationAction::kNavigateTo);
  EXPECT_EQ(byId.path, Web() + "documents/13.php");
  // Without a page id in the text there is nowhere to go: the address is refused and no action
  // replaces it.
  EXPECT_EQ(Go("file://" + Web() + "documents/plain.php").action, NavigationAction::kNone);
  EXPECT_FALSE(Go("file://" + Web() + "documents/plain.php").allow);
  EXPECT_EQ(Go("file://" + Web() + "vlmmail_1.php").action, NavigationAction::kShowMessage);
  EXPECT_FALSE(Go("file://" + Web() + "login.php").allow);
  // The "_vlmedit.php" ending is exchanged for ".html", so page12_vlmedit.php leads back to the
  // generated page12.html.
  NavigationDecision editLink = Go("file://" + Web() + "documents/page12_vlmedit.php");
  EXPECT_EQ(editLink.action, NavigationAction::kNavigateTo);
  EXPECT_EQ(editLink.path, Web() + "documents/page12.html");
  // A link out of the web folder is not opened.
  EXPECT_EQ(Go("file://" + folder.path() + "page12_vlmedit.php").action, NavigationAction::kNone);
}

TEST_F(NavigationDispatch, SavePureAcceptsOnlyThePagesOwnGeneratedFile) {
  struct Case {
    const char* name;
    std::string path;
    std::string id;
    bool saved;
  };
  // Each refused case fails for a different reason. "Climbing out" starts with the correct web
  // folder, so comparing only the beginning of the path would let it through; page 99 has no
  // generated file to compare with.
  const Case cases[] = {
      {"own file", Web() + "documents/page12.html", "12", true},
      {"climbing out", Web() + "documents/../../x.html", "12", false},
      {"relative", "../../x.html", "12", false},
      {"another page's file", Web() + "documents/page13.html", "12", false},
      {"unknown page", Web() + "documents/page12.html", "99", false},
  };
  for (const Case& c : cases) {
    // The html field is percent-encoded because a bare & would end it: a%26b has to arrive as a&b,
    // and the dummy field behind it must not become part of the text.
    const std::string post =
        "action=save_pure&p_id=" + c.id + "&p_path=" + c.path + "&html=%3Cp%3Ea%26b%3C%2Fp%3E&dummy=1";
    NavigationDecision decision = Go("file://" + Web() + "edit_interface.php", post);
    EXPECT_FALSE(decision.allow) << c.name;
    // A refused save shows a message instead of passing silently.
    EXPECT_EQ(decision.action, c.saved ? NavigationAction::kSavePureHtml : NavigationAction::kShowMessage) << c.name;
    if (c.saved) {
      EXPECT_EQ(decision.html, "<p>a&b</p>");
      EXPECT_EQ(decision.pageId, 12);
    }
  }
}

TEST_F(NavigationDispatch, EditButtonsAndAreas) {
  const std::string script = "file://" + Web() + "edit_interface.php";
  NavigationDecision map = Go(script, "id=banner.map");
  EXPECT_EQ(map.action, NavigationAction::kEditImages);
  EXPECT_EQ(map.text, "banner.map");
  // %2F is an encoded slash, so this id means ../a.map. A name that leaves its folder is dropped
  // without an action, as is one that does not end in .map.
  EXPECT_EQ(Go(script, "id=..%2Fa.map").action, NavigationAction::kNone);
  EXPECT_EQ(Go(script, "id=banner.txt").action, NavigationAction::kNone);
  // The value tells the two texts apart: sitename2 sets the slogan flag, sitename1 leaves it off.
  EXPECT_TRUE(Go(script, "sitename=sitename2").slogan);
  EXPECT_EQ(Go(script, "sitename=sitename1").action, NavigationAction::kEditSiteName);
  EXPECT_FALSE(Go(script, "sitename=sitename1").slogan);
  // The field stands in the address here and the post data is empty, so both places have to be
  // searched.
  EXPECT_EQ(Go(script + "?pageheader=pageheader").action, NavigationAction::kEditPageHeader);
  NavigationDecision area = Go("file://" + Web() + "vlmarea.php", "areaname=left&width=200&height=100");
  EXPECT_EQ(area.action, NavigationAction::kAreaRequest);
  // The area request is handed on as the whole posted text, not split into fields.
  EXPECT_EQ(area.text, "areaname=left&width=200&height=100");
  EXPECT_EQ(Go("file://" + Web() + "nf.html?action=pageadvanced").action, NavigationAction::kOpenAdvancedSettings);
}

}  // namespace
}  // namespace vlm
