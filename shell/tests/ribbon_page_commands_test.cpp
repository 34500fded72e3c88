// The Page Settings page and page tree commands on the sample project: the
// fields each writes, what the Archive command hides, the boxes a page type
// enables, and the record the tree's pop-up acts on.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/testing/fakes.h"
#include "platform/dataset/busy_mark.h"
#include "shell/core/ribbon/page_commands.h"
#include "shell/core/ribbon/page_file_box.h"
#include "shell/core/ribbon/page_settings_rules.h"
#include "shell/tests/ribbon_project.h"
#include "site/core/tree/web_tree.h"

namespace vlm {
namespace {

using PageSettingsCommands = testing::RibbonProjectTest;

// The two list indexes are packed into one number, (frequency + 1) * 10 + (priority + 1). Indexes
// 3 and 4 give 40 + 5 = 45, and 0 and 0 give 11. The last priority carries into the tens: 6 and 9
// give 70 + 10 = 80, so a level ending in 0 belongs to the frequency one ten lower.
TEST_F(PageSettingsCommands, SitemapChoicesStoreThePageLevel) {
  struct Case {
    int pageId, frequency, priority, level;
  };
  // "weekly" / 5, "never" / 10, "always" / 1.
  const Case cases[] = {{24, 3, 4, 45}, {25, 6, 9, 80}, {26, 0, 0, 11}};
  for (const Case& c : cases) {
    GoTo(c.pageId);
    StoreSitemapChoices(c.frequency, c.priority);
  }
  // The levels are read from the saved file in a separate dataset, so the test fails if a choice
  // stays in the open table without reaching the disk.
  Dataset saved;
  OpenSavedTable(saved);
  for (const Case& c : cases) {
    ASSERT_TRUE(LocatePage(saved, c.pageId));
    EXPECT_EQ(saved.FieldByName("W_PAGELEVEL").AsInteger(), c.level) << c.pageId;
  }
}

// ToggleArchive takes the state before the command and returns the new one: false archives and
// gives true, true unarchives and gives false. Comparing with a filled optional means that an
// empty result fails the test as well.
TEST_F(PageSettingsCommands, ArchiveHidesThePageEverywhereAndUnarchivingClearsAll) {
  GoTo(25);
  EXPECT_EQ(ToggleArchive(false), std::optional<bool>(true));
  const char* flags[] = {"W_ARCHIVE", "W_NOTINMENU", "W_HIDEINSITEMAP", "W_HIDEINSEARCH"};
  for (const char* flag : flags) EXPECT_TRUE(Pages().FieldByName(flag).AsBoolean()) << flag;
  // On an archived page the three hide commands show as checked but are disabled, since the
  // archive flag has set them all together. Unarchiving enables them again.
  const HiddenCommands archived = HiddenCommandsOf(Pages());
  EXPECT_FALSE(archived.enabled);
  EXPECT_TRUE(archived.menuChecked && archived.sitemapChecked && archived.searchChecked);
  EXPECT_EQ(Pages().State(), DatasetState::Browse);  // posted

  EXPECT_EQ(ToggleArchive(true), std::optional<bool>(false));
  for (const char* flag : flags) EXPECT_FALSE(Pages().FieldByName(flag).AsBoolean()) << flag;
  EXPECT_TRUE(HiddenCommandsOf(Pages()).enabled);
}

TEST_F(PageSettingsCommands, HiddenInSitemapDeletesTheSitemapList) {
  // box.root takes paths relative to its own folder, while folder is a full path, so the root's
  // length is cut off the front. The file is planted so that its absence later proves a deletion.
  box.root.Write(folder.substr(box.root.path().size()) + "sitemap.ini", "old");
  GoTo(26);
  EXPECT_TRUE(ToggleHiddenInSitemap(false));
  EXPECT_TRUE(Pages().FieldByName("W_HIDEINSITEMAP").AsBoolean());
  EXPECT_FALSE(PathExists(folder + "sitemap.ini"));
  // These toggles also take the old state and return the new one, so the pair of calls sets the
  // search flag and clears it again.
  EXPECT_TRUE(ToggleHiddenInSearch(false));
  EXPECT_FALSE(ToggleHiddenInSearch(true));
  EXPECT_FALSE(Pages().FieldByName("W_HIDEINSEARCH").AsBoolean());
}

TEST_F(PageSettingsCommands, PageTypesDecideTheBoxes) {
  struct Case {
    int type;
    bool fileName, folder, metaBoxes, adminMode;
  };
  const Case cases[] = {
      {0, true, true, true, false},    {110, true, false, true, false},  {145, false, false, false, false},
      {148, false, false, true, true}, {183, false, false, true, false}, {137, true, true, true, true},
      {190, true, true, true, true},   {191, false, false, true, false},
  };
  // In these rows a folder box comes with a file name box, but not the reverse: type 110 has the
  // file name alone. Type 145 is the one row with no box at all.
  for (const Case& c : cases) {
    const PageSettingsBoxes boxes = BoxesForPageType(c.type);
    EXPECT_EQ(boxes.fileName, c.fileName) << c.type;
    EXPECT_EQ(boxes.folder, c.folder) << c.type;
    EXPECT_EQ(boxes.metaBoxes, c.metaBoxes) << c.type;
    EXPECT_EQ(boxes.adminMode, c.adminMode) << c.type;
  }
  // Type 148 has the admin mode box and is still not protected, so the box must not be read as a
  // sign of protection.
  EXPECT_TRUE(IsSettingsProtectedType(200));
  EXPECT_FALSE(IsSettingsProtectedType(148));
}

// The filter works on single characters, not on whole names. Letters become lower case, the space,
// slashes, question mark and both bytes of the accented letter are dropped, and dots, hyphens,
// underscores and the backspace character pass. Dots survive even as "..", so the name as a whole
// has to be checked elsewhere, as ApplyFileNameBox does.
TEST_F(PageSettingsCommands, FileNameBoxKeepsLowerCaseNameCharacters) {
  EXPECT_EQ(FilterFileNameText("My Page"), "mypage");
  EXPECT_EQ(FilterFileNameText("a-b_c.HTML\b"), "a-b_c.html\b");
  EXPECT_EQ(FilterFileNameText("caf\xC3\xA9/../x?"), "caf..x");
}

// The name of page 23 is kept in the DEFAULINDEXNAME setting. A name without an extension gains
// .html, and a refused or empty entry returns the name already stored.
TEST_F(PageSettingsCommands, IntroFileNameBecomesAPlainIndexName) {
  GoTo(23);
  EXPECT_EQ(ApplyFileNameBox("start"), "start.html");
  EXPECT_EQ(Settings().DEFAULINDEXNAME, "start.html");
  EXPECT_EQ(ApplyFileNameBox(".."), "start.html");  // not a plain name: kept
  EXPECT_EQ(ApplyFileNameBox(""), "start.html");
}

TEST_F(PageSettingsCommands, DeletingAMenuAsksFirstAndAlwaysDropsTheSitemapList) {
  TWeb_Tree* tree = MainWebTree();
  PageTreeNode* language = tree->FindLanguageNode("English");
  ASSERT_NE(language, nullptr);
  PageTreeNode* menu = language->children.back().get();
  // The last child of the language node is taken as the menu; this stops the test if the sample
  // tree has something else there.
  ASSERT_EQ(menu->image, tree_image::kMenu);
  const int pages = Pages().RecordCount();
  tree->View().Select(menu);
  box.root.Write(folder.substr(box.root.path().size()) + "sitemap.ini", "old");
  testing::ScriptedPrompter prompter({mrNo});
  EXPECT_FALSE(DeleteSelected(false));
  EXPECT_EQ(Pages().RecordCount(), pages);
  EXPECT_NE(prompter.asked.at(0).text.find("delete menu"), std::string::npos);
  // The list goes even though the answer was No, while the page records stay. The refusal must
  // also leave the page table idle, or later commands would find it busy.
  EXPECT_FALSE(PathExists(folder + "sitemap.ini"));
  EXPECT_TRUE(IsDataSetIdle(Pages()));

  // Advanced Delete asks its own question only.
  prompter.answers = {mrYes};
  // The menu is still selected from the refused attempt, so the same node is deleted now.
  EXPECT_TRUE(DeleteSelected(true));
  EXPECT_LT(Pages().RecordCount(), pages);
  // The prompter keeps the questions of both attempts: one for the refused delete and one for this
  // delete.
  EXPECT_EQ(prompter.asked.size(), 2u);
}

TEST_F(PageSettingsCommands, TreePopupOnALanguageNodeMakesTheIntroCurrent) {
  TWeb_Tree* tree = MainWebTree();
  ASSERT_NE(tree, nullptr);
  PageTreeNode* language = tree->FindLanguageNode("English");
  ASSERT_NE(language, nullptr);
  tree->View().Select(language);
  // Moves the table to another page after the node is selected, so the check below passes just if
  // the pop-up itself moves the record.
  GoTo(26);
  ASSERT_TRUE(PrepareTreePopup(tree->View().AbsoluteIndex(language)));
  EXPECT_EQ(Pages().FieldByName("W_PAGETYPE").AsInteger(), 110);
  EXPECT_EQ(tree->View().Selected(), language);

  // A menu node acts on its first page, a page node on its own record.
  PageTreeNode* menu = language->children.back().get();
  ASSERT_EQ(menu->image, tree_image::kMenu);
  ASSERT_TRUE(PrepareTreePopup(tree->View().AbsoluteIndex(menu)));
  // A page node carries its page id in tag, which ties the tree to the table's records.
  EXPECT_EQ(PageIdOf(Pages()), menu->FirstChild()->tag);
}

}  // namespace
}  // namespace vlm
