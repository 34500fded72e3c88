// The New Page dialog without its window: kinds, layouts, names, places and
// adding pages to the "pages" fixture project.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/core/files/folders/folder_entries.h"
#include "site/core/dialogs/new_page_model.h"
#include "site/core/dialogs/page_layouts.h"
#include "site/core/settings/vlm_ini.h"
#include "site/tests/page_operations_site.h"

namespace vlm {
namespace {

// Records what the dialog asks of its services. CreatePage also passes the request on to the real
// module, so tests can check both the request and the page it made; output, sitemap and view calls
// go no further than the record.
class RecordingNewPageServices : public NewPageServices {
 public:
  explicit RecordingNewPageServices(TWeb_Module& module) : module(module) {}
  int CreatePage(const NewPageRequest& request) override {
    // Recorded before the module runs, so an unchanged count of requests proves that the dialog
    // refused a page before asking for it.
    requests.push_back(request);
    return module.CreatePage(request);
  }
  void GenerateFirstOutput(int pageType) override { outputs.push_back(pageType); }
  void RewriteSitemapIni(const std::string& language) override { sitemaps.push_back(language); }
  void ViewPageAdded() override { ++viewsAdded; }
  TWeb_Module& module;
  int viewsAdded = 0;
  std::vector<NewPageRequest> requests;
  std::vector<int> outputs;
  std::vector<std::string> sitemaps;
};

// The three layouts under "About" differ on purpose: about.r01 has an escaped ampersand in its
// info, blank.r00 is one that WizardLayoutIds leaves out, and contact.r18 has the extension of
// another kind.
constexpr const char* kPrefs =
    "<wizard><pages layoutDefaults=\"1\">"
    "<page title=\"About\"><layouts><layout id=\"about.r01\" info=\"Team &amp; story\"/>"
    "<layout id=\"blank.r00\"/><layout id=\"contact.r18\"/></layouts></page>"
    "</pages></wizard>";

class NewPageModelTest : public ::testing::Test {
 protected:
  // Swaps the program settings for a private object, then writes the wizard files. The path of app
  // comes from site, so site must be built first.
  NewPageModelTest() : app(site.sandbox.App() + "data/vlm.ini") {
    previousApp = SetVlmIni(&app);
    // Codes follow the position in this list, counting from 200: About is 200, Links 201 and News
    // 202, which is also the number in news.r202.
    app.wizardPageTypes = "About|Links|News|";
    // contact.r181 and old.r180 start like kind 18's extension but must not be listed for it.
    for (const char* file :
         {"blank.r00", "blank_wide.r00", "ContentBuilder.r00", "mine.r00", "stock.r00", "about.r01", "default.r01",
          "contact.r18", "form.r18", "contact.r181", "old.r180", "news.r202", "posts.r148", "blog.r137", "blog.r148"})
      site.sandbox.root.Write(std::string("app/install/wizard/") + file, "<vdoc version=\"1\"/>");
    // An icon with the same base name as stock.r00 turns that preset into one of the wizard's own,
    // which the layout lists then leave out.
    site.sandbox.root.Write("app/wizard/media/icons/stock.jpg", "jpg");
    site.sandbox.root.Write("app/wizard/prefs.xml", kPrefs);
  }
  // Runs before the members are destroyed, so the global settings pointer never refers to a dead
  // app.
  ~NewPageModelTest() override { SetVlmIni(previousApp); }

  // Builds a fresh model over the same site and services, so a test can change a setting or a tree
  // node and see how the next dialog opens.
  std::unique_ptr<NewPageModel> Open(int presetKind = 0) {
    auto model = std::make_unique<NewPageModel>(*site.settings, std::vector<std::string>{"--root--", "documents"},
                                                site.view, services);
    model->Show(presetKind);
    return model;
  }
  // Gives the position in the kind list, which is what SelectKind takes, not the kind's code; -1
  // when no caption matches.
  int ItemOf(const NewPageModel& model, const std::string& caption) {
    const auto& kinds = model.Kinds();
    const auto it =
        std::find_if(kinds.begin(), kinds.end(), [&](const PageKindItem& k) { return k.caption == caption; });
    return it == kinds.end() ? -1 : static_cast<int>(it - kinds.begin());
  }

  // Declared first because app and services are initialised from it; it is also destroyed last,
  // after both have let go of it.
  testing::PageOperationsSite site;
  testing::RecordingSink messages;
  TVLMIni app;
  TVLMIni* previousApp;
  RecordingNewPageServices services{*site.web};
};

TEST_F(NewPageModelTest, KindListFollowsMySqlAndTheWizardPageTypes) {
  auto model = Open();
  std::vector<int> codes;
  for (const PageKindItem& kind : model->Kinds()) codes.push_back(kind.code);
  // These kinds are expected only with MySQL enabled, which happens further down for 181.
  for (int database : {20, 136, 133, 181, 190, 147})
    EXPECT_EQ(std::count(codes.begin(), codes.end(), database), 0) << database;
  const int about = ItemOf(*model, "About");
  // Must stop the test here, because the next check reads the item before this one.
  ASSERT_GT(about, 0);
  EXPECT_EQ(codes[about - 1], -1) << "after the second separator";
  EXPECT_EQ(codes[about], 200);
  EXPECT_EQ(codes[about + 2], 202);
  // The menu splitter is the last item, which leaves the saved layouts second from the end.
  EXPECT_EQ(model->Kinds()[model->Kinds().size() - 2].caption, "Saved (Blank) Page Layouts");
  // The lookup ignores case and outer spaces; a name outside wizardPageTypes gives 0.
  EXPECT_EQ(GetWizardPageTypeCode(" links "), 201);
  EXPECT_EQ(GetWizardPageType(202), "News");
  EXPECT_EQ(GetWizardPageTypeCode("Contact"), 0);

  site.settings->MYSQL_ENABLED = true;
  auto withDatabase = Open(181);
  EXPECT_EQ(withDatabase->KindCode(), 181);
  site.settings->MYSQL_ENABLED = false;
  auto refused = Open(181);
  EXPECT_EQ(refused->KindItem(), 0) << "a kind missing from the list opens on Blank Page";
}

TEST_F(NewPageModelTest, LayoutListsByKind) {
  EXPECT_EQ(ListPageLayouts(18), "contact.r18\r\nform.r18\r\n");
  // This listing is in byte order, so the capital of ContentBuilder.r00 puts it before blank.r00.
  EXPECT_EQ(ListPageLayouts(0), "ContentBuilder.r00\r\nblank.r00\r\nblank_wide.r00\r\nmine.r00\r\n")
      << "presets with a wizard icon are the wizard's";
  // Filled by the listing calls above, so this check has to follow them.
  EXPECT_EQ(app.wizardIconCache, "stock.r00|");
  EXPECT_EQ(WizardLayoutIds(kPrefs, "About"), "about.r01\r\ncontact.r18\r\n");

  auto model = Open();
  // The dialog sorts without regard to case, so ContentBuilder.r00 now comes last, and mine.r00 is
  // kept for the saved layouts kind.
  EXPECT_EQ(model->Layouts(), (std::vector<std::string>{"blank.r00", "blank_wide.r00", "ContentBuilder.r00"}));
  model->SelectKind(ItemOf(*model, "Request"));
  EXPECT_EQ(model->Layouts(), (std::vector<std::string>{"contact.r18", "form.r18"}));
  model->SelectKind(ItemOf(*model, "About"));
  EXPECT_EQ(model->Layouts(), (std::vector<std::string>{"about.r01", "contact.r18"}));
  // The ampersand of "Team &amp; story" in kPrefs reaches the user as the word "and".
  EXPECT_EQ(model->Description(), "Team and story");
  // Passing false steps back, so from about.r01, the first of two, it lands on the last.
  model->StepLayout(false);
  EXPECT_EQ(model->Layout(), "contact.r18") << "wraps around";
  // The saved layouts kind joins .r00 and .r01 files in one list, but default.r01 and stock.r00
  // stay out.
  model->SelectKind(static_cast<int>(model->Kinds().size()) - 2);
  EXPECT_EQ(model->Layouts(),
            (std::vector<std::string>{"about.r01", "blank.r00", "blank_wide.r00", "ContentBuilder.r00", "mine.r00"}));
  EXPECT_EQ(model->pageName, "newpage");
}

TEST_F(NewPageModelTest, MenuSplitterAndSeparatorsAndTypedNames) {
  auto model = Open();
  model->SelectKind(static_cast<int>(model->Kinds().size()) - 1);
  EXPECT_EQ(model->pageName, "menu splitter");
  EXPECT_FALSE(model->fileNameEnabled);
  EXPECT_EQ(model->fileName, "");
  EXPECT_EQ(model->folder, "documents");
  EXPECT_FALSE(model->folderEnabled);
  EXPECT_TRUE(model->Layouts().empty());
  EXPECT_TRUE(model->okEnabled);
  EXPECT_EQ(model->Description(), "Add menu splitter to split menus into menu sections");

  // A separator cannot stay selected: the choice drops to item 0, not back to the menu splitter
  // chosen before.
  model->SelectKind(ItemOf(*model, kKindSeparator));
  EXPECT_EQ(model->KindItem(), 0);
  // Until a file name is typed, it follows the typed page name.
  model->TypePageName("Prices");
  EXPECT_EQ(model->fileName, "prices");
  model->SelectKind(0);
  EXPECT_EQ(model->fileName, "prices");
  model->TypePageName("My Own");
  model->TypeFileName("My File!.HTML");
  // Names the user typed survive a change of kind. The file name was cleaned when typed: "My
  // File!.HTML" loses the space and the exclamation mark and becomes lower case.
  model->SelectKind(ItemOf(*model, "Blog"));
  EXPECT_EQ(model->pageName, "My Own");
  EXPECT_EQ(model->fileName, "myfile.html");
}

TEST_F(NewPageModelTest, PlacesAndTheInitialSelection) {
  // The table cursor and the tree selection are set separately, so both are moved to page 24.
  site.Go(24);
  site.tree->SelectPageById(24);
  auto model = Open();
  EXPECT_TRUE(model->okEnabled);
  EXPECT_NE(model->caption.find("Add page as subpage of: /English/"), std::string::npos) << model->caption;

  // A special page selected when the dialog opens cannot take the page.
  PageTreeNode* node = site.tree->FindNodeById(24);
  // Changed before the next Open, since the starting place is judged when the dialog is shown.
  node->image = 37;
  auto refused = Open();
  EXPECT_FALSE(refused->okEnabled);
  EXPECT_FALSE(refused->kindEnabled);
  EXPECT_EQ(refused->caption, "Special Pages cannot be used as parent for subpage!");
  // Nodes come from the model's own tree, not from site.tree, though both use the same page ids.
  EXPECT_FALSE(refused->ClickNode(refused->WebTree().FindNodeById(22))) << "a footer is no place";
}

TEST_F(NewPageModelTest, AddingUnderASubpageMakesAPlainPageBesideIt) {
  site.Go(24);
  site.tree->SelectPageById(24);
  auto model = Open();
  model->TypePageName("Child");
  const int child = model->AddPage(false);
  ASSERT_GT(child, 0);
  EXPECT_EQ(services.requests.back().parentId, 24);
  EXPECT_EQ(services.requests.back().menuLevel, 1);
  EXPECT_TRUE(model->SubpageAdded());
  EXPECT_TRUE(services.sitemaps.empty()) << "Add More keeps the dialog open";

  PageTreeNode* childNode = model->WebTree().FindNodeById(child);
  ASSERT_NE(childNode, nullptr);
  // Page 24 is at level 2, so its child is at level 3, and a page added there becomes a sibling
  // instead of going deeper.
  EXPECT_EQ(childNode->Level(), 3);
  ASSERT_TRUE(model->ClickNode(childNode));
  model->SelectKind(ItemOf(*model, "Blog"));
  model->TypePageName("Grandchild");
  model->TypeFileName("grandchild.html");
  ASSERT_GT(model->AddPage(true), 0);
  // Blog was selected, yet the request is for a plain page of type 0 with parent 24, and so no
  // first output is generated either.
  EXPECT_EQ(services.requests.back().pageType, 0);
  EXPECT_EQ(services.requests.back().parentId, 24);
  EXPECT_TRUE(services.outputs.empty());
  EXPECT_EQ(services.sitemaps, std::vector<std::string>{"English"});
}

TEST_F(NewPageModelTest, ShiftHidesThePageAndRefusedAddsAddNothing) {
  testing::FakeKeys keys;
  keys.Hold(VK_SHIFT);
  auto model = Open();
  model->TypePageName("Hidden");
  const int hidden = model->AddPage(true);
  ASSERT_GT(hidden, 0);
  EXPECT_EQ(site.Text(hidden, "W_NOTINMENU"), "True");
  // The dialog's tree has to show the hidden page with the same icon as the main tree.
  EXPECT_EQ(model->WebTree().FindNodeById(hidden)->image, site.tree->FindNodeById(hidden)->image);

  keys.Hold(VK_SHIFT, false);
  auto blog = Open(137);
  // One call sends two requests, first the blog and then its posts page, so requests.back() is the
  // posts page. Only the blog gets a first output.
  const int blogId = blog->AddPage(false);
  ASSERT_GT(blogId, 0);
  EXPECT_EQ(services.outputs, std::vector<int>{137});
  ASSERT_EQ(services.requests.back().pageType, 148) << "blog.r148 beside blog.r137 brings the posts page";
  EXPECT_EQ(services.requests.back().parentId, blogId);
  EXPECT_EQ(services.requests.back().name, "posts");
  EXPECT_EQ(services.viewsAdded, 1) << "the settings tab links the new blog to its posts page";

  // The setting only puts kind 181 in the list. AddPage makes a check of its own and refuses with
  // 0 before any request is sent.
  site.settings->MYSQL_ENABLED = true;
  auto shop = Open(181);
  const std::size_t before = services.requests.size();
  EXPECT_EQ(shop->AddPage(true), 0);
  EXPECT_TRUE(messages.Contains("requires MySql support"));
  EXPECT_EQ(services.requests.size(), before);
}

TEST_F(NewPageModelTest, FolderNamesMustBePlain) {
  auto model = Open();
  const std::string web = site.sandbox.Project() + "web/";
  EXPECT_FALSE(model->AddFolder("../x"));
  EXPECT_TRUE(messages.Contains("Folder name is not valid!"));
  // From web/, the name "../x" would lead to a folder beside web/, so that is the place to look.
  EXPECT_FALSE(IsFolder(site.sandbox.Project() + "x/"));
  EXPECT_FALSE(model->AddFolder(""));
  EXPECT_TRUE(model->AddFolder("Gallery"));
  EXPECT_TRUE(IsFolder(web + "gallery/"));
  EXPECT_EQ(model->folder, "gallery");

  // Answers No to the offer of a folder for the new menu. The menu is still added and selected;
  // only new_things/ is not made.
  site.prompter.answers = {mrNo};
  const std::string menu = model->menu;
  EXPECT_FALSE(model->AddMenu(menu)) << "a second menu of one name";
  EXPECT_TRUE(messages.Contains("Menu with same name already exists!"));
  EXPECT_TRUE(model->AddMenu("New Things"));
  EXPECT_EQ(site.prompter.asked.back().text, "Create new folder [new_things]?");
  EXPECT_FALSE(IsFolder(web + "new_things/"));
  EXPECT_EQ(model->menu, "New Things");
}

}  // namespace
}  // namespace vlm
