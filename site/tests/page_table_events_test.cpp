// The page table's events on the primary cursor of a bound project: ids and
// dates of new records, change marks, footers, sub-record lists, folders and
// page backups.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/core/text/dates/datetime.h"
#include "platform/dataset/busy_mark.h"
#include "site/tests/page_tree_site.h"

namespace vlm {
namespace {

using testing::PageTreeSite;

// Changes the current record through a real Edit and Post, so the table's events run as part of
// it.
void EditAndPost(Dataset& pages, const char* column, const std::string& value) {
  pages.Edit();
  pages.FieldByName(column).SetString(value);
  pages.Post();
}

TEST(PageTreeEvents, FooterPostMarksItsLanguageThroughTheLookupCursor) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  // A language whose name holds a quote must match itself only.
  site.settings->SITELANGUAGES = "English|O'Brien|";
  // FOOTERS runs parallel to SITELANGUAGES: 20 is the footer of English, 21 that of O'Brien.
  site.settings->FOOTERS = "20|21|";
  Dataset& pages = site.pages();
  // KeepChangedFlags lets the False written below survive the post. Without it the new records
  // would already be marked and the later checks would prove nothing.
  site.module.BatchInsert = true;
  site.module.KeepChangedFlags = true;
  // The second name would match every record if it were put into a filter expression without
  // escaping its quotes. The two records get ids 32 and 33.
  for (const char* language : {"O'Brien", "O'Brien' OR 'x'='x"}) {
    pages.Append();
    pages.FieldByName("W_LANGUAGE").SetString(language);
    pages.FieldByName("W_PAGETYPE").SetInteger(0);
    pages.FieldByName("W_CHANGED").SetBoolean(false);
    pages.Post();
  }
  site.module.KeepChangedFlags = false;

  // Posting footer 20 must mark the English pages, found through the clone. The primary cursor
  // stays on 20 and the clone is left unfiltered.
  site.Go(20);
  EditAndPost(pages, "W_NAME", "footer text");
  EXPECT_EQ(site.CurrentId(), 20);
  EXPECT_FALSE(site.module.tabWeb_clone.Filtered());
  for (int id : {1, 2, 3, 4, 6, 7, 12}) EXPECT_EQ(site.Text(id, "W_CHANGED"), "True") << id;  // "english" too
  EXPECT_EQ(site.Text(13, "W_CHANGED"), "False");                                             // Deutsch
  EXPECT_EQ(site.Text(32, "W_CHANGED"), "False");                                             // O'Brien
  EXPECT_EQ(site.Text(33, "W_CHANGED"), "False");

  site.settings->FOOTERS = "20|21|";
  pages.Append();
  pages.FieldByName("W_PAGETYPE").SetInteger(111);
  pages.Post();
  const int footer = site.CurrentId();
  // The new record becomes O'Brien's footer only once its id stands in second place, so the list
  // has to change before the post. Then 32 is marked and 33, with the longer name, is not.
  site.settings->FOOTERS = "20|" + std::to_string(footer) + "|";
  EditAndPost(pages, "W_NAME", "footer");
  EXPECT_EQ(site.Text(32, "W_CHANGED"), "True");
  EXPECT_EQ(site.Text(33, "W_CHANGED"), "False");
}

TEST(PageTreeEvents, SubRecordPostsListTheirMainPage) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  Dataset& pages = site.pages();
  site.module.BatchInsert = true;
  // Each case holds type, id and expected list. Neither 104 nor 119 is a record in the table, so
  // the main page is worked out from type and id alone: type 185 steps back 3 from 107, type 182
  // steps back 6 from 110. An empty string means that the type lists nothing.
  const std::vector<std::tuple<int, int, std::string>> cases{{185, 107, "104|"}, {186, 108, ""}, {182, 110, "104|"},
                                                             {139, 120, "119|"}, {117, 121, ""}, {0, 122, ""}};
  for (const auto& [type, id, listed] : cases) {
    // The list is shared and outlives a post, so it is emptied to show the effect of one record
    // only.
    ChangedSubPageIds().clear();
    pages.Append();
    // Replaces the id that Append has already handed out, since the main page depends on it.
    pages.FieldByName("W_ID").SetInteger(id);
    pages.FieldByName("W_PAGETYPE").SetInteger(type);
    pages.Post();
    EXPECT_EQ(ChangedSubPageIds(), listed) << type;
  }
}

TEST(PageTreeEvents, NewRecordTakesTheNextIdTodayAndSavesTheSettings) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  Dataset& pages = site.pages();
  pages.Append();
  // The id is assigned on Append, before anything is posted, while the settings file is checked
  // only after the post.
  EXPECT_EQ(site.CurrentId(), 32);  // WebID 31 is the highest id handed out
  EXPECT_EQ(pages.FieldByName("W_DATE").AsDateTime(), Today());
  pages.Post();
  EXPECT_NE(site.sandbox.ReadWebIni().find("WebID=32"), std::string::npos);

  // In a batch the counter rises in memory only: WebID is 33 while the file still says 32. Code
  // that inserts this way has to save the settings itself.
  site.module.BatchInsert = true;
  pages.Append();
  pages.Post();
  EXPECT_EQ(site.CurrentId(), 33);
  EXPECT_EQ(site.settings->WebID, 33);
  EXPECT_NE(site.sandbox.ReadWebIni().find("WebID=32"), std::string::npos);

  // Settings that lag behind the table never hand out a taken id.
  site.settings->WebID = 5;
  // With WebID at 5 the highest id in the table decides, so 33 is followed by 34. Cancel then
  // discards the record.
  pages.Append();
  EXPECT_EQ(site.CurrentId(), 34);
  pages.Cancel();
}

TEST(PageTreeEvents, PostingNormalisesTheFolderExceptForMenuSplitters) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  Dataset& pages = site.pages();
  // Each case holds type, folder written and folder stored. An empty folder or one beginning with
  // menu_default.gif, in any case, becomes documents, but type 145 keeps what was written.
  const std::vector<std::tuple<int, std::string, std::string>> cases{{0, "MENU_DEFAULT.GIF", "documents"},
                                                                     {0, "", "documents"},
                                                                     {0, "menu_default.gif?x", "documents"},
                                                                     {0, "shop", "shop"},
                                                                     {145, "", ""},
                                                                     {145, "MENU_DEFAULT.GIF", "MENU_DEFAULT.GIF"}};
  // Every case reuses record 12, so type and folder are both set anew on each pass.
  site.Go(12);
  for (const auto& [type, folder, stored] : cases) {
    pages.Edit();
    pages.FieldByName("W_PAGETYPE").SetInteger(type);
    pages.FieldByName("W_MENUIMAGE").SetString(folder);
    pages.Post();
    EXPECT_EQ(site.Text(12, "W_MENUIMAGE"), stored) << type << " " << folder;
  }
}

TEST(PageTreeEvents, PostsSetFlagsOnlyWhileAProjectIsBound) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  Dataset& pages = site.pages();
  site.Go(3);
  // Without a bound project a post leaves change mark and date alone, but it still requests a menu
  // refresh for a changed external link and still copies page content.
  SetAppState(kNoProjectBound);
  EditAndPost(pages, "W_EXTERNLINK", "https://example.org/");
  EXPECT_EQ(site.Text(3, "W_CHANGED"), "False");
  EXPECT_EQ(site.Text(3, "W_DATE"), "null");
  EXPECT_TRUE(site.settings->REFRESHMENUS);  // an external link changed
  site.Go(7);
  EditAndPost(pages, "W_NAME", "unbound edit");
  // Two posts came before this, so the single copy shows that the post of page 3 added none.
  ASSERT_EQ(site.backups.copies.size(), 1u);  // page copies are kept all the same
  EXPECT_EQ(site.backups.copies[0], std::make_pair(7, std::string("page seven content")));
  site.Go(3);

  SetAppState(kProjectBound);
  // Moving between records also reports to the window, so the log is emptied to see what Edit
  // alone causes.
  site.window.calls.clear();
  pages.Edit();
  EXPECT_EQ(site.window.calls, std::vector<std::string>{"caption #"});
  pages.FieldByName("W_SPECIALPAGEID").SetString("kept");
  pages.Post();
  EXPECT_EQ(site.Text(3, "W_CHANGED"), "True");
  EXPECT_EQ(site.Text(3, "W_SPECIALPAGEID"), "kept");

  // A submit detail page never keeps a file name of its own.
  pages.Edit();
  // The stored name kept from the previous post is cleared merely because the type changes to 117.
  pages.FieldByName("W_PAGETYPE").SetInteger(117);
  pages.Post();
  EXPECT_EQ(site.Text(3, "W_SPECIALPAGEID"), "");
}

TEST(PageTreeEvents, EveryPostOfARecordBacksUpThatRecordsOwnContent) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  site.tree->LoadFromTable();
  Dataset& pages = site.pages();
  site.Go(7);
  EditAndPost(pages, "W_NAME", "Our shop");

  // Renumbering posts record 7 while record 12 is current.
  site.Go(12);
  // The clone gives record 7 a wrong index so that RenumberPages has a reason to post it again.
  // Posting through the clone fires no event and so adds no backup.
  Dataset& lookup = site.module.tabWeb_clone;
  lookup.Locate("W_ID", Value(std::int64_t{7}));
  lookup.Edit();
  lookup.FieldByName("W_INDEX").SetInteger(99);
  lookup.Post();  // through the clone: no event, no backup
  // Record 7 is posted while 12 was the current page, so its backup must hold the content of 7,
  // and the cursor must come back to 12.
  site.tree->RenumberPages();
  EXPECT_EQ(site.CurrentId(), 12);
  EditAndPost(pages, "W_NAME", "News");

  int sevens = 0;
  for (const auto& [id, bytes] : site.backups.copies) {
    if (id == 7) {
      ++sevens;
      EXPECT_EQ(bytes, "page seven content");
    } else if (id == 12) {
      EXPECT_EQ(bytes, "page twelve content");
    }
  }
  // One copy comes from the edit at the start and one from the renumbering.
  EXPECT_EQ(sevens, 2);
}

TEST(PageTreeEvents, ShowPageFlagsMirrorsTheRecordInTheWindow) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  site.Go(3);
  // Go already reports flags on its own, so without this the exact comparison below would include
  // those calls.
  site.window.calls.clear();
  ShowPageFlags(site.pages());
  EXPECT_EQ(site.window.calls, (std::vector<std::string>{"flags hidden", "tree actions"}));
}

TEST(PageTreeEvents, MovingShowsThePageInTheWindowUnlessTheTableIsBusy) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  // Written before the move, because the footer's background is read from the color in the #footer
  // rule when record 20 is shown.
  site.sandbox.root.Write("app/data/Site/template/styles.css", "body{margin:0}\r\n#footer{color:#333}\r\n");
  // Looks for one call among many, since a move triggers several and their order does not matter
  // here.
  auto shown = [&](const std::string& call) {
    const auto& calls = site.window.calls;
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  };
  site.Go(20);
  EXPECT_TRUE(shown("footer"));
  EXPECT_TRUE(shown("help 901"));
  EXPECT_TRUE(shown("background color:#333"));
  site.window.calls.clear();
  site.Go(3);
  EXPECT_TRUE(shown("page"));
  EXPECT_TRUE(shown("flags hidden"));
  EXPECT_TRUE(shown("file "));

  site.window.calls.clear();
  // Two separate reasons for silence are tested: the move to 7 happens while the table is busy,
  // the move to 12 with no project bound. The busy mark is cleared in between so that the second
  // move depends on the application state alone.
  SetDataSetBusy(site.pages());
  site.Go(7);
  ClearDataSetBusy(site.pages());
  SetAppState(kNoProjectBound);
  site.Go(12);
  EXPECT_TRUE(site.window.calls.empty());
}

TEST(PageTreeSelection, SelectingNodesMovesThePrimaryCursor) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  site.tree->LoadFromTable();
  PageTreeNode* english = site.tree->FindLanguageNode("English");
  ASSERT_NE(english, nullptr);

  // A menu node has no record of its own, so selecting it moves the cursor to the first page below
  // it.
  site.view.Select(TWeb_Tree::FindChildNode(english, "Store"));
  EXPECT_EQ(site.CurrentId(), 7);  // a menu stands for its first page
  site.view.Select(site.tree->FindNodeById(4));
  EXPECT_EQ(site.CurrentId(), 4);
  EXPECT_EQ(site.tree->LanguageKey, "English");

  // From here the complete list is compared, so both the calls and their order count when a
  // language is selected.
  site.window.calls.clear();
  site.view.Select(site.tree->FindLanguageNode("Deutsch"));
  EXPECT_EQ(site.CurrentId(), 13);
  EXPECT_EQ(site.window.calls, (std::vector<std::string>{"mode 1", "browse 13.html", "language 2", "language tab"}));

  site.view.Select(site.view.Roots().front().get());
  EXPECT_EQ(site.Text(site.CurrentId(), "W_PAGETYPE"), "110");

  // With no project bound, selecting a node must not move the cursor, so the record chosen through
  // the root node is still current.
  SetAppState(kNoProjectBound);
  site.view.Select(site.tree->FindNodeById(6));
  EXPECT_EQ(site.Text(site.CurrentId(), "W_PAGETYPE"), "110");
}

}  // namespace
}  // namespace vlm
