// The internal-link picker without its window: the links a picked node gives
// from a page in the site root and from a page in a folder, a menu standing
// for its first page, bookmarks, hidden layers and what may be picked.
#include <gtest/gtest.h>

#include "document/core/document.h"
#include "platform/dataset/dataset.h"
#include "content/core/links/script_links.h"
#include "content/core/links/hidden_layers.h"
#include "properties/core/links/link_picker.h"
#include "site/core/tree/web_tree.h"
#include "site/tests/shop_site.h"

namespace vlm {
namespace {

// Intro 23 (root), footer 22; English: menu Main with Home 24 (root),
// Prices 25 and Contact 26 (folder "en"), menu Service with Wheels 27 ("en").
class LinkPicker : public ::testing::Test {
 protected:
  // Builds the tree by page id only; the file names and folders of the links come from the site's
  // tables. So the ids used here have to exist in the shop site, and a change there alters the
  // links expected below.
  LinkPicker() : site("", "picker"), tree(view, false) {
    tree.AddIntroNode(23, true);
    PageTreeNode* english = tree.AddLanguageNode("English");
    tree.AddFooterNode(22, english);
    PageTreeNode* main = tree.AddChildNode(english, "Main", tree_image::kMenu);
    tree.AddPageNode(main, "Home", {.pageId = 24});
    tree.AddPageNode(main, "Prices", {.pageId = 25});
    tree.AddPageNode(main, "Contact", {.pageId = 26});
    service = tree.AddChildNode(english, "Service", tree_image::kMenu);
    tree.AddPageNode(service, "Wheels", {.pageId = 27});
    // One "page id|name" per line, the name percent-encoded, so %5F gives my_mark. The pages must
    // already be in the tree, as each bookmark hangs below its page; 99 has none and must do no
    // harm.
    AddBookmarkNodes(tree, "25|my%5Fmark\r\n99|lost\r\n");
  }

  // The link the picker hands back when Node is picked on page CurrentId.
  std::string Pick(const PageTreeNode* node, int currentId, const std::string& folder, bool randomizer = false) {
    // Goes through the picker's steps in order: may the node be picked, note the choice in the
    // state, form the link, then finish it for the current page. GetSelectedLink and the state
    // must agree on the page id. The checks are EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    LinkPickerState state;
    state.CurrentPageId = currentId;
    state.CurrentFolder = folder;
    // Page-link mode is needed for the language nodes, which the plain mode refuses.
    state.PageLinkMode = true;
    EXPECT_TRUE(LinkPickerAllows(state, *node)) << node->text;
    LinkPickerSelected(state, *node);
    int pageId = 0;
    const std::string link = GetSelectedLink(state, site.module, node, randomizer, pageId);
    EXPECT_EQ(pageId, state.SelectedPageId);
    return FinishPickedLink(state, link);
  }

  testing::ShopSite site;
  PageTree view;
  // Holds on to the view from its construction, so view must be declared before it: members are
  // built in the order of their declaration.
  TWeb_Tree tree;
  PageTreeNode* service = nullptr;
};

TEST_F(LinkPicker, PageLinksFromTheRootAndFromAFolder) {
  const struct {
    int page;
    int currentId;
    const char* folder;
    bool randomizer;
    const char* link;
  } cases[] = {
      {24, 23, "", false, "home.html"},
      {25, 23, "", false, "en/prices.html"},
      {24, 26, "en/", false, "../home.html"},
      {25, 26, "en/", false, "../en/prices.html"},  // the same folder still goes up and back
      {24, 23, "", true, "../home.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " from " + std::to_string(c.currentId));
    EXPECT_EQ(Pick(tree.FindNodeById(c.page), c.currentId, c.folder, c.randomizer), c.link);
  }
}

TEST_F(LinkPicker, MenusBookmarksAndLanguages) {
  // A menu has no page of its own, so its first one, Wheels, supplies the link.
  EXPECT_EQ(Pick(service, 23, ""), "en/wheels.html");
  const PageTreeNode* mark = TWeb_Tree::FindChildNode(tree.FindNodeById(25), "my_mark");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->image, picker_image::kBookmark);
  // On its own page a bookmark needs only the part after the #; from another page the page's
  // address comes first.
  EXPECT_EQ(Pick(mark, 25, "en/"), "#my_mark");
  EXPECT_EQ(Pick(mark, 23, ""), "en/prices.html#my_mark");
  EXPECT_EQ(Pick(tree.FindLanguageNode("English"), 23, ""), "%SITE_LANGUAGE(English)%");

  // A reopened link preselects its page's bookmark, or its language.
  LinkPickerState state;
  state.SelectedPageId = 25;
  state.BookmarkName = "my_mark";
  // The state names both a page and a bookmark, and the bookmark's node is the one to be selected,
  // not its parent.
  PreselectLinkPickerNode(state, tree);
  EXPECT_EQ(view.Selected(), mark);
  // Emptied first, since the page and bookmark left from the last check could otherwise take
  // precedence over the language. The language name is matched without regard to case.
  state = {};
  state.PreselectLanguage = "english";
  PreselectLinkPickerNode(state, tree);
  EXPECT_EQ(view.Selected(), tree.FindLanguageNode("English"));
}

TEST_F(LinkPicker, HiddenLayerNamesAreScriptStrings) {
  richdoc::Document page;
  page.Append(richdoc::PictureItem("hd.gif")).tag = "%HIDDENDIV&type=PLUGIN&ID=4&userid=x');alert(1);//&%";
  page.Append(richdoc::PictureItem("hd.gif")).tag = "%hiddendiv&type=PLUGIN&ID=5&%";
  page.Append(richdoc::PictureItem("photo.jpg")).tag = "&ID=6&";
  // Lists one "id|name" line for each hidden layer, recognised by its tag in either case. The name
  // is still raw here. Without a userid it becomes hdp_ and the id, and the ordinary picture is
  // passed over.
  const std::string layers = ListHiddenDivs(page);
  EXPECT_EQ(layers, "4|x');alert(1);//\r\n5|hdp_5\r\n");
  AddHiddenDivNodes(tree, 26, layers + layers);  // each name once
  const PageTreeNode* contact = tree.FindNodeById(26);
  ASSERT_EQ(contact->children.size(), 2u);
  // The apostrophe must get a backslash, or it would end the script string early and the rest of
  // the name would run as a statement of its own.
  EXPECT_EQ(Pick(contact->children[0].get(), 26, "en/"),
            "javascript:show_Hdiv('x\\');alert(1);//',1000,null,1,1,1,0);");
  EXPECT_EQ(contact->children[1]->text, "hdp_5");
  // A backslash is doubled, so that it cannot join with the character after it, and a double quote
  // becomes %22.
  EXPECT_EQ(HiddenLayerLink("a\\b\"c"), "javascript:show_Hdiv('a\\\\b%22c',1000,null,1,1,1,0);");
}

TEST_F(LinkPicker, WhatMayBePicked) {
  // Three states, each with an empty protection list, so only the mode decides. Footers are
  // refused in both modes tried; a language needs page-link mode; feed mode refuses even an
  // ordinary page.
  LinkPickerState plain, pages, feeds;
  pages.PageLinkMode = true;
  feeds.FeedMode = true;
  const PageTreeNode* footer = tree.FindNodeById(22);
  const PageTreeNode* english = tree.FindLanguageNode("English");
  const PageTreeNode* home = tree.FindNodeById(24);
  EXPECT_FALSE(LinkPickerAllows(plain, *footer));
  EXPECT_FALSE(LinkPickerAllows(pages, *footer));
  EXPECT_FALSE(LinkPickerAllows(plain, *english));
  EXPECT_TRUE(LinkPickerAllows(pages, *english));
  EXPECT_TRUE(LinkPickerAllows(plain, *home));
  EXPECT_FALSE(LinkPickerAllows(feeds, *home));
  EXPECT_FALSE(LinkPickerAllows(plain, *tree.FindNodeById(23)));  // the intro page
}

TEST_F(LinkPicker, AProtectionListLetsOnlyProtectedPagesBePicked) {
  Dataset& pages = site.Page(25);
  pages.Edit();
  pages.FieldByName("W_PROTECT").SetBoolean(true);
  pages.Post();
  // The list covers the whole table and not just the record at hand: it begins with page 22
  // although the dataset was last edited at 25.
  const std::string list = ListPageProtection(pages);
  EXPECT_EQ(list.substr(0, 30), "<22>FALSE</22><23>FALSE</23><2");
  EXPECT_NE(list.find("<25>TRUE</25>"), std::string::npos) << list;
  // First and last find agree, so exactly one page is marked TRUE.
  EXPECT_EQ(list.find("TRUE"), list.rfind("TRUE")) << list;

  LinkPickerState listed, unlisted, pageLinks;
  listed.ProtectionList = list;
  pageLinks.PageLinkMode = true;
  // The same list is given in page-link mode, where it must have no effect: the open page 24 stays
  // pickable there.
  pageLinks.ProtectionList = list;
  const PageTreeNode* mark = TWeb_Tree::FindChildNode(tree.FindNodeById(25), "my_mark");
  const struct {
    const char* what;
    const PageTreeNode* node;
    // A menu is let through although the list cannot name it. A bookmark is judged by its page,
    // and the footer stays refused with or without a list.
    bool listedAllows, unlistedAllows, pageLinksAllow;
  } cases[] = {
      {"protected page", tree.FindNodeById(25), true, true, true},
      {"open page", tree.FindNodeById(24), false, true, true},
      {"menu", service, true, true, true},  // a menu has no page id of its own
      {"bookmark of the protected page", mark, true, true, true},
      {"footer", tree.FindNodeById(22), false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.node, nullptr);
    EXPECT_EQ(LinkPickerAllows(listed, *c.node), c.listedAllows);
    EXPECT_EQ(LinkPickerAllows(unlisted, *c.node), c.unlistedAllows);
    EXPECT_EQ(LinkPickerAllows(pageLinks, *c.node), c.pageLinksAllow);
  }
}

}  // namespace
}  // namespace vlm
