// The project's bookmark list: the file operations, the anchors of a page
// document, and the list following posts and deletions of page records.
#include <gtest/gtest.h>

#include "document/core/vdoc.h"
#include "foundation/core/ports/port_slot.h"
#include "generation/core/bookmarks/bookmarks_file.h"
#include "generation/core/bookmarks/page_anchors.h"
#include "generation/core/bookmarks/page_bookmarks.h"
#include "generation/core/generation_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/open/open_result.h"
#include "site/testing/project_sandbox.h"

namespace vlm {
namespace {

using richdoc::Document;
using richdoc::TableItem;
using richdoc::TextItem;
using testing::ReadFileBytes;
using testing::TempFolder;

// The anchor name is stored as the item's checkpoint; an empty name gives the unnamed checkpoint
// that CollectAnchors() is expected to leave out.
richdoc::Item Anchored(const std::string& text, const std::string& anchor) {
  richdoc::Item item = TextItem(text);
  item.checkpoint = anchor;
  return item;
}

// "intro" twice and "cell2" in a table nested in a table's second cell, an
// unnamed checkpoint and the trailing checkpoint "end".
Document PageWithAnchors() {
  Document doc;
  doc.Append(Anchored("Intro", "intro"));
  richdoc::Item outer = TableItem(1, 2, doc.styles());
  outer.table->cell(0, 0).document->Append(Anchored("first", "cell1"));
  richdoc::Item inner = TableItem(1, 1, doc.styles());
  inner.table->cell(0, 0).document->Append(Anchored("deep", "cell2"));
  // The nested cell has a trailing checkpoint of its own, and its encoded blank must come out as
  // written, not decoded.
  inner.table->cell(0, 0).document->trailingCheckpoint = "deep%20end";
  // The inner table is moved into its cell, so it has to be filled before this line.
  outer.table->cell(0, 1).document->Append(std::move(inner));
  doc.Append(std::move(outer));
  doc.Append(Anchored("unnamed", ""));
  doc.Append(Anchored("again", "intro"));
  doc.trailingCheckpoint = "end";
  return doc;
}

// The walk goes into a table where it stands: cell1, then the inner table's cell2 and its trailing
// name, and only then the second intro. The duplicate is kept at this stage.
TEST(BookmarksTest, AnchorsInDocumentOrderThroughNestedTables) {
  EXPECT_EQ(CollectAnchors(PageWithAnchors()),
            (std::vector<std::string>{"intro", "cell1", "cell2", "deep%20end", "intro", "end"}));
  EXPECT_TRUE(CollectAnchors(Document()).empty());
}

TEST(BookmarksTest, FileOperationsKeepOnePairAndTheOrder) {
  const TempFolder project;
  // The file name is appended directly, so the folder path must end with a separator.
  EXPECT_EQ(BookmarksFileName(false, project.path()), project.path() + "bookmarks.txt");
  EXPECT_EQ(BookmarksFileName(true, project.path()), project.path() + "bookmarks_mobile.txt");
  EXPECT_EQ(ReadBookmarks(false, project.path()), "");

  EXPECT_TRUE(DeletePageBookmarks("7", false, project.path()));  // a missing file is created, empty
  EXPECT_TRUE(project.Exists("bookmarks.txt"));
  EXPECT_EQ(project.Read("bookmarks.txt"), "");

  // The second save of the same pair adds no line, and new pairs go to the end, so page 5 may have
  // lines on both sides of page 6.
  SaveBookmark("5", "intro", false, project.path());
  SaveBookmark("5", "intro", false, project.path());
  SaveBookmark("6", "top", false, project.path());
  SaveBookmark("5", "My%20mark", false, project.path());
  EXPECT_EQ(project.Read("bookmarks.txt"), "5|intro\r\n6|top\r\n5|My%20mark\r\n");
  EXPECT_EQ(CountPageBookmarks("5", false, project.path()), 2);
  // Page ids are compared whole: "55" does not match the lines of page "5".
  EXPECT_EQ(CountPageBookmarks("55", false, project.path()), 0);

  DeleteBookmark("5", "intro", false, project.path());
  // Deleting a pair that is not in the list leaves the other lines and their order alone.
  DeleteBookmark("5", "nothing", false, project.path());
  EXPECT_EQ(ReadBookmarks(false, project.path()), "6|top\r\n5|My%20mark\r\n");
  // The mobile list is a file of its own, and none of the calls so far may have created it.
  EXPECT_FALSE(project.Exists("bookmarks_mobile.txt"));

  SaveBookmark("9", "m", true, project.path());
  EXPECT_EQ(project.Read("bookmarks_mobile.txt"), "9|m\r\n");
}

TEST(BookmarksTest, LineWithoutBarMatchesOnlyAnEmptyAnchor) {
  const TempFolder project;
  // The line "5" counts as page 5 with an empty anchor. Deleting the anchor "a" therefore removes
  // only "5|a", and the bare line goes when the empty anchor is asked for.
  project.Write("bookmarks.txt", "5\r\n5|a\r\n");
  DeleteBookmark("5", "a", false, project.path());
  EXPECT_EQ(project.Read("bookmarks.txt"), "5\r\n");
  DeleteBookmark("5", "", false, project.path());
  EXPECT_EQ(project.Read("bookmarks.txt"), "");
}

// With the folder argument left out and no project open there is no file name, so saving reports
// failure and counting gives 0.
TEST(BookmarksTest, NoProjectFolderTouchesNothing) {
  EXPECT_EQ(BookmarksFileName(false), "");
  EXPECT_FALSE(SaveBookmark("5", "intro"));
  EXPECT_EQ(CountPageBookmarks("5"), 0);
}

class EditorWindow final : public MainWindowPort {
 public:
  bool EditorExists() const override { return true; }
};

// The fixture project opened as the program opens it, generation's services
// installed and a page editor reported by the main window.
class BookmarkSite {
 public:
  // The members below are initialized before this body runs, so the window and the services are
  // already installed when the project opens. The fixture files must be copied before that call.
  BookmarkSite() {
    for (const char* name : {"Web.xml", "web.ini", "bookmarks.txt"})
      box.root.Write("app/data/Site/" + std::string(name),
                     ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, std::string("bookmarks/") + name)));
    opened = OpenProject(box.Projects(), "Site", false, false);
  }
  // The body runs before the members are destroyed, so the project closes while both ports are
  // still installed.
  ~BookmarkSite() { CloseProject(); }

  Dataset& pages() { return dm().tabWeb; }
  // A failed ASSERT leaves only this helper, not the calling test, which then goes on with the
  // record unposted.
  void Post(int pageId, const std::string& content) {
    ASSERT_TRUE(pages().Locate("W_ID", Value(std::int64_t{pageId})));
    pages().Edit();
    pages().FieldByName("W_PAGE").SetString(content);
    pages().Post();
  }
  std::string List() const { return ReadFileBytes(box.Project() + "bookmarks.txt"); }

  testing::ProjectSandbox box;
  EditorWindow window;
  // Each scope is declared after the object it installs and is thus destroyed first, so a port
  // does not outlast its object.
  ScopedPort<MainWindowPort> windowScope{setMainWindowPort, window};
  GenerationPageServices services;
  ScopedPort<PageGenerationServices> servicesScope{setPageGenerationServices, services};
  int opened = 0;
};

TEST(BookmarksTest, PostingAndDeletingAPageKeepTheListInStep) {
  BookmarkSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  ASSERT_EQ(site.List(), "6|top\r\n5|old\r\n7|end\r\n6|map\r\n");

  // The post drops "5|old" and adds the page's anchors at the end. The anchor intro occurs twice
  // in the page but gives one line, and the lines of the other pages keep their order.
  site.Post(5, richdoc::SaveVdoc(PageWithAnchors()));
  EXPECT_EQ(site.List(), "6|top\r\n7|end\r\n6|map\r\n5|intro\r\n5|cell1\r\n5|cell2\r\n5|deep%20end\r\n5|end\r\n");

  site.Post(5, richdoc::SaveVdoc(Document()));  // anchors removed in the editor
  EXPECT_EQ(site.List(), "6|top\r\n7|end\r\n6|map\r\n");

  site.Post(5, richdoc::SaveVdoc(PageWithAnchors()));
  // Delete() acts on the current record, so page 5 is located again first.
  ASSERT_TRUE(site.pages().Locate("W_ID", Value(std::int64_t{5})));
  site.pages().Delete();
  EXPECT_EQ(site.List(), "6|top\r\n7|end\r\n6|map\r\n");
}

TEST(BookmarksTest, UnreadableContentLeavesThePageLinesAndSaysSoOnce) {
  BookmarkSite site;
  ASSERT_EQ(site.opened, kOpenOk);
  // Messages from opening the project are dropped, so the count below covers this post alone.
  site.box.messages.messages.clear();
  site.Post(5, "{\\rtf1 not a page document}");
  // Content that cannot be read is not taken for a page without anchors; otherwise "5|old" would
  // be gone.
  EXPECT_EQ(site.List(), "6|top\r\n5|old\r\n7|end\r\n6|map\r\n");
  ASSERT_EQ(site.box.messages.messages.size(), 1u);
  EXPECT_TRUE(site.box.messages.Contains("bookmarks of page 5"));
  EXPECT_EQ(site.pages().FieldByName("W_PAGE").AsString(), "{\\rtf1 not a page document}");  // the post went on
}

}  // namespace
}  // namespace vlm
