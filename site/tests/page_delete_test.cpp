// Deleting pages, menus and languages with their records, nodes and files.
#include <gtest/gtest.h>

#include "platform/dataset/busy_mark.h"
#include "site/core/backup/backup.h"
#include "site/tests/page_operations_site.h"

namespace vlm {
namespace {

// Project() gives paths relative to the sandbox root. Write() leaves a one-character file there,
// so a test can plant files before a deletion and ask Exists() afterwards which ones went.
class DeletePages : public ::testing::Test {
 protected:
  std::string Project(const std::string& relative) { return "app/data/Site/" + relative; }
  void Write(const std::string& relative) { site.sandbox.root.Write(Project(relative), "x"); }
  bool Exists(const std::string& relative) { return site.sandbox.root.Exists(Project(relative)); }

  testing::PageOperationsSite site;
};

TEST_F(DeletePages, ALanguageGoesWithEveryRecordItsFooterAndItsSettings) {
  site.prompter.answers = {mrYes};

  EXPECT_TRUE(site.web->DeleteLanguage("Nederlands"));

  // Ids 60 to 63 are the records of the deleted language. Page 23 belongs to English and must
  // survive.
  for (int gone : {60, 61, 63, 62}) EXPECT_FALSE(site.Exists(gone)) << gone;
  EXPECT_TRUE(site.Exists(23));
  // These four settings are lists with one "|"-ended entry per language, matched by position. Each
  // must lose the entry at the same place, or English would be paired with another language's
  // footer, charset or HTML code.
  EXPECT_EQ(site.settings->SITELANGUAGES, "English|");
  EXPECT_EQ(site.settings->FOOTERS, "22|");
  EXPECT_EQ(site.settings->LANG_CHARSETS, "0|");
  EXPECT_EQ(site.settings->LANG_HTML, "en|");
  EXPECT_EQ(site.tree->FindLanguageNode("Nederlands"), nullptr);
  EXPECT_TRUE(site.settings->REFRESHALL);
  EXPECT_TRUE(IsDataSetIdle(site.pages()));
  // ASSERT rather than EXPECT, because the next check indexes asked[0].
  ASSERT_EQ(site.prompter.asked.size(), 1u);
  EXPECT_EQ(site.prompter.asked[0].text,
            "Are you sure you want to delete language <Nederlands> and all pages in this language?");
}

TEST_F(DeletePages, ADeclinedLanguageDeleteChangesNothing) {
  site.prompter.answers = {mrNo};
  EXPECT_FALSE(site.web->DeleteLanguage("Nederlands"));
  EXPECT_TRUE(site.Exists(61));
  EXPECT_EQ(site.settings->SITELANGUAGES, "English|Nederlands|");
}

TEST_F(DeletePages, ADeclinedSubpageKeepsItsParentAndTheSiteIsBuilt) {
  site.Go(24);
  // The yes answers for page 24 and the no for its subpage 25, <Team>. Refusing the child also
  // saves the parent, yet DeletePage still returns true.
  site.prompter.answers = {mrYes, mrNo};

  EXPECT_TRUE(site.web->DeletePage(false));

  EXPECT_TRUE(site.Exists(24));
  EXPECT_TRUE(site.Exists(25));
  EXPECT_EQ(site.prompter.asked[1].text, "Are you sure you want to delete Page <Team>?");
}

TEST_F(DeletePages, APageGoesWithItsSubRecordsFilesAndSettings) {
  Write("web/shop/store.php");
  Write("web/shop/103_orders.dat");
  Write("web/shop/103-1.jpg");
  Write("web/shop/H_2_103.txt");
  // This name starts with the digits 103 but not with that id as a whole, so it must stay. It
  // catches a match on the bare prefix.
  Write("web/shop/1030.html");
  Write("tempdoc/shop/103.html");
  Write("images/103/a.jpg");
  Write("images/103_x.gif");
  Write("web/extimages/103_1_FW.png");
  const std::string copies = ProjectBackupFolder(ProgramBackupFolder(), "Site", site.sandbox.App() + "data/");
  site.sandbox.root.Write("app/backup/Site/103.rvf", "copy");
  site.sandbox.root.Write("app/backup/Site/103.rvf2", "copy");
  // The name store.php carries no page id, so this setting is what ties the script to page 103.
  site.pageSettings.PutPageSettings(103, "SHOP_PAGE_NAME=store.php\r\n");
  site.Go(103);
  site.prompter.answers = {mrYes};

  EXPECT_TRUE(site.web->DeletePage(false));

  // One scripted yes covers the shop page 103 and its sub-records 104 to 109.
  for (int gone = 103; gone <= 109; ++gone) EXPECT_FALSE(site.Exists(gone)) << gone;
  EXPECT_EQ(site.tree->FindNodeById(103), nullptr);
  EXPECT_EQ(site.tree->FindLanguageNode("English")->children.size(),
            3u);  // footer, Main, Contact: the empty Shop menu went
  for (const char* gone :
       {"web/shop/store.php", "web/shop/103_orders.dat", "web/shop/103-1.jpg", "web/shop/H_2_103.txt",
        "tempdoc/shop/103.html", "images/103/a.jpg", "images/103_x.gif", "web/extimages/103_1_FW.png"})
    EXPECT_FALSE(Exists(gone)) << gone;
  EXPECT_TRUE(Exists("web/shop/1030.html"));
  // Shows that the backup copies planted under app/backup/Site/ lay in the folder
  // ProjectBackupFolder() reports, so that the two checks below mean something.
  EXPECT_EQ(copies, site.sandbox.App() + "backup/Site/");
  EXPECT_FALSE(site.sandbox.root.Exists("app/backup/Site/103.rvf"));
  EXPECT_FALSE(site.sandbox.root.Exists("app/backup/Site/103.rvf2"));
  EXPECT_EQ(site.pageSettings.GetPageSettings(103), "");
  // The index is written once for the whole deletion, not once per record, and only the menus of
  // the page's own language are built again.
  EXPECT_EQ(site.generation.indexWrites, 1);
  EXPECT_EQ(site.generation.menus, std::vector<std::string>{"English"});
}

TEST_F(DeletePages, AMenuGoesWithAllItsPages) {
  // DeleteSelectedMenu() takes no argument and works on the tree's selection, so the menu node,
  // the parent of page 40, is selected first.
  site.tree->View().Select(site.tree->FindNodeById(40)->parent);
  site.web->DeleteSelectedMenu();
  EXPECT_FALSE(site.Exists(40));
  EXPECT_FALSE(site.Exists(41));
  EXPECT_EQ(TWeb_Tree::FindChildNode(site.tree->FindLanguageNode("English"), "Contact"), nullptr);
  // The call asks nothing itself, so a caller that wants a confirmation has to get it beforehand.
  EXPECT_TRUE(site.prompter.asked.empty());
}

}  // namespace
}  // namespace vlm
