// Creating pages: the record, its tree node, its companions and a new
// language's footer and settings.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/codepage/codepage.h"
#include "site/core/pages/page_charset.h"
#include "site/tests/page_operations_site.h"

namespace vlm {
namespace {

class CreatePage : public ::testing::Test {
 protected:
  // Fills in only the usual fields; id, parent, level and template keep their defaults unless the
  // test sets them.
  static NewPageRequest Request(const char* language, const char* menu, const char* name, int pageType = 0) {
    NewPageRequest request;
    request.language = language;
    request.menu = menu;
    request.name = name;
    request.pageType = pageType;
    return request;
  }
  testing::PageOperationsSite site;
};

TEST_F(CreatePage, AShopWithAGivenIdGetsItsCompanionsOnTheNextIds) {
  NewPageRequest request = Request("English", "Main", "Market", 181);
  // The caller may choose the id. The companions then take the next six, 501 to 506, with types
  // falling from 187 to 182.
  request.pageId = 500;
  request.contentTemplate = "dummypaypal_IPN.r181";

  EXPECT_EQ(site.web->CreatePage(request), 500);

  const struct {
    int id, type;
    const char* name;
  } expected[] = {{500, 181, "Market"}, {501, 187, "error"},          {502, 186, "return"},    {503, 185, "checkout"},
                  {504, 184, "cart"},   {505, 183, "product detail"}, {506, 182, "categories"}};
  for (const auto& e : expected) {
    EXPECT_EQ(site.Text(e.id, "W_PAGETYPE"), std::to_string(e.type)) << e.id;
    EXPECT_EQ(site.Text(e.id, "W_MENUNAME"), e.name) << e.id;
    EXPECT_EQ(site.Text(e.id, "W_LANGUAGE"), "English") << e.id;
  }
  EXPECT_EQ(site.Text(501, "W_MENULEVEL"), "2");
  const PageTreeNode* shop = site.tree->FindNodeById(500);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->parent->text, "Main");
  // In the tree the companions hang below the shop in the order of their ids.
  EXPECT_EQ(testing::PageOperationsSite::Children(shop),
            "error:501\nreturn:502\ncheckout:503\ncart:504\nproduct detail:505\ncategories:506\n");
  // With no name given for the shop's file, the setting is built from the page id.
  EXPECT_EQ(site.pageSettings.ReadPageSetting(500, "SHOP_PAGE_NAME", ""), "500.html");
  // Seven records were added, but cursor and selection must end on the shop itself, not on its
  // last companion.
  EXPECT_EQ(site.CurrentId(), 500);
  EXPECT_EQ(site.tree->View().Selected(), shop);
  EXPECT_EQ(site.web->pageCount, 1);
  // The companion templates of the installation give their content and CSS.
  EXPECT_NE(site.Text(503, "W_PAGECSS"), "null");
}

TEST_F(CreatePage, APageInANewLanguageBringsItsFooterAndSettings) {
  NewPageRequest request = Request("Deutsch", "Start", "Willkommen");
  request.contentTemplate = "blank.r00";

  const int pageId = site.web->CreatePage(request);

  const PageTreeNode* language = site.tree->FindLanguageNode("Deutsch");
  ASSERT_NE(language, nullptr);
  // The footer comes first and the menu "Start" second; the checks below reach them by these
  // positions.
  ASSERT_EQ(language->children.size(), 2u);
  const PageTreeNode* footer = language->children[0].get();
  EXPECT_EQ(footer->text, "footer");
  EXPECT_EQ(site.Text(footer->tag, "W_PAGETYPE"), "111");
  EXPECT_EQ(site.Text(footer->tag, "W_INDEX"), "0");
  EXPECT_EQ(site.settings->SITELANGUAGES, "English|Nederlands|Deutsch|");
  // Languages and footers are parallel lists, so the new footer's id takes the third place, as
  // Deutsch does.
  EXPECT_EQ(site.settings->FOOTERS, "22|62|" + std::to_string(footer->tag) + "|");
  EXPECT_TRUE(site.settings->REFRESHALL);
  EXPECT_EQ(testing::PageOperationsSite::Children(language->children[1].get()),
            "Willkommen:" + std::to_string(pageId) + "\n");
  EXPECT_EQ(site.Text(pageId, "W_CATEGORY"), "Start");
}

TEST_F(CreatePage, ASubpageGoesUnderItsParentAndMarksTheFamilyChanged) {
  NewPageRequest request = Request("English", "Main", "History");
  // Level and parent go together: level 1 with parent 24 puts the page directly below page 24.
  request.menuLevel = 1;
  request.parentId = 24;

  const int pageId = site.web->CreatePage(request);

  EXPECT_EQ(site.tree->FindNodeById(pageId)->parent->tag, 24);
  EXPECT_EQ(site.Text(24, "W_CHANGED"), "True");
  EXPECT_EQ(site.generation.rendered.back(), pageId);
  // The tree's order is stored: the new subpage follows its siblings.
  EXPECT_GT(std::stoi(site.Text(pageId, "W_INDEX")), std::stoi(site.Text(25, "W_INDEX")));
}

TEST(DuplicatePage, AShopIsCopiedWithItsCompanionsSettingsAndTextStyles) {
  testing::PageOperationsSite site;
  // Settings and text styles are stored outside the page table under the page's id, so a copy of
  // the record alone would miss them.
  site.pageSettings.PutPageSettings(103, "SHOP_PAGE_NAME=store.php\r\n");
  site.sandbox.root.Write("app/data/Site/cfonts.ini", "[103]\r\nFontName=Arial\r\n");
  site.Go(103);
  site.tree->SelectPageById(103);
  site.names.answers = {{"Outlet"}};

  const int copy = site.web->DuplicatePage();

  // The shop is 103 and its companions are 104 to 109, so the copy has to get a higher id.
  ASSERT_GT(copy, 109);
  EXPECT_EQ(site.names.defaults, std::vector<std::string>{"Copy Of Store"});
  EXPECT_EQ(site.Text(copy, "W_MENUNAME"), "Outlet");
  // The copy starts without a file name of its own instead of sharing the original's.
  EXPECT_EQ(site.Text(copy, "W_SPECIALPAGEID"), "");
  // The companions are copied in the same order, so copy + 1 matches 104 and copy + 6 matches 109.
  for (int offset = 1; offset <= 6; ++offset)
    EXPECT_EQ(site.Text(copy + offset, "W_PAGETYPE"), site.Text(103 + offset, "W_PAGETYPE")) << offset;
  const PageTreeNode* node = site.tree->FindNodeById(copy);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->children.size(), 6u);
  EXPECT_EQ(node->parent->text, "Shop");
  EXPECT_EQ(site.pageSettings.GetPageSettings(copy), "SHOP_PAGE_NAME=store.php\r\n");
  // The style section is written again under the new id, with its contents unchanged.
  EXPECT_NE(site.sandbox.root.Read("app/data/Site/cfonts.ini").find("[" + std::to_string(copy) + "]\r\nFontName=Arial"),
            std::string::npos);
  EXPECT_EQ(site.CurrentId(), copy);
}

TEST(DuplicatePage, NoNameNoCopy) {
  testing::PageOperationsSite site;
  site.Go(24);
  const int before = site.pages().RecordCount();
  // No answer was scripted for the name prompt, so duplicating gives up with 0 before any record
  // is added.
  EXPECT_EQ(site.web->DuplicatePage(), 0);
  EXPECT_EQ(site.pages().RecordCount(), before);
}

TEST_F(CreatePage, AnEntryRequestAddsAnEntryBelowTheSelectedBlog) {
  const int blogId = site.web->CreatePage(Request("English", "Main", "News", 137));
  // Creating the blog renders pages too; clearing the list leaves only what the entry causes.
  site.generation.rendered.clear();

  // The request names no parent: the entry finds its blog through the selection, which creating
  // the blog has just left there.
  const int entryId = site.web->CreatePage(Request("English", "Main", "First post", 148));

  EXPECT_NE(entryId, blogId);
  EXPECT_EQ(site.Text(entryId, "W_PAGETYPE"), "148");
  EXPECT_EQ(site.Text(entryId, "W_MENULEVEL"), "2");
  EXPECT_EQ(site.tree->FindNodeById(entryId)->parent->tag, blogId);
  EXPECT_TRUE(site.generation.rendered.empty());  // entries are generated with their blog
}

// A visitor who may not read the blog may not read a new entry either; a
// public blog's entry is public.
TEST_F(CreatePage, AnEntryOfAProtectedBlogIsCreatedProtectedByItsLogin) {
  const int blogId = site.web->CreatePage(Request("English", "Main", "News", 137));
  const int publicEntry = site.web->CreatePage(Request("English", "Main", "Open post", 148));
  // Written as "not True" so that an empty field passes as well as a False one.
  EXPECT_NE(site.Text(publicEntry, "W_PROTECT"), "True");

  site.Go(blogId);
  site.pages().Edit();
  site.pages().FieldByName("W_PROTECT").SetBoolean(true);
  site.pages().FieldByName("ICON").SetInteger(15);
  site.pages().Post();
  // The entry goes below the selected blog, and the selection was last on the public entry.
  site.tree->SelectPageById(blogId);
  const int entryId = site.web->CreatePage(Request("English", "Main", "Members' post", 148));

  EXPECT_EQ(site.tree->FindNodeById(entryId)->parent->tag, blogId);
  // The entry made while the blog was still public must be protected by now as well, with the same
  // ICON value.
  for (const int id : {entryId, publicEntry}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(site.Text(id, "W_PROTECT"), "True");
    EXPECT_EQ(site.Text(id, "ICON"), "15");
  }
  // Even if older entries were changed on the way, the cursor ends on the new one.
  EXPECT_EQ(site.CurrentId(), entryId);
}

// A page added to an 8-bit language whose name is not ASCII, with the cursor
// on a page of another language whose code page cannot write that name.
struct EightBitLanguage {
  // The name labels the test case, the charset goes into LANG_CHARSETS, and the language is UTF-8
  // text as a user would type it.
  const char* name;
  int charset;
  const char* language;
};
// GoogleTest finds this function by the argument's type and prints the short name instead of the
// raw bytes.
void PrintTo(const EightBitLanguage& c, std::ostream* out) { *out << c.name; }

class CreatePageInEightBitLanguage : public ::testing::TestWithParam<EightBitLanguage> {
 protected:
  testing::PageOperationsSite site;
};

TEST_P(CreatePageInEightBitLanguage, TheRecordKeepsTheNameAsTheLanguagesPagesDo) {
  const EightBitLanguage& c = GetParam();
  TWebIni& settings = *site.settings;
  // Unicode is switched off and the charset set before the rename, because the new name is stored
  // in the language's own code page.
  settings.UNICODE2 = false;
  settings.LANG_CHARSETS = "204|" + std::to_string(c.charset) + "|";
  settings.RenameLanguage(2, codepage::Utf8ToUtf16(c.language));
  const std::string stored = settings.GetLanguageName(2);
  // Pages 60, 61 and 63 belong to the second language and still carry its old name, so they are
  // given the stored form.
  for (int id : {60, 61, 63}) {
    site.Go(id);
    site.pages().Edit();
    site.pages().FieldByName("W_LANGUAGE").SetString(stored);
    site.pages().Post();
  }
  // The tree was built from the old names and has to be loaded again before a page is added.
  site.tree->LoadFromTable();
  // Page 24 belongs to the first language, whose charset, 204, cannot hold the new name.
  site.Go(24);

  NewPageRequest request;
  request.language = c.language;
  request.menu = "Menu";
  request.name = "Page";
  const int pageId = site.web->CreatePage(request);

  // The request carried UTF-8, but the record must hold the same bytes as the language's other
  // pages.
  EXPECT_EQ(site.Text(pageId, "W_LANGUAGE"), stored);
  EXPECT_EQ(DecodePageText(stored, c.charset), c.language);
  // If the names had not matched, the page would have been taken for a new language and the count
  // would be 3.
  EXPECT_EQ(settings.GetLanguageCount(), 2);
}

// GoogleTest allows only letters, digits and underscores in these suffixes, so the plain name is
// used and not the language itself.
INSTANTIATE_TEST_SUITE_P(Charsets, CreatePageInEightBitLanguage,
                         ::testing::Values(EightBitLanguage{"Western", 0, "Français"},
                                           EightBitLanguage{"Greek", 161, "Ελληνικά"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlm
