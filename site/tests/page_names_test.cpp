/*
 * Checks the file names, script names, link targets and folders worked out for page records, using
 * a small table built in memory. The fixture opens one cursor over the rows and clones a second
 * one sorted by W_INDEX, which the naming routines need when a name depends on another record.
 * Blog entries take their script from the blog before them in W_INDEX order, whereas parts of a
 * shop find their shop by id. Since a lookup moves a cursor, several tests also check that the
 * cursors return to their record and that no filter is left behind.
 */
#include <gtest/gtest.h>

#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/tests/page_rows.h"

namespace vlm {
namespace {

using testing::PageRow;
using namespace page_type;

// Records in W_INDEX order, as a site's table holds them.
std::vector<PageRow> SiteRows() {
  // Both row order and ids matter here. Entries 58 and 59 belong to blog 57 because they follow
  // it, but cart 64 finds shop 60 through its id, four lower. Cart 99 would need 95, so it gets no
  // script name even though shop 60 stands before it. The literal of page 3 is split because a hex
  // escape would otherwise swallow the letters b and e as further digits.
  return {
      PageRow(90, kIntro),
      PageRow(22, kFooter),
      PageRow(1, kNormal).File("My Page").Folder("documents"),
      PageRow(2, kNormal).File("My Page").Folder("documents").Protected(),
      PageRow(3, kNormal)
          .File("\xC3\x9C"
                "ber Uns.htm")
          .Folder("documents"),
      PageRow(4, kNormal).File("a.b.html").Folder("documents"),
      PageRow(5, kNormal).Folder("--root--"),
      PageRow(57, kBlog).Folder("documents").Menu("Blog"),
      PageRow(58, kBlogEntry).Menu("First"),
      PageRow(59, kBlogEntry).Menu("Second"),
      PageRow(70, kBlog).File("news").Folder("documents"),
      PageRow(71, kBlogEntry).Menu("Hello"),
      PageRow(72, kPodcast).Folder("documents"),
      PageRow(73, kBlogEntry).Menu("Episode"),
      PageRow(74, kPhotoblog).Folder("documents"),
      PageRow(75, kPhotoblogEntry).Menu("Sunset"),
      PageRow(60, kShop).File("store").Folder("shop"),
      PageRow(61, kShopError),
      PageRow(62, kShopReturn),
      PageRow(63, kShopCheckout),
      PageRow(64, kShopCart),
      PageRow(65, kShopDetail),
      PageRow(66, kShopCategories),
      PageRow(99, kShopCart),  // its shop (95) is missing
      PageRow(80, kCalendar).Folder(""),
  };
}

class PageNames : public ::testing::Test {
 protected:
  // The table must be open before it can be cloned. Only the clone gets the W_INDEX order, so
  // table_ and lookup_ can stand on different records.
  void SetUp() override {
    testing::OpenPageRows(table_, SiteRows());
    lookup_.CloneCursor(table_);
    lookup_.SetIndexFieldNames("W_INDEX");
  }
  // A failed ASSERT leaves only this helper, not the calling test, so the id in the message shows
  // which record was not found.
  void Goto(int id) { ASSERT_TRUE(table_.Locate("W_ID", Value(id))) << id; }

  Dataset table_;
  Dataset lookup_;
};

TEST_F(PageNames, FileScriptAndLinkNamesOfEveryKind) {
  // Pages 1 and 2 store the same name, and protection alone turns .html into .php. Blog 57 has no
  // stored name and becomes 57_blog.php, while blog 70 uses its own, news.php. An entry's script
  // name is a placeholder, but its link is the blog's script plus its menu name: 58 gives
  // 57_blog.php?First.
  const struct {
    int id;
    const char* page;
    const char* script;
    const char* link;
  } cases[] = {
      {1, "my_page.html", "my_page.html", "my_page.html"},
      {2, "my_page.php", "my_page.php", "my_page.php"},
      {3, "ber_uns.htm", "ber_uns.htm", "ber_uns.htm"},
      {4, "a.b", "a.b", "a.b"},
      {5, "5.html", "5.html", "5.html"},
      {57, "57.html", "57_blog.php", "57_blog.php"},
      {58, "58.html", "%permalinkurl%", "57_blog.php?First"},
      {59, "59.html", "%permalinkurl%", "57_blog.php?Second"},
      {70, "70.html", "news.php", "news.php"},
      {71, "71.html", "%permalinkurl%", "news.php?Hello"},
      {73, "73.html", "%permalinkurl%", "72_podcast.php?Episode"},
      {75, "75.html", "%permalinkurl%", "74_photoblog.php?Sunset"},
      {60, "60.html", "store.php", "store.php"},
      {64, "64.html", "store.php", "64.html"},
      {66, "66.html", "store.php?category=all", "66.html"},
      {61, "61.html", "store.php", "61.html"},
      {99, "99.html", "", "99.html"},
      {90, "i.html", "i.html", "i.html"},
      {22, "22.html", "22.html", "22.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Goto(c.id);
    EXPECT_EQ(GetPageFileName(table_, &lookup_, false), c.page);
    EXPECT_EQ(GetPageFileName(table_, &lookup_, true), c.script);
    EXPECT_EQ(GetPageLinkFileName(table_, &lookup_), c.link);
    // Checked after all three calls, because finding the blog or shop must happen on the lookup
    // cursor without moving this one.
    EXPECT_EQ(table_.FieldByName("W_ID").AsInteger(), c.id) << "the named record stays current";
    EXPECT_FALSE(lookup_.Filtered());
  }
}

TEST_F(PageNames, FoldersOfPagesAndScripts) {
  // Results end in a slash or are empty, so a file name can be appended directly. The empty folder
  // of calendar 80 falls back to documents/, while --root-- on page 5 gives no folder at all.
  const struct {
    int id;
    const char* folder;
    const char* scriptFolder;
  } cases[] = {
      {80, "documents/", "vlm_calendar/"}, {90, "", ""}, {5, "", ""}, {60, "shop/", "shop/"},
      {1, "documents/", "documents/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Goto(c.id);
    EXPECT_EQ(GetPageFolder(table_, false), c.folder);
    EXPECT_EQ(GetPageFolder(table_, true), c.folder);
    EXPECT_EQ(GetPageScriptFolder(table_, true), c.scriptFolder);
  }
}

// The i_ prefix goes on static pages only: the link to blog 57 still names its script, though the
// blog's own page file becomes i_57.html.
TEST_F(PageNames, MobileNamesKeepScriptPagesUnprefixed) {
  Goto(57);
  EXPECT_EQ(GetMobilePageLinkName(table_, &lookup_), "57_blog.php");
  EXPECT_EQ(GetMobilePageFileName(table_, &lookup_, false), "i_57.html");
  Goto(1);
  EXPECT_EQ(GetMobilePageLinkName(table_, &lookup_), "i_my_page.html");
}

// Naming entry 59 has to visit blog 57 on the lookup cursor, which must then return to record 3.
TEST_F(PageNames, EntryLinkLeavesTheLookupWhereItStood) {
  ASSERT_TRUE(lookup_.Locate("W_ID", Value(3)));
  Goto(59);
  EXPECT_EQ(GetPageLinkFileName(table_, &lookup_), "57_blog.php?Second");
  EXPECT_EQ(lookup_.FieldByName("W_ID").AsInteger(), 3);
}

// Here one cursor is both the record to name and the lookup. Visiting shop 60 for page 66, or blog
// 57 for entry 58, moves the very record being named, so its place must be restored.
TEST_F(PageNames, NamingTheLookupCursorItselfKeepsItsPlace) {
  ASSERT_TRUE(lookup_.Locate("W_ID", Value(66)));
  EXPECT_EQ(GetPageFileName(lookup_, &lookup_, true), "store.php?category=all");
  EXPECT_EQ(lookup_.FieldByName("W_ID").AsInteger(), 66);
  ASSERT_TRUE(lookup_.Locate("W_ID", Value(58)));
  EXPECT_EQ(GetPageLinkFileName(lookup_, &lookup_), "57_blog.php?First");
  EXPECT_EQ(lookup_.FieldByName("W_ID").AsInteger(), 58);
}

// The suffix's leading part counts only without a stored name: 60 yields store.php, 57 yields
// 57_blog.php. An unknown id or a null cursor gives an empty name instead of an error.
TEST_F(PageNames, BaseNameOfAnotherRecord) {
  EXPECT_EQ(GetPageBaseFileNameOf(60, "_lister.php", &lookup_), "store.php");
  EXPECT_EQ(GetPageBaseFileNameOf(57, "_blog.php", &lookup_), "57_blog.php");
  EXPECT_EQ(GetPageBaseFileNameOf(12345, "_blog.php", &lookup_), "");
  EXPECT_EQ(GetPageBaseFileNameOf(60, "_lister.php", nullptr), "");
}

}  // namespace
}  // namespace vlm
