// The page tree over the page table: loading with its repairs, the text dump,
// renumbering, restoring sub-records and the node queries.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "foundation/core/dataset/dataset_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "platform/dataset/busy_mark.h"
#include "platform/dataset/dataset_error.h"
#include "platform/testing/rename_watch.h"
#include "site/core/pages/page_types.h"
#include "site/tests/page_tree_site.h"

namespace vlm {
namespace {

using testing::PageTreeSite;

// Checks the page tree in two ways: against a real fixture table through PageTreeSite, and on a
// small tree built by hand without a table. The table tests load the tree, then compare records,
// changed flags, web.ini and a text dump with what the repairs should leave. Some of them alter
// the table's contents in memory before the load, with the table events unwired while the new
// contents are opened. The restore tests need a loaded tree, because RestoreSubPages adds child
// records beneath the nodes it finds there.
std::string Expected(const std::string& name) {
  return testing::ReadFileBytes(testing::FixturePath(VLM_FIXTURES_DIR, "tree-repair/" + name));
}

// The flags are taken before the load, and the result is read back from the saved file, so repairs
// that stayed in memory would not pass.
TEST(PageTreeLoad, RepairsTheTableAndKeepsEveryOtherChangedFlag) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  auto before = site.ChangedFlags();
  site.tree->LoadFromTable();
  ASSERT_TRUE(site.module.SavePageTable());

  Dataset saved;
  LoadDataSetFile(saved, site.sandbox.Project() + "Web.xml");
  std::map<int, std::pair<int, int>> rows;  // W_ID → type, W_INDEX
  for (saved.First(); !saved.Eof(); saved.Next())
    rows[saved.FieldByName("W_ID").AsInteger()] = {saved.FieldByName("W_PAGETYPE").AsInteger(),
                                                   saved.FieldByName("W_INDEX").AsInteger()};
  // Looked up with count, since rows[gone] would insert the very id that must be absent.
  for (int gone : {30, 31, 5}) EXPECT_FALSE(rows.count(gone)) << gone;

  int intros = 0, introId = 0;
  for (const auto& [id, row] : rows)
    if (row.first == 110) {
      // The intro page is found by type 110, as its id is handed out during the load. Exactly one
      // may exist, with index -1.
      ++intros;
      introId = id;
      EXPECT_EQ(row.second, -1);
    }
  ASSERT_EQ(intros, 1);
  const std::string ini = site.sandbox.ReadWebIni();
  // The searched text is 10 characters long, so line lands on the first character of the value.
  // Its leading line break keeps a longer key that ends in FOOTERS from matching, and needs
  // another line above the key.
  const std::size_t line = ini.find("\r\nFOOTERS=") + 10;
  const std::string footers = ini.substr(line, ini.find("\r\n", line) - line);
  // Fields count from 1, one for each language in order: in "20|33|" field 2 is "33". An empty
  // field makes stoi throw, which fails the test.
  const int deutschFooter = std::stoi(GetField(footers, 2));
  ASSERT_TRUE(rows.count(deutschFooter));
  EXPECT_EQ(rows[deutschFooter], std::make_pair(111, 0));
  EXPECT_EQ(footers, "20|" + std::to_string(deutschFooter) + "|");

  // Read from the open table rather than the saved file, like the flags taken before the load.
  auto after = site.ChangedFlags();
  EXPECT_EQ(after[introId], "True");
  // Records removed by the repairs have no flag to compare and are skipped.
  for (const auto& [id, flag] : before)
    if (after.count(id)) {
      EXPECT_EQ(after[id], flag) << "W_ID " << id;
    }
  // New ids come after the highest one handed out.
  EXPECT_GT(introId, 31);
  // Record 31 is itself removed by the load, so this also shows that its id is not handed out
  // again.
  EXPECT_GT(deutschFooter, 31);
}

// A table the readers would refuse can still reach the tree in memory: the
// load fails with an error the binder reports, and the table is usable again
// afterwards (shown, not busy), never a program that ends in a destructor.
TEST(PageTreeLoad, ATableItCannotReadFailsCleanly) {
  // Each case damages a copy of the contents, which then replaces the open table.
  const struct {
    const char* name;
    std::function<void(TableContents&)> damage;
  } cases[] = {
      {"no W_MENUNAME",
       [](TableContents& t) {
         // Renaming keeps the number of columns equal to the values in a row, so the missing name
         // is the sole fault in this case.
         for (std::size_t c = 0; c < t.fields.size(); ++c)
           if (SameTextAscii(t.fields[c].name, "W_MENUNAME")) t.fields[c].name = "W_OTHER";
       }},
      {"W_ID beyond 32 bits",
       [](TableContents& t) {
         // Rows are held through shared pointers, so a copy is changed and swapped in; writing
         // through the old pointer could alter a row that another holder still reads. The new id
         // is 2147483648, one more than a signed 32-bit integer can hold. W_ID is taken to be
         // column 0.
         auto row = std::make_shared<std::vector<Value>>(*t.rows.back());
         (*row)[0] = Value(std::int64_t{1} << 31);
         t.rows.back() = std::move(row);
       }},
  };
  for (const auto& c : cases) {
    PageTreeSite site(VLM_FIXTURES_DIR);
    TableContents contents = site.pages().Contents();
    c.damage(contents);
    // The events stay off while the contents are replaced and are back before the load, which
    // therefore runs under its usual conditions.
    UnwirePageTableEvents(site.module);
    site.pages().Open(std::move(contents));
    WirePageTableEvents(site.module);
    EXPECT_THROW(site.tree->LoadFromTable(), DatasetError) << c.name;
    EXPECT_FALSE(site.pages().ControlsDisabled()) << c.name;
    EXPECT_TRUE(IsDataSetIdle(site.pages())) << c.name;
  }
}

// A page node's images follow its record's flags: hidden, protected (a shop
// protected only at checkout counts as not), archived; null reads as not set,
// and a table without W_ARCHIVE loads with nothing archived.
TEST(PageTreeLoad, EachPageNodeShowsItsRecordsFlags) {
  // A value put into one column of one record before the load.
  struct Flag {
    int id;
    const char* column;
    Value value;
  };
  // What a node should look like afterwards. The first four values pick the expected icon; inMenu
  // is the opposite of the stored W_NOTINMENU, so a null there reads as true.
  struct Shown {
    int id, pageType;
    bool inMenu, isProtected, archived;
  };
  const struct {
    const char* name;
    std::vector<Flag> flags;
    bool onlyAtCheckout;
    std::vector<Shown> shown;
  } cases[] = {
      {"as stored", {}, false, {{1, 0, true, false, false}, {3, 0, false, false, false}, {6, 0, true, true, false}}},
      {"archived",
       {{1, "W_ARCHIVE", Value(true)}, {2, "W_ARCHIVE", Value(false)}},
       false,
       {{1, 0, true, false, true}, {2, 0, true, false, false}, {4, 0, true, false, false}}},
      {"protected shop", {{7, "W_PROTECT", Value(true)}}, false, {{7, 181, true, true, false}}},
      {"shop protected at checkout", {{7, "W_PROTECT", Value(true)}}, true, {{7, 181, true, false, false}}},
      {"hidden and protected", {{3, "W_PROTECT", Value(true)}}, false, {{3, 0, false, true, false}}},
      {"nulls",
       {{3, "W_NOTINMENU", Value()}, {6, "W_PROTECT", Value()}},
       false,
       {{3, 0, true, false, false}, {6, 0, true, false, false}}},
  };
  // A new site for each case, so flags and page settings from one case do not reach the next.
  for (const auto& c : cases) {
    PageTreeSite site(VLM_FIXTURES_DIR);
    TableContents contents = site.pages().Contents();
    for (const Flag& flag : c.flags) {
      // Column names are compared without regard to ASCII case.
      auto named = [&](const FieldDef& def) { return SameTextAscii(def.name, flag.column); };
      auto at = std::find_if(contents.fields.begin(), contents.fields.end(), named);
      if (at == contents.fields.end()) {
        // A column the fixture lacks is added at the end, and each row gets one null to match.
        // Without that the index used below would run past the end of the row.
        contents.fields.emplace_back(flag.column, FieldType::Boolean);
        for (RowValues& row : contents.rows) {
          auto wider = std::make_shared<std::vector<Value>>(*row);
          wider->emplace_back();
          row = std::move(wider);
        }
        // Adding the field may have moved the vector's storage, which makes the old iterator
        // invalid.
        at = contents.fields.end() - 1;
      }
      // A position rather than an iterator, because the same number also indexes the values of a
      // row.
      const auto column = static_cast<std::size_t>(at - contents.fields.begin());
      for (RowValues& row : contents.rows)
        if ((*row)[0] == Value(std::int64_t{flag.id})) {
          // Copied before the change, as the row may be shared with the table that is still open.
          auto changed = std::make_shared<std::vector<Value>>(*row);
          (*changed)[column] = flag.value;
          row = std::move(changed);
        }
    }
    contents.stored = nullptr;
    UnwirePageTableEvents(site.module);
    site.pages().Open(std::move(contents));
    WirePageTableEvents(site.module);
    // Stored before the load, which decides there whether the shop's protection counts. With it,
    // page 7 has W_PROTECT set and yet shows the unprotected icon.
    if (c.onlyAtCheckout) site.pageSettings.PutPageSettings(7, "PROTECT_ONLY_CHECKOUT=true\r\n");
    site.tree->LoadFromTable();
    for (const Shown& page : c.shown) {
      const PageTreeNode* node = site.tree->FindNodeById(page.id);
      ASSERT_NE(node, nullptr) << c.name << " " << page.id;
      const int image = GetPageTypeIcon(page.pageType, page.inMenu, page.isProtected);
      EXPECT_EQ(node->image, image) << c.name << " " << page.id;
      // Archiving affects the selected image alone: page 1 archived keeps its ordinary icon until
      // it is selected.
      EXPECT_EQ(node->selectedImage, page.archived ? tree_image::kArchivedSelected : image) << c.name << " " << page.id;
    }
  }
}

// The settings list 40 languages but the fixture has a footer for the first, so the load makes 39
// and must still write web.ini once.
TEST(PageTreeLoad, FootersForManyLanguagesAreSavedOnce) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  std::string languages = "English|Deutsch|";
  // Continues after the two names above, which gives 40 languages in all.
  for (int i = 3; i <= 40; ++i) languages += "Language" + std::to_string(i) + "|";
  site.settings->SITELANGUAGES = languages;
  // Starts after the site is built, so the writes made by its constructor are not counted.
  testing::RenameWatch saves(site.sandbox.Project());
  site.tree->LoadFromTable();
  EXPECT_EQ(saves.Count("web.ini"), 1);

  // Language 1 kept its footer; every other got a new one, each listed once.
  const std::string footers = site.settings->FOOTERS;
  EXPECT_EQ(GetField(footers, 1), "20");
  std::set<std::string> ids;
  for (int i = 1; i <= 40; ++i) {
    const std::string id = GetField(footers, i);
    // A language left without a footer has an empty field, and stoi then throws.
    EXPECT_EQ(site.Text(std::stoi(id), "W_PAGETYPE"), "111") << i;
    ids.insert(id);
  }
  // The set drops repeats, so 40 entries mean that no two languages share a footer.
  EXPECT_EQ(ids.size(), 40u);
  EXPECT_EQ(site.view.Roots().size(), 41u);  // the intro page and one node a language
}

TEST(PageTreeLoad, DumpShowsLevelsMenusAndLanguagesAndRenumberingFollowsIt) {
  PageTreeSite site(VLM_FIXTURES_DIR, true);
  // Put on a page before the load, to show that the load returns the cursor to it and selects its
  // node.
  site.Go(12);
  site.tree->LoadFromTable();
  // The intro and the Deutsch footer get the next ids: 32 and 33.
  EXPECT_EQ(site.view.Dump(), Expected("expected-tree.txt"));
  EXPECT_NE(site.Text(32, "W_PAGE").find("Welcome to the intro"), std::string::npos);
  EXPECT_EQ(site.CurrentId(), 12);
  ASSERT_NE(site.view.Selected(), nullptr);
  EXPECT_EQ(site.view.Selected()->tag, 12);

  // Writes each page's position in the tree to W_INDEX, which means visiting other records; the
  // cursor has to come back to 12.
  site.tree->RenumberPages();
  EXPECT_EQ(site.CurrentId(), 12);
  int last = 0;
  for (PageTreeNode* node : site.view.Nodes()) {
    // Pages start at level 2, below a language and a menu. Roots, menus and footers above that are
    // not checked.
    if (node->Level() < 2) continue;
    const int index = std::stoi(site.Text(node->tag, "W_INDEX"));
    EXPECT_EQ(index, site.view.AbsoluteIndex(node)) << node->text;
    // Nodes come in display order, so the indexes must rise strictly; an equal or smaller one
    // means two pages would swap or tie on the next load.
    EXPECT_GT(index, last) << node->text;
    last = index;
  }
}

// Both steps can write to records without the user having edited them, so W_CHANGED has to stay as
// it was after the first load.
TEST(PageTreeLoad, RenumberingAndReloadingFlipNoChangedFlag) {
  PageTreeSite site(VLM_FIXTURES_DIR);
  site.tree->LoadFromTable();
  const auto loaded = site.ChangedFlags();
  site.tree->RenumberPages();
  site.tree->LoadFromTable();
  // Whole maps are compared, so a record added or removed by the second load fails here too.
  EXPECT_EQ(site.ChangedFlags(), loaded);
  // Must be off again afterwards, or the setting would carry over into later edits.
  EXPECT_FALSE(site.module.KeepChangedFlags);
}

// A shop must end up with its six child pages whether or not template files exist; the templates
// decide the content, not the number of records.
TEST(PageTreeRestore, ShopGetsSixSubRecordsFromTheTemplates) {
  for (const bool withTemplates : {true, false}) {
    SCOPED_TRACE(withTemplates ? "with templates" : "without templates");
    PageTreeSite site(VLM_FIXTURES_DIR, withTemplates);
    site.tree->LoadFromTable();
    site.tree->RestoreSubPages();

    PageTreeNode* shop = site.tree->FindNodeById(7);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->children.size(), 6u);
    // In the order the children appear, from type 187 down to 182. The ids rise along that order,
    // so first is the error page, first + 2 the checkout and first + 5 the categories.
    const std::vector<std::pair<int, std::string>> expected{{187, "error"},          {186, "return"},
                                                            {185, "checkout"},       {184, "cart"},
                                                            {183, "product detail"}, {182, "categories"}};
    const int first = shop->children[0]->tag;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const int id = shop->children[i]->tag;
      EXPECT_EQ(id, first + static_cast<int>(i));
      EXPECT_EQ(shop->children[i]->text, expected[i].second);
      EXPECT_EQ(site.Text(id, "W_PAGETYPE"), std::to_string(expected[i].first));
      EXPECT_EQ(site.Text(id, "W_MENUNAME"), expected[i].second);
      // Category, language and menu image are the same for all six children, whatever their type.
      EXPECT_EQ(site.Text(id, "W_CATEGORY"), "Store");
      EXPECT_EQ(site.Text(id, "W_LANGUAGE"), "English");
      EXPECT_EQ(site.Text(id, "W_MENUIMAGE"), "shop");
      EXPECT_EQ(site.Text(id, "W_MENULEVEL"), "2");
      EXPECT_EQ(site.Text(id, "W_INDEX"), std::to_string(site.view.AbsoluteIndex(shop->children[i].get())));
    }
    if (withTemplates) {
      EXPECT_NE(site.Text(first, "W_PAGE").find("English error page"), std::string::npos);
      EXPECT_NE(site.Text(first + 5, "W_PAGE").find("Categories page"), std::string::npos);
      EXPECT_EQ(site.Text(first + 2, "W_PAGESCRIPTS"), "<script>var checkout = 1;</script>\r\n");
      EXPECT_EQ(site.Text(first + 2, "W_PAGECSS"), "<css>.checkout{color:red}</css>\r\n");
      // The template's settings are filed under the new record's id, not in a column of the table.
      EXPECT_EQ(site.pageSettings.ReadPageSetting(first + 2, "CHECKOUT_MODE", ""), "paypal");
    } else {
      // Without templates the records are still made, with a null page rather than an empty text.
      for (int id = first; id < first + 6; ++id) EXPECT_EQ(site.Text(id, "W_PAGE"), "null");
    }
    // A second pass finds the children and creates nothing.
    const int count = site.pages().RecordCount();
    site.tree->RestoreSubPages();
    EXPECT_EQ(site.pages().RecordCount(), count);
  }
}

// A template that cannot be read must not stop the restore: the type 117 child is still created,
// its page stays null, and the user gets a message naming the file.
TEST(PageTreeRestore, RequestPageWithAnUnreadableTemplateGetsAnEmptySubmitPage) {
  PageTreeSite site(VLM_FIXTURES_DIR, true);
  Dataset& pages = site.pages();
  site.module.BatchInsert = true;
  pages.Append();
  pages.FieldByName("W_PAGETYPE").SetInteger(18);
  pages.FieldByName("W_INDEX").SetInteger(20);
  pages.FieldByName("W_LANGUAGE").SetString("English");
  pages.FieldByName("W_CATEGORY").SetString("Forms");
  pages.FieldByName("W_MENUNAME").SetString("Ask us");
  pages.Post();
  // The test sets no W_ID, so it is read from the posted record, where the cursor still stands.
  const int requestId = site.CurrentId();
  site.tree->LoadFromTable();
  site.tree->RestoreSubPages();

  PageTreeNode* request = site.tree->FindNodeById(requestId);
  ASSERT_NE(request, nullptr);
  ASSERT_EQ(request->children.size(), 1u);
  const int submit = request->children[0]->tag;
  EXPECT_EQ(site.Text(submit, "W_PAGETYPE"), "117");
  EXPECT_EQ(site.Text(submit, "W_MENUNAME"), "submit");
  EXPECT_EQ(site.Text(submit, "W_PAGE"), "null");
  // Asserted before the first message is read, as indexing an empty vector is undefined.
  ASSERT_EQ(site.sandbox.messages.messages.size(), 1u);
  EXPECT_NE(site.sandbox.messages.messages[0].text.find("dummy.r117"), std::string::npos);
}

// Nodes built by hand: the queries read the tree only.
class PageTreeQueries : public ::testing::Test {
 protected:
  // The order of the calls matters, since the index queries count nodes from the top: the intro
  // page is 0 and English follows it. Blog has two entries for the detail lists, and Store has a
  // single page so that deleting it empties the menu.
  void SetUp() override {
    tree.AddIntroNode(32, true);
    english = tree.AddLanguageNode("English");
    tree.AddFooterNode(20, english);
    main = tree.AddChildNode(english, "Main", tree_image::kMenu);
    home = tree.AddPageNode(main, "Home", {.pageId = 1});
    team = tree.AddPageNode(home, "Team", {.pageId = 4});
    blog = tree.AddPageNode(main, "Blog", {.pageType = 138, .pageId = 40});
    // Made as a plain child node, so the record id has to be put in its tag by hand.
    for (int id : {41, 42}) tree.AddChildNode(blog, "Entry " + std::to_string(id), tree_image::kEntry)->tag = id;
    store = tree.AddChildNode(english, "Store", tree_image::kMenu);
    shop = tree.AddPageNode(store, "Shop", {.pageType = 181, .pageId = 7, .archived = true});
  }
  PageTree view;
  // Refers to view, which is declared above it and so outlives it.
  TWeb_Tree tree{view, false};
  // Owned by view. A pointer is dead once its node is deleted, so tests look such nodes up again
  // by name or id.
  PageTreeNode *english, *main, *home, *team, *blog, *store, *shop;
};

TEST_F(PageTreeQueries, FindListAndPathQueries) {
  // Languages match in any case, whereas FindChildNode below does not find "Main" under "main".
  EXPECT_EQ(tree.FindLanguageNode("ENGLISH"), english);
  EXPECT_EQ(tree.FindNodeById(4), team);
  EXPECT_EQ(tree.FindNodeByIndex(0)->tag, 32);
  EXPECT_EQ(TWeb_Tree::FindChildNode(english, "main"), nullptr);
  // A name that is not found gives back the parent instead of null.
  EXPECT_EQ(TWeb_Tree::FindChildOrSelf(english, "Nope"), english);
  EXPECT_EQ(TWeb_Tree::GetFirstChildIdOf(english, "Store"), 7);
  // The footer exists but has no children, which gives -1.
  EXPECT_EQ(TWeb_Tree::GetFirstChildIdOf(english, "footer"), -1);
  // The path starts at the menu; the language above it is left out.
  EXPECT_EQ(tree.GetNodePath(4, "/"), "Main/Home/Team");
  EXPECT_EQ(tree.ListLanguages(), "English\r\n");
  // The ids come first and the names after them: Main and Store are menus without a record, hence
  // -1 twice. The footer, also a child of English, appears in neither part.
  EXPECT_EQ(tree.ListChildPages(view.AbsoluteIndex(english)), "-1|-1|Main\r\nStore\r\n");
  // Null stands for the top of the tree, so the roots are listed.
  EXPECT_EQ(tree.ListChildNames(nullptr), "Intro Page\r\nEnglish\r\n");
  EXPECT_EQ(shop->selectedImage, tree_image::kArchivedSelected);

  // A page directly under a menu is level 0 and its subpage 1. A blog entry counts as 2 although
  // it is no deeper in the tree than Team. Languages, menus and null give -1.
  const std::vector<std::pair<PageTreeNode*, int>> menuLevels{
      {english, -1}, {main, -1}, {home, 0}, {team, 1}, {blog->FirstChild(), 2}, {nullptr, -1}};
  for (const auto& [node, level] : menuLevels) EXPECT_EQ(TWeb_Tree::GetNodeMenuLevel(node), level);
  EXPECT_EQ(TWeb_Tree::GetLanguageNameOf(team), "English");
  EXPECT_EQ(TWeb_Tree::GetMenuNameOf(team), "Main");
  EXPECT_EQ(TWeb_Tree::GetMenuNameOf(english), "");
}

// The list has an empty first line, the entries, a line for the way back and, for a photoblog,
// "--gallery--". Asked for blog 40, the way back is blank; asked for entry 41, it is "--root--"
// and the entry itself is left out.
TEST_F(PageTreeQueries, DetailPagesOfABlogAndOfOneEntry) {
  // Blog 40 is a photoblog.
  EXPECT_EQ(tree.ListDetailPages(40), "\r\nEntry 41\r\nEntry 42\r\n\r\n--gallery--");
  EXPECT_EQ(tree.ListDetailPages(41), "\r\nEntry 42\r\n--root--\r\n--gallery--");
  // Changing the icon is enough to drop the gallery line, so the query tells the kind of blog from
  // the node's image.
  tree.SetPageIcon(40, GetPageTypeIcon(137, true, false), false);
  EXPECT_EQ(tree.ListDetailPages(42), "\r\nEntry 41\r\n--root--");
  // Home is not part of a blog and gets just the empty first line.
  EXPECT_EQ(tree.ListDetailPages(1), "\r\n");
}

TEST_F(PageTreeQueries, SelectionQueriesAndDeletingTheLastPageOfAMenu) {
  tree.SelectPageById(40);
  // Blog entries count as children but not as subpages, so the two queries differ here and agree
  // on Home.
  EXPECT_TRUE(tree.SelectedHasChildren());
  EXPECT_FALSE(tree.SelectedHasSubpages());
  tree.SelectFirstPage();
  // The intro page and the footer come earlier in the tree but are passed over.
  EXPECT_EQ(view.Selected(), home);
  EXPECT_TRUE(tree.SelectedHasSubpages());

  // Shop is the last page of Store, so the menu node goes with it. The pointers shop and store
  // must not be used after this.
  tree.DeleteNodeById(7);
  EXPECT_EQ(TWeb_Tree::FindChildNode(english, "Store"), nullptr);
  EXPECT_EQ(tree.FindNodeById(7), nullptr);
}

TEST_F(PageTreeQueries, CopyFromSelectsTheMatchingNode) {
  // A language or a footer, which is English's first child, is not selected in the copy; the first
  // menu is chosen instead. Menus and pages select their own counterpart.
  const std::vector<std::pair<PageTreeNode*, std::string>> cases{
      {english, "Main"}, {english->FirstChild(), "Main"}, {team, "Team"}, {store, "Store"}};
  for (const auto& [selected, expected] : cases) {
    view.Select(selected);
    // Each case copies into an empty tree, so the selection cannot be left over from the previous
    // one.
    PageTree copyView;
    TWeb_Tree copy(copyView, false);
    copy.CopyFrom(view);
    EXPECT_EQ(copyView.Dump(), view.Dump());
    ASSERT_NE(copyView.Selected(), nullptr);
    EXPECT_EQ(copyView.Selected()->text, expected);
    EXPECT_TRUE(copyView.Selected()->expanded);
  }
}

}  // namespace
}  // namespace vlm
