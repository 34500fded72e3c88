// Page backgrounds, menu folders, template files, language start pages,
// administration addresses, data files, page CSS classes and the drop-down
// placement.
#include <gtest/gtest.h>

#include "foundation/core/settings/dialog_page.h"
#include "foundation/testing/fakes.h"
#include "site/core/project/addresses/admin_urls.h"
#include "site/core/project/open/dialog_page_lookups.h"
#include "site/core/pages/drop_down_position.h"
#include "site/core/operations/language_start_page.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/pages/page_backgrounds.h"
#include "site/core/pages/page_css_classes.h"
#include "site/core/pages/page_data_files.h"
#include "site/core/ports/page_services.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/addresses/site_paths.h"
#include "site/tests/shop_site.h"

namespace vlm {
namespace {

// Checks the page, settings and address look-ups of a site, mostly against exact strings. Most
// tests build a ShopSite, which puts its own data module, settings and page settings store into
// process-wide slots and puts the former ones back when it dies, so the routines find the site
// without being handed it. Page(id) moves the single cursor of the page table, so the dataset it
// returns always stands for the page asked for last. Tests that install a service or port of their
// own hand back the previous one the same way.
TEST(SharedPageRoutines, BackgroundsOfPagesAndEditor) {
  testing::ShopSite site;
  EXPECT_EQ(GetPageBackgroundCss(site.Page(31)), "background: url(x.png) no-repeat;");
  EXPECT_EQ(GetPageBackgroundCss(site.Page(30)), "background: #ffffff;");
  site.settings->TEMPLATE_BACKGROUNDTAG = "body{background-color:#EEE}";  // no ";": no declaration
  EXPECT_EQ(GetPageBackgroundCss(site.Page(30)), "background: #ffffff;");
  // A BACKGROUNDTAG ending in ";" is passed on as it stands and comes ahead of the white default.
  site.settings->BACKGROUNDTAG = "background-color:#123456;";
  EXPECT_EQ(GetPageBackgroundCss(site.Page(30)), "background-color:#123456;");

  EXPECT_EQ(GetEditorBackgroundCss(""), "background: #FFFFFF;");
  EXPECT_EQ(GetEditorBackgroundCss("C0C0C0"), "background: #C0C0C0;");
  // "none" counts as no colour, so the argument still decides; a real value in EDITOR_BG overrides
  // it.
  site.settings->EDITOR_BG = "none";
  EXPECT_EQ(GetEditorBackgroundCss("C0C0C0"), "background: #C0C0C0;");
  site.settings->EDITOR_BG = "EEEEEE";
  EXPECT_EQ(GetEditorBackgroundCss("C0C0C0"), "background: #EEEEEE;");
}

TEST(SharedPageRoutines, DialogPagesTakeTheCharsetAndEditorBackgroundOfTheSite) {
  testing::ShopSite site;
  site.sandbox.root.Write("app/webtemplates/___shared/dialogs_chrome.ini",
                          "[PAGE]\r\n%CHARSET% {%PAGEBG%}\r\n[END]\r\n");
  // With UNICODE2 off the first argument picks the charset: 204 gives Windows-1251, 0 gives
  // iso-8859-1.
  site.settings->UNICODE2 = false;
  InstallDialogPageLookups([] { return std::string("C0C0C0"); });
  EXPECT_EQ(BuildDialogPage(204, "PAGE", "", "", "", "", "", ""), "\r\nWindows-1251 {background: #C0C0C0;}\r\n");
  site.settings->EDITOR_BG = "EEEEEE";
  // Installed again without a colour function, so the colour can come only from EDITOR_BG.
  InstallDialogPageLookups();
  EXPECT_EQ(BuildDialogPage(0, "PAGE", "", "", "", "", "", ""), "\r\niso-8859-1 {background: #EEEEEE;}\r\n");
  // ShopSite does not restore these look-ups, so they are emptied here or later tests would still
  // get them.
  SetDialogPageLookups({});
}

TEST(SharedPageRoutines, MenuFoldersAndTemplateFiles) {
  testing::ShopSite site;
  // Both UTF-8 bytes of the capital U umlaut become hex digits (C3 9C gives "C39C") and the space
  // becomes "_". The literal is split because "\x9C" would otherwise swallow the "be" that follows
  // as further hex digits.
  EXPECT_EQ(GetMenuFolderName("\xC3\x9C"
                              "ber uns"),
            "C39Cber_uns");
  EXPECT_EQ(GetMenuTempFolder("Main Menu"), site.sandbox.Project() + "tempmenus/Main_Menu/");

  const std::string project = site.sandbox.Project();
  const std::string templ = site.sandbox.root.path() + "template/";
  // The shared folder is the last resort. Each write below adds the file one place earlier in the
  // search, which proves the order: the project's template_user, then the template folder, then
  // ___shared.
  EXPECT_EQ(ResolveTemplateFile(project, templ, "menu.html"), site.sandbox.App() + "webtemplates/___shared/menu.html");
  site.sandbox.root.Write("template/menu.html", "t");
  EXPECT_EQ(ResolveTemplateFile(project, templ, "menu.html"), templ + "menu.html");
  site.sandbox.root.Write("app/data/Site/template_user/menu.html", "u");
  EXPECT_EQ(ResolveTemplateFile(project, templ, "menu.html"), project + "template_user/menu.html");
}

// Relative links as page generation gives them: "../" + folder + W_ID.
class IdLinks final : public PageGenerationServices {
 public:
  // The setter returns the service it replaces; the destructor puts that one back, so such objects
  // must be destroyed in reverse order of creation.
  IdLinks() { previous_ = setPageGenerationServices(this); }
  ~IdLinks() override { setPageGenerationServices(previous_); }
  std::string GetPageRelativeLink(const std::string&, Dataset& page, std::string& fileName) override {
    fileName = page.FieldByName("W_ID").AsString();
    return "../" + fileName;
  }

 private:
  PageGenerationServices* previous_;
};

TEST(SharedPageRoutines, LanguageStartPage) {
  testing::ShopSite site;
  IdLinks links;
  // The search runs on this second cursor, so that the page table can stay on the page passed in.
  Dataset& lookup = site.module.tabWeb_clone;
  // English starts with the home page, which has an external link: the next page is its start.
  LanguageStartPage start = FindLanguageStartPage(site.Page(30), false, lookup, "english");
  EXPECT_EQ(start.link, "../31");
  EXPECT_EQ(start.id, 31);
  EXPECT_EQ(start.pageType, page_type::kNormal);
  EXPECT_EQ(FindLanguageStartPage(site.Page(30), false, lookup, "Hebrew").link, "../131");
  EXPECT_EQ(FindLanguageStartPage(site.Page(30), false, lookup, "Klingon").link, "");

  // A language whose only records are no start pages ends the walk with its last record.
  Dataset& hebrew = site.Page(131);
  hebrew.Edit();
  hebrew.FieldByName("W_EXTERNLINK").SetString("http://example.org/");
  hebrew.Post();
  EXPECT_EQ(FindLanguageStartPage(site.Page(30), false, lookup, "Hebrew").link, "");
  EXPECT_EQ(site.CurrentId(), 30);
  // A filter left on the shared look-up cursor would hide rows from its next user.
  EXPECT_FALSE(lookup.Filtered());
}

TEST(SharedPageRoutines, AdministrationAddresses) {
  testing::ShopSite site;
  // Called only to move the current record; the returned dataset is not needed.
  site.Page(103);
  EXPECT_EQ(GetAdminActionUrl("blog.php", "documents/", "logout"),
            "http://example.com/documents/blog.php?action=logout&");
  EXPECT_EQ(GetShopOrdersUrl("store.php"),
            "http://example.com/shop/store.php?action=orders&password=[YOUR PASSWORD]&pending");
  // Without a site address a bracketed text takes its place, and the empty folder adds nothing
  // between it and the file name.
  site.settings->COMPANYURL.clear();
  EXPECT_EQ(GetAdminActionUrl("blog.php", "", "index"), "[YOUR SITE URL]/blog.php?action=index&");
}

TEST(SharedPageRoutines, DataFilesStayInTheDataFolder) {
  testing::TempFolder project;
  // The slashes are dropped from the id, so "../../cal" becomes "....cal" and cannot lead out of
  // web/vlm_data/.
  CreatePageDataFiles(page_type::kCalendar, "../../cal", false, project.path());
  EXPECT_TRUE(project.Exists("web/vlm_data/....cal_cal_events.vlm.php"));
  EXPECT_TRUE(project.Exists("web/vlm_data/....cal_cal_recurring.vlm.php"));
  EXPECT_EQ(testing::EntryCount(project.path()), 1);  // only web/

  // A data file that already exists must survive, since it holds what the blog has collected.
  project.Write("web/vlm_data/57_db_blog_entries.vlm.php", "kept");
  CreatePageDataFiles(page_type::kBlog, "57", true, project.path());
  EXPECT_EQ(project.Read("web/vlm_data/57_db_blog_entries.vlm.php"), "kept");
  EXPECT_TRUE(project.Exists("web/vlm_data/57_rsschache.vlm.php"));
  // Two calendar files and nine of the blog, the kept entries file among them.
  EXPECT_EQ(testing::EntryCount(project / "web/vlm_data/"), 2 + 9);

  // A normal page has no data files, so the count stays at 11.
  CreatePageDataFiles(page_type::kNormal, "x", true, project.path());
  EXPECT_EQ(testing::EntryCount(project / "web/vlm_data/"), 11);
}

TEST(SharedPageRoutines, PageCssClasses) {
  testing::ShopSite site;
  Dataset& page = site.Page(30);
  page.Edit();
  page.FieldByName("W_PAGECSS")
      .SetString("<css>.note {color:red}\n.Alpha{}\n.a .b {}\n.x#y {}\n #id {}\np.c {}\n</css>");
  page.Post();
  const PageCssClasses classes = FillPageCssClasses(page);
  // Only a selector that is a single class gives a name. ".a .b", ".x#y", "#id" and "p.c" give
  // none, and the list is sorted, so Alpha precedes note.
  EXPECT_EQ(classes.classNames, (std::vector<std::string>{"Alpha", "note"}));
  EXPECT_EQ(classes.cssText, ".note {color:red}\r\n.Alpha{}\r\n.a .b {}\r\n.x#y {}\r\n #id {}\r\np.c {}\r\n");
}

TEST(SharedPageRoutines, DropDownPlacementAndAddressPrefix) {
  const ScreenRect screen{0, 0, 1000, 800};
  const struct {
    ScreenRect control;
    ScreenPoint expected;
  } cases[] = {
      {{100, 100, 80, 20}, {99, 121}},   // below, one pixel to the left
      {{900, 770, 80, 20}, {679, 570}},  // bottom-right corner: above and right-aligned
      {{100, 700, 80, 20}, {99, 500}},   // would pass the bottom only
  };
  // The second case: 900 - 1 + 300 passes the right edge at 1000, so x = 900 + 80 - 300 - 1 = 679;
  // 770 + 20 + 1 + 200 passes 800, so y = 770 - 200 = 570.
  for (const auto& c : cases) EXPECT_EQ(DropDownFormPosition(c.control, 300, 200, screen), c.expected);

  EXPECT_TRUE(LacksPrefix("example.com", "http://", "https://"));
  // The comparison ignores case, and an empty prefix, as in the next line, counts as present.
  EXPECT_FALSE(LacksPrefix("HTTPS://example.com", "http://", "https://"));
  EXPECT_FALSE(LacksPrefix("example.com", "", "https://"));
}

TEST(SharedPageRoutines, SiteUrlMissingNotice) {
  testing::RecordingSink sink;
  struct RibbonSpy final : MainWindowPort {
    void ShowRibbonPage(const std::string& caption) override { shown = caption; }
    std::string shown;
  } ribbon;
  MainWindowPort* previous = setMainWindowPort(&ribbon);
  ShowSiteUrlMissing();
  // Put back before the ASSERT below, which leaves the test on failure while the port would still
  // point to the local ribbon.
  setMainWindowPort(previous);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].icon, kIconInformation);
  EXPECT_TRUE(sink.Contains("Project Url (Url of your website) is not yet defined!\r\n"));
  EXPECT_EQ(ribbon.shown, "Project Settings");
}

}  // namespace
}  // namespace vlm
