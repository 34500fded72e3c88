// A special page whose settings tab was never saved builds the same site
// files as one whose tab was saved with OK and nothing changed: the tab and
// the generators take their defaults from the same table.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "site/core/pages/page_types.h"
#include "specialpages/core/forms/form_request.h"
#include "specialpages/core/lister/lister_page.h"
#include "specialpages/core/settings_panel/panel_state.h"
#include "specialpages/tests/form_site.h"
#include "specialpages/tests/special_site.h"

namespace vlm {
namespace {

using Files = std::map<std::string, std::string>;

// Reads the whole tree into memory, keyed by path relative to the web folder. The copy has to be
// taken before the next build, which writes into the same folder.
Files WebFiles(const std::string& web) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(web))
    if (entry.is_regular_file())
      files[std::filesystem::relative(entry.path(), web).string()] = testing::ReadFileBytes(entry.path().string());
  return files;
}

// The first line where two texts part, with its number.
std::string FirstDifference(const std::string& before, const std::string& after) {
  // start holds the offset of the line being compared. For "a\nbc" and "a\nbd" the loop passes the
  // line break, sets start to 2 and line to 2, and stops at c against d, so the report shows "bc"
  // and "bd". If one text is the beginning of the other, it stops at the shorter one's end.
  size_t start = 0;
  int line = 1;
  for (size_t i = 0; i < std::min(before.size(), after.size()) && before[i] == after[i]; ++i)
    if (before[i] == '\n') start = i + 1, ++line;
  // On a last line without a line break find returns npos, and the count is then still larger than
  // what is left, so substr runs to the end. start never passes the end of either text, because
  // everything before it matched in both.
  const auto lineAt = [start](const std::string& text) { return text.substr(start, text.find('\n', start) - start); };
  return "line " + std::to_string(line) + ":\n  never saved: " + lineAt(before) + "\n  saved:       " + lineAt(after);
}

// Equal counts plus finding each name in the other map prove that both builds wrote the same set
// of files. The texts are compared inside EXPECT_TRUE so that a failure prints the first differing
// line and not two whole files. A failed ASSERT leaves only this helper, not the test that called
// it.
void ExpectSameFiles(const Files& neverSaved, const Files& saved) {
  ASSERT_EQ(neverSaved.size(), saved.size());
  for (const auto& [name, text] : neverSaved) {
    const auto other = saved.find(name);
    ASSERT_NE(other, saved.end()) << name;
    EXPECT_TRUE(text == other->second) << name << " " << FirstDifference(text, other->second);
  }
}

// Loads the tab as the dialog would and saves it at once, so what reaches the page's settings is
// what the tab shows by default. ownerPageId matters for views, which are saved on behalf of their
// main page; it stays 0 when the caller names none.
void SaveTabUnchanged(int pageType, int pageId, int ownerPageId = 0) {
  sp_panel::PanelState tab;
  tab.Load({.pageType = pageType,
            .pageId = pageId,
            .charset = 0,
            .languageIndex = 1,
            .folder = "",
            .file = std::to_string(pageId) + ".html",
            .ownerPageId = ownerPageId});
  tab.Save();
}

struct Kind {
  const char* name;
  int pageId;                 // the page whose scripts are built
  std::vector<int> tabPages;  // the pages whose tabs are saved: the page and its views
};

class TabDefaults : public ::testing::TestWithParam<Kind> {};

// Both builds run in one project: generate, copy the files, save the tabs, generate again,
// compare. Nothing but the saved settings may change between the two builds, or a difference would
// no longer point to the defaults.
TEST_P(TabDefaults, ANeverSavedTabBuildsAsOneSavedUnchanged) {
  const Kind& kind = GetParam();
  testing::SpecialSite site;
  site.UseShippedTemplates();
  // Owner and sender get different addresses, so a tab and a generator that pick different ones
  // show up as a difference in the files.
  site.settings->SetDefaultEmail("owner@site.org");
  site.settings->SetDefaultEmailFrom("sender@site.org");
  site.Generate(kind.pageId);
  const Files neverSaved = WebFiles(site.Web());

  // For the blog this saves the tabs of 44, 45 and 46, all with 44 as owner, while only 44 is
  // generated.
  for (int id : kind.tabPages) {
    const int pageType = site.Page(id).FieldByName("W_PAGETYPE").AsInteger();
    ASSERT_NE(sp_panel::PageForKind(pageType), nullptr) << id;
    SaveTabUnchanged(pageType, id, kind.pageId);
    // Without stored settings the second build would repeat the first and the comparison would
    // prove nothing.
    ASSERT_FALSE(site.store.GetPageSettings(id).empty()) << id;
  }
  site.Generate(kind.pageId);
  ExpectSameFiles(neverSaved, WebFiles(site.Web()));
}

// What a never-saved blog's owner and visitors meet: posts are mailed to the
// project's address, five posts to a page, ten lines to a post.
TEST(TabDefaults, ANeverSavedBlogMailsItsOwnerAndTakesTheTabsLimits) {
  testing::SpecialSite site;
  site.UseShippedTemplates();
  site.settings->SetDefaultEmail("owner@site.org");
  site.Generate(44);
  const std::string script = site.ReadWeb("documents/44_blog.php");
  for (const char* line : {"'owner_email' => \"owner@site.org\",", "'entries_on_page' => 5,",
                           "'lines_per_entry' => 10,", "'notify_post' => TRUE,"})
    EXPECT_NE(script.find(line), std::string::npos) << line;
}

// The last argument turns the name of a Kind into the suffix of its test, so names must be unique
// and hold only letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(EveryKind, TabDefaults,
                         ::testing::Values(Kind{"Calendar", 40, {40}}, Kind{"Survey", 41, {41}},
                                           Kind{"Guestbook", 42, {42}}, Kind{"BlogAndViews", 44, {44, 45, 46}},
                                           Kind{"Photoblog", 47, {47}}, Kind{"Podcast", 48, {48}},
                                           Kind{"EditablePage", 49, {49}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The form pages: their handlers are written when the page's form converts.
TEST(TabDefaults, ANeverSavedFormPageBuildsAsOneSavedUnchanged) {
  const std::string layout =
      "%PAGEHEADER%<p><a href=\"%name&type=edit&required=TRUE&%\">n</a></p>"
      "<p><a href=\"%email&type=edit&isemail=true&required=TRUE&%\">m</a></p>"
      "<p><a href=\"%send&type=submit&caption=Send&%\">s</a></p><!--footer-->";
  for (const int pageType : {page_type::kRequest, page_type::kRequestAlt, page_type::kNewsletter}) {
    SCOPED_TRACE(pageType);
    testing::FormSite site;
    site.settings->SetDefaultEmail("owner@site.org");
    site.settings->SetDefaultEmailFrom("sender@site.org");
    site.AddPage(31, 0, "thanks");
    site.AddPage(30, pageType, "ask");
    // Makes a new TRequest on each call, so the second conversion starts without state from the
    // first and meets the settings saved in between.
    const auto convert = [&] {
      TRequest request(false, &site.Page(30), 0);
      return request.ConvertForms(testing::PageAround(layout), pageType, "ask.html", "English");
    };
    const std::string neverSavedPage = convert();
    const Files neverSaved = WebFiles(site.Web());
    SaveTabUnchanged(pageType, 30);
    ASSERT_NE(site.store.GetPageSettings(30).find("E-MAIL="), std::string::npos);
    EXPECT_EQ(convert(), neverSavedPage);
    ExpectSameFiles(neverSaved, WebFiles(site.Web()));
  }
}

// The shop and the catalog: the group's script is written with the main page.
TEST(TabDefaults, ANeverSavedShopOrCatalogBuildsAsOneSavedUnchanged) {
  for (const int pageType : {181, 190}) {
    SCOPED_TRACE(pageType);
    testing::ShopSite site("MYSQL_ENABLED=TRUE\r\n", "../../../site/tests/fixtures/shop");
    // ShopSite has no helper for the shared templates, so they are copied here. The parent folder
    // must exist first, since a recursive copy creates only the target folder itself.
    std::filesystem::create_directories(site.sandbox.App() + "webtemplates");
    std::filesystem::copy(std::string(VLM_PROGRAM_DATA_DIR) + "webtemplates/___shared",
                          site.sandbox.App() + "webtemplates/___shared", std::filesystem::copy_options::recursive);
    site.settings->SetDefaultEmail("owner@site.org");
    site.settings->SetDefaultEmailFrom("sender@site.org");
    const auto build = [&] {
      TListerPage(0, site.Page(103)).Generate(pageType, "<html><body><p>shop</p></body></html>");
    };
    // CATINMENU lives in the settings object, which both rounds share. It is set back to false
    // before each round, and the first round's value is kept before the second reset, so the last
    // check compares two results that started alike.
    site.settings->CATINMENU = false;
    build();
    const std::string web = site.sandbox.Project() + "web/";
    const Files neverSaved = WebFiles(web);
    const bool categoriesInMenu = site.settings->CATINMENU;
    site.settings->CATINMENU = false;
    SaveTabUnchanged(pageType, 103);
    build();
    ExpectSameFiles(neverSaved, WebFiles(web));
    EXPECT_EQ(site.settings->CATINMENU, categoriesInMenu) << "the site's menus list the categories alike";
  }
}

}  // namespace
}  // namespace vlm
