// The page tree's editing rules: what may be dragged and dropped where, what
// a drop does to the records, in-place renames, and adding languages and menus.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folder_entries.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"
#include "site/tests/page_operations_site.h"

namespace vlm {
namespace {

// Runs the page tree against a small ready-made site. The helpers look a node up again at every
// call, so a test can name the same node before and after a drop without holding a pointer across
// the change.
class TreeEdit : public ::testing::Test {
 protected:
  PageTreeNode* Node(int pageId) { return site.tree->FindNodeById(pageId); }
  PageTreeNode* Language(const char* name) { return site.tree->FindLanguageNode(name); }
  // A menu is found by its text below its language's node, so the language has to be named too.
  // The result is null when no such menu is there, which the tests use to see that a menu has
  // gone.
  PageTreeNode* Menu(const char* language, const char* menu) {
    return TWeb_Tree::FindChildNode(Language(language), menu);
  }
  // Gives the children in order as text, a colon and the id, one per line, so a single comparison
  // covers names, ids and order.
  std::string Children(const PageTreeNode* node) { return testing::PageOperationsSite::Children(node); }

  testing::PageOperationsSite site;
};

TEST_F(TreeEdit, WhatMayBeDroppedWhere) {
  // The entry node is put into the view by hand so that the table below has one to drag.
  PageTreeNode* entry = site.tree->View().Add(Node(23), "entry", tree_image::kEntry, 999);
  PageTreeNode* intro = Node(90);
  // Ctrl asks for a subpage, so it changes the answer for some targets: page 23 onto the Contact
  // menu is accepted without Ctrl and refused with it, while page 23 onto page 24 is accepted both
  // ways.
  const struct {
    const char* name;
    PageTreeNode* dragged;
    PageTreeNode* target;
    bool ctrl;
    bool accepted;
  } cases[] = {
      {"footer", Node(22), Node(24), false, false},
      {"intro", intro, Node(24), false, false},
      {"sub-record", Node(104), Node(24), false, false},
      {"entry", entry, Node(24), false, false},
      {"language onto a language", Language("Nederlands"), Language("English"), false, true},
      {"language onto itself", Language("English"), Language("English"), false, false},
      {"language onto a page", Language("Nederlands"), Node(24), false, false},
      {"page onto a sub-record", Node(23), Node(41), false, false},
      {"page onto a language", Node(23), Language("Nederlands"), false, false},
      {"menu onto a language", Menu("English", "Contact"), Language("Nederlands"), false, true},
      {"page onto the footer", Node(23), Node(22), false, false},
      {"page onto the intro", Node(23), intro, false, false},
      {"page onto a page", Node(23), Node(24), false, true},
      {"page onto a page with Ctrl", Node(23), Node(24), true, true},
      {"page onto a menu with Ctrl", Node(23), Menu("English", "Contact"), true, false},
      {"page onto a special page with Ctrl", Node(23), Node(103), true, false},
      {"page onto a menu", Node(23), Menu("English", "Contact"), false, true},
      {"page onto its own subpage", Node(24), Node(25), false, false},
      {"subpage onto a page", Node(25), Node(23), false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(site.tree->canDrop(c.dragged, c.target, c.ctrl), c.accepted) << c.name;
  }
  // A drop outside the nodes has no target and is refused rather than dereferenced.
  EXPECT_FALSE(site.tree->canDrop(Node(23), nullptr, false));
  // Page 23 onto page 24 is accepted in the table above, so the refusal here comes from the
  // application state alone.
  SetAppState(kNoProjectBound);
  EXPECT_FALSE(site.tree->canDrop(Node(23), Node(24), false));
  // The state is shared by the whole program, so it is put back for the tests that follow.
  SetAppState(kProjectBound);
}

TEST_F(TreeEdit, APageDroppedOnAPageWithCtrlBecomesItsLastSubpage) {
  // Page 23 goes from level 0 to level 1 and lands behind Team, the subpage that page 24 already
  // has.
  site.tree->drop(Node(23), Node(24), true);

  EXPECT_EQ(site.Text(23, "W_MENULEVEL"), "1");
  EXPECT_EQ(Children(Node(24)), "Team:25\nHome:23\n");
  // The order has to hold in the records as well as in the tree. The values are compared as
  // numbers because as text "10" would sort before "9".
  EXPECT_LT(std::stoi(site.Text(25, "W_INDEX")), std::stoi(site.Text(23, "W_INDEX")));
  // The whole drop costs one index write, however many records it renumbers.
  EXPECT_EQ(site.generation.indexWrites, 1);
}

TEST_F(TreeEdit, WithoutCtrlAPageGoesBeforeTheTargetAndStaysAPage) {
  // Page 40 comes from another menu, so besides its place its category has to change to that of
  // the target.
  site.tree->drop(Node(40), Node(23), false);

  EXPECT_EQ(site.Text(40, "W_MENULEVEL"), "0");
  EXPECT_EQ(site.Text(40, "W_CATEGORY"), "Main");
  EXPECT_EQ(site.Text(41, "W_CATEGORY"), "Main");  // its submit record follows
  EXPECT_EQ(Children(Menu("English", "Main")), "Contact:40\nHome:23\nAbout:24\n");
  EXPECT_EQ(Menu("English", "Contact"), nullptr);  // left empty, the menu goes
  // The tree order alone would not prove the move, so the stored index of page 40 must also come
  // before that of page 23.
  EXPECT_LT(std::stoi(site.Text(40, "W_INDEX")), std::stoi(site.Text(23, "W_INDEX")));
}

TEST_F(TreeEdit, ASubpageDroppedOnItsMenuBecomesItsFirstPage) {
  // Dropping on the menu lifts page 25 from level 1 to level 0 and puts it in front of Home, not
  // at the end.
  site.tree->drop(Node(25), Menu("English", "Main"), false);
  EXPECT_EQ(site.Text(25, "W_MENULEVEL"), "0");
  EXPECT_EQ(Children(Menu("English", "Main")), "Team:25\nHome:23\nAbout:24\n");
}

TEST_F(TreeEdit, AMenuMovedToAnotherLanguageTakesItsPagesAlong) {
  // The target is a node below the other language and not the language itself, and the menu still
  // changes language.
  site.tree->drop(Menu("English", "Shop"), Node(60), false);

  for (int pageId = 103; pageId <= 109; ++pageId) EXPECT_EQ(site.Text(pageId, "W_LANGUAGE"), "Nederlands") << pageId;
  // Page 23 stands in another menu of the old language, so it must not be swept along.
  EXPECT_EQ(site.Text(23, "W_LANGUAGE"), "English");
  // The menu takes the second place among the menus of its new language.
  EXPECT_EQ(Language("Nederlands")->children[1]->text, "Shop");
}

TEST_F(TreeEdit, ALanguageMovesBeforeAnotherInEveryLanguageList) {
  // The language lists are matched by position. Footer 62 must therefore move to the front
  // together with Nederlands, or each language would get the other's footer.
  site.tree->drop(Language("Nederlands"), Language("English"), false);
  EXPECT_EQ(site.settings->SITELANGUAGES, "Nederlands|English|");
  EXPECT_EQ(site.settings->FOOTERS, "62|22|");
  // The languages do not start at root 0, so the one moved to the front is found at index 1.
  EXPECT_EQ(site.tree->View().Roots()[1]->text, "Nederlands");
  EXPECT_TRUE(site.settings->REFRESHALL);
}

TEST_F(TreeEdit, TheDropHintCanBeSwitchedOff) {
  TVLMIni application(site.sandbox.App() + "data/vlm.ini");
  // The call hands back the settings used so far. They are put back at the end because the
  // replacement is a local object that dies with the test.
  TVLMIni* previous = SetVlmIni(&application);
  TVLMIni* app = &application;
  app->MESS_DS_DROPSUB = true;
  // Plays a user who ticks the box not to see the hint again. The hint is shown this once, and the
  // tick then clears MESS_DS_DROPSUB.
  site.names.tickDontShow = true;
  site.tree->drop(Node(23), Node(24), false);
  EXPECT_EQ(site.names.hints.size(), 1u);
  EXPECT_FALSE(app->MESS_DS_DROPSUB);
  SetVlmIni(previous);
}

TEST_F(TreeEdit, APressPostsThePageTheSelectedNodeShows) {
  site.tree->SelectPageById(24);
  // Leaves a change unposted in the edit state. The press has to post it, because the selection
  // may be about to move to another page.
  site.pages().Edit();
  site.pages().FieldByName("W_MENUTITLE").SetString("About the firm");
  site.tree->TreeMouseDown();
  EXPECT_EQ(site.pages().State(), DatasetState::Browse);
  EXPECT_EQ(site.Text(24, "W_MENUTITLE"), "About the firm");
}

TEST_F(TreeEdit, RenamingAPageTakesUnchangedTitlesAlong) {
  // The answer decides whether in-place editing may start: the footer refuses it and an ordinary
  // page allows it.
  EXPECT_FALSE(TWeb_Tree::TreeEditing(Node(22)));
  EXPECT_TRUE(TWeb_Tree::TreeEditing(Node(24)));

  // A title follows the rename if it equals the old name. W_MENUTITLE is "About us" and not
  // "About", so it stays.
  site.tree->TreeEdited(Node(24), "Who we are");  // W_WAPPAGE and W_NAME were "About"
  site.tree->TreeEdited(Node(25), "People");      // W_WAPPAGE "Our team" differs from "Team"

  EXPECT_EQ(site.Text(24, "W_MENUNAME"), "Who we are");
  EXPECT_EQ(site.Text(24, "W_WAPPAGE"), "Who we are");
  EXPECT_EQ(site.Text(24, "W_NAME"), "Who we are");
  EXPECT_EQ(site.Text(24, "W_MENUTITLE"), "About us");
  EXPECT_EQ(site.Text(25, "W_MENUNAME"), "People");
  EXPECT_EQ(site.Text(25, "W_WAPPAGE"), "Our team");
  // The node has to show the new name too, not just the record.
  EXPECT_EQ(Node(24)->text, "Who we are");
}

TEST_F(TreeEdit, RenamingAMenuOrALanguageRewritesTheirRecords) {
  site.tree->TreeEdited(Menu("English", "Shop"), "Store");
  // Ids 103 to 109 are the records of the Shop menu, and each one carries the menu's name, so a
  // missed one would stay behind in a menu that is gone.
  for (int pageId = 103; pageId <= 109; ++pageId) EXPECT_EQ(site.Text(pageId, "W_CATEGORY"), "Store") << pageId;

  // The file gives the folder something to carry, so the check at the end can tell that the rename
  // moved the content.
  site.sandbox.root.Write("app/data/Site/tempmenus/Nederlands/menu.html", "x");
  site.tree->TreeEdited(Language("Nederlands"), "Vlaams");
  // The new name takes the old one's position, which keeps the lists that are matched by position
  // in step.
  EXPECT_EQ(site.settings->SITELANGUAGES, "English|Vlaams|");
  EXPECT_EQ(site.Text(60, "W_LANGUAGE"), "Vlaams");
  EXPECT_EQ(site.Text(63, "W_LANGUAGE"), "Vlaams");
  EXPECT_TRUE(site.sandbox.root.Exists("app/data/Site/tempmenus/Vlaams/menu.html"));
}

TEST_F(TreeEdit, RenamingAnAccentedLanguageOfAnEightBitProjectMovesTheBuildsMenuFolder) {
  // web.ini and the records keep the names in the language's code page, and
  // the build names the menu folder from that stored name.
  site.settings->UNICODE2 = false;
  site.settings->LANG_CHARSETS = "0|0|";
  // The first rename just gives the language an accented name. The second one, further down, is
  // the one under test.
  site.tree->TreeEdited(Language("Nederlands"), "Français");
  const std::string before = GetMenuTempFolder(site.settings->StoredLanguageName("Français"));
  // Guards the test itself: if the stored and the plain name led to the same folder, the checks
  // below would pass whichever name the code used.
  ASSERT_NE(before, GetMenuTempFolder("Français"));
  // Write takes a path relative to the sandbox root, so the root is cut off the front of the full
  // path.
  site.sandbox.root.Write(before.substr(site.sandbox.root.path().size()) + "menu.html", "x");

  site.tree->TreeEdited(Language("Français"), "Español");
  const std::string after = GetMenuTempFolder(site.settings->StoredLanguageName("Español"));
  EXPECT_TRUE(PathExists(after + "menu.html")) << after;
  // The old folder must be gone, so a copy would not be enough.
  EXPECT_FALSE(PathExists(before)) << before;
}

TEST_F(TreeEdit, AddingAMenuCreatesItsFirstPageInTheChosenFolder) {
  site.tree->SelectPageById(23);
  // Answers for two prompts in a row: the first names the menu and its folder, the second offers
  // the same name again to provoke the refusal.
  site.names.answers = {{"Blog", "docs"}, {"Blog"}};

  site.tree->AddMenu(*site.web);
  const PageTreeNode* menu = Menu("English", "Blog");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->children.size(), 1u);
  EXPECT_EQ(menu->children[0]->text, "Blog");
  // The id of the new page is not known beforehand, so it is taken from the tag of its node. The
  // chosen folder ends up in W_MENUIMAGE.
  EXPECT_EQ(site.Text(menu->children[0]->tag, "W_MENUIMAGE"), "docs");

  // Created after the first call, so what it holds comes from the second attempt.
  testing::RecordingSink messages;
  site.tree->AddMenu(*site.web);
  EXPECT_TRUE(messages.Contains("Menu with same name already exists!"));
}

TEST_F(TreeEdit, AddingALanguageCreatesItsHomePage) {
  // The second answer is a language the site already has, so that call has to be refused.
  site.names.answers = {{"Deutsch"}, {"English"}};

  site.tree->AddLanguage(*site.web);
  const PageTreeNode* home = Menu("Deutsch", "Home");
  ASSERT_NE(home, nullptr);
  // The new language gets a menu and a page in it, both called Home, and its name is added at the
  // end of the list.
  EXPECT_EQ(home->children[0]->text, "Home");
  EXPECT_EQ(site.settings->SITELANGUAGES, "English|Nederlands|Deutsch|");

  testing::RecordingSink messages;
  site.tree->AddLanguage(*site.web);
  EXPECT_TRUE(messages.Contains("Language already exists!"));
}

}  // namespace
}  // namespace vlm
