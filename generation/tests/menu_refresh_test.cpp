// One language's menus rebuilt outside a build and patched into its
// published pages, through the site model's port.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "compose_site.h"
#include "foundation/core/ports/port_slot.h"
#include "generation/core/generation_services.h"
#include "generation/core/menus/menu_refresh.h"
#include "site/core/ports/page_view_port.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Counts the calls that hide the notice of pending menu updates, so a test can tell whether a
// refresh made one.
class RecordingPageView : public PageViewPort {
 public:
  void HidePendingMenuUpdates() override { ++hidden; }
  int hidden = 0;
};

// Generation's services installed as the program installs them, with a page
// view that counts what it is told.
struct InstalledServices {
  // The order of the members matters: each object stands before the port that refers to it.
  // Members are built in this order and destroyed in reverse, so an installed port does not
  // outlive its object.
  RecordingPageView view;
  ScopedPort<PageViewPort> viewInstalled{setPageViewPort, view};
  GenerationPageServices services;
  ScopedPort<PageGenerationServices> installed{setPageGenerationServices, services};
};

// Tells whether a file was written between two looks. Replacing the file by a new one changes the
// inode, and writing into it changes the time, which is compared down to the nanosecond.
struct FileStamp {
  ino_t inode = 0;
  timespec modified{};
  bool operator==(const FileStamp& other) const {
    return inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
  }
};

FileStamp StampOf(const std::string& file) {
  struct stat info {};
  // A missing file gives the zero stamp, so two missing files compare as equal.
  if (stat(file.c_str(), &info) != 0) return {};
  return {info.st_ino, info.st_mtim};
}

// The text from the opening mark up to, but without, the closing one: "<!--page-->P<!--/page-->"
// gives "<!--page-->P". It is empty only if a mark is missing or directly if both stand at the
// same place, so an empty result means a page without its content marks.
std::string PagePart(const std::string& page) {
  const size_t start = page.find("<!--page-->");
  const size_t end = page.find("<!--/page-->");
  return start == std::string::npos || end == std::string::npos ? std::string() : page.substr(start, end - start);
}

// Limits a search to the main menu, so that the same words in a sub-menu or in the content do not
// count.
std::string MainMenuPart(const std::string& page) {
  const size_t start = page.find("<!--mmenu-->");
  const size_t end = page.find("<!--/mmenu-->");
  return start == std::string::npos || end == std::string::npos ? std::string() : page.substr(start, end - start);
}

using LanguageMenusRefresh = testing::ComposeSite;

// Both languages are built and published, then one English page is renamed and only English is
// refreshed. The English pages must get the new name and keep their content, and the German files
// must not be written at all.
TEST_F(LanguageMenusRefresh, RenamedPagePatchesTheMenusOfItsLanguageOnly) {
  const std::vector<int> english = {24, 25, 26}, german = {31, 32};
  {
    // The engine lives only in this block, so the refresh later runs without the engine that built
    // the pages. The menus are built first, because composing a page puts them in.
    TWebTemplate engine(Settings(), box.data.tabWeb, project);
    BuildLanguageMenus(engine, "English");
    BuildLanguageMenus(engine, "Deutsch");
    for (int id : english) WriteStagePage(id, StagePage("<body>", "<p>page " + std::to_string(id) + "</p>"));
    for (int id : german) WriteStagePage(id, StagePage("<body>", "<p>Seite " + std::to_string(id) + "</p>"));
    for (int id : english) Compose(engine, id);
    for (int id : german) Compose(engine, id);
  }
  std::map<int, std::string> before;
  for (int id : english) before[id] = WebPage(id);
  std::map<int, FileStamp> germanStamps;
  for (int id : german) germanStamps[id] = StampOf(project + "web/" + PageFile(id));
  // Makes sure that the name found after the refresh was not there before.
  for (int id : english) ASSERT_EQ(MainMenuPart(before[id]).find("Renamed"), std::string::npos);

  SetPageText(25, "W_MENUNAME", "Renamed");
  Settings().MENUBUILD_PENDING = "English|";
  InstalledServices installed;
  pageGenerationServices().RebuildLanguageMenus("English", true, false);

  for (int id : english) {
    const std::string after = WebPage(id);
    EXPECT_NE(MainMenuPart(after).find(">Renamed</a>"), std::string::npos) << id;
    EXPECT_EQ(PagePart(after), PagePart(before[id])) << id;
    // Two pages without content marks would pass the comparison above as equal empty texts.
    EXPECT_FALSE(PagePart(after).empty()) << id;
  }
  // Comparing stamps instead of text also catches a file rewritten with the same content.
  for (int id : german) EXPECT_EQ(StampOf(project + "web/" + PageFile(id)), germanStamps[id]) << id;
  // English was the only pending language, so the list is empty after its refresh, and the view is
  // told once.
  EXPECT_EQ(Settings().MENUBUILD_PENDING, "");
  EXPECT_EQ(installed.view.hidden, 1);
  EXPECT_FALSE(Settings().REFRESHMENUS);
}

// No page data changes between publishing and refreshing, so the rebuilt menus are the same and
// the page file must not be written.
TEST_F(LanguageMenusRefresh, UnchangedMenusLeaveThePagesAlone) {
  {
    TWebTemplate engine(Settings(), box.data.tabWeb, project);
    BuildLanguageMenus(engine, "English");
    WriteStagePage(24, StagePage("<body>", "<p>home</p>"));
    Compose(engine, 24);
  }
  const std::string file = project + "web/" + PageFile(24);
  const FileStamp stamp = StampOf(file);
  Settings().MENUBUILD_PENDING = "Deutsch|English|";
  InstalledServices installed;
  pageGenerationServices().RebuildLanguageMenus("English", false, true);
  EXPECT_EQ(StampOf(file), stamp);
  // Each name in the list ends with a bar. Only the refreshed language is taken out, so
  // "Deutsch|English|" becomes "Deutsch|", and the view is not told while this runs.
  EXPECT_EQ(Settings().MENUBUILD_PENDING, "Deutsch|");
  EXPECT_EQ(installed.view.hidden, 0);
}

TEST_F(LanguageMenusRefresh, FooterGetsItsCategorySitemapAnew) {
  {
    TWebTemplate engine(Settings(), box.data.tabWeb, project);
    BuildLanguageMenus(engine, "English");
  }
  // The footer's published file is written by hand with an outdated list between the sitemap
  // marks. The stage page has no such marks, so the marks looked for at the end can only come from
  // the published file.
  const std::string footer = PageFile(22);
  WriteStagePage(22, "<body>stage</body>");
  box.root.Write(project.substr(box.root.path().size()) + "web/" + footer,
                 "<body><div><!--SM-CT-HOR-->old list<!--/SM-END--></div></body>");
  InstalledServices installed;
  pageGenerationServices().RebuildLanguageMenus("English", false, false);
  const std::string page = WebPage(22);
  EXPECT_EQ(page.find("old list"), std::string::npos);
  EXPECT_NE(page.find("Main"), std::string::npos);
  // The marks must outlast the replacement, or the next refresh would not find the list again.
  EXPECT_NE(page.find("<!--SM-"), std::string::npos);
}

TEST_F(LanguageMenusRefresh, PatchedBlocksAreComparedWithoutTheActiveMarks) {
  // The sandbox writes to paths relative to its root, so the root is cut off the project path.
  const std::string rel = project.substr(box.root.path().size());
  // The menu files are written by hand instead of built, so the new menus are known to the letter
  // and can be compared with the pages.
  box.root.Write(rel + "tempmenus/English/LEVEL1MENU",
                 "<html><head><!--menu_java--><script>m()</script><!--/menu_java--></head><body>"
                 "<!--mmenu--><a href=\"../documents/home.html\">New</a><!--/mmenu--></body></html>");
  box.root.Write(rel + "tempmenus/English/Main.html",
                 "<html><body><!--smenu--><a class=\"smenu\" href=\"../documents/x.html\">New sub</a><!--/smenu-->"
                 "</body></html>");
  const std::string oldMenus =
      "<!--mmenu--><a href=\"../documents/home.html\">Old</a><!--/mmenu--><!--smenu--><a id=\"sa\" class=\"smenu\" "
      "href=\"../documents/x.html\">Old sub</a><!--/smenu-->";
  // The same menus as in the files, except for the ids ma and sa on the active links. These alone
  // must not count as a change.
  const std::string currentMenus =
      "<!--mmenu--><a id=\"ma\" href=\"../documents/home.html\">New</a><!--/mmenu--><!--smenu--><a id=\"sa\" "
      "class=\"smenu\" href=\"../documents/x.html\">New sub</a><!--/smenu-->";
  // One page with outdated menus and script, one that is up to date, and one without any menu
  // marks.
  const std::map<int, std::string> pages = {
      {24, "<html><head><!--menu_java--><script>old()</script><!--/menu_java--></head><body>" + oldMenus +
               "<!--page-->P<!--/page--></body></html>"},
      {25, "<html><head></head><body>" + currentMenus + "<!--page-->Q<!--/page--></body></html>"},
      {26, "<html><head></head><body><!--page-->R<!--/page--></body></html>"},
  };
  for (const auto& [id, html] : pages) {
    WriteStagePage(id, html);
    // Stage and published page start out the same. The third page needs its stage version, since
    // it is composed again from it.
    box.root.Write(rel + "web/" + PageFile(id), html);
  }
  // Taken after the file is written and before the update, so that only the update could change
  // it.
  const FileStamp unchanged = StampOf(project + "web/" + PageFile(25));
  TWebTemplate engine(Settings(), box.data.tabWeb, project);
  // This engine has built no menus, so the test sets the template type and the menu folder itself.
  engine.templateType = 2;
  engine.menuFolder = project + "tempmenus/English/";
  Settings().SPACESAVINGMENUS = false;
  Settings().REFRESHMENUS = true;
  UpdateMenusInPages(engine, "English", false);

  const std::string patched = WebPage(24);
  EXPECT_NE(patched.find("<!--mmenu--><a href=\"../documents/home.html\">New</a><!--/mmenu-->"), std::string::npos);
  EXPECT_NE(patched.find("<!--smenu--><a class=\"smenu\" href=\"../documents/x.html\">New sub</a><!--/smenu-->"),
            std::string::npos);
  // The script between the menu_java marks is exchanged along with the menus, while the content
  // between the page marks stays.
  EXPECT_EQ(patched.find("old()"), std::string::npos);
  EXPECT_NE(patched.find("<!--page-->P<!--/page-->"), std::string::npos);
  EXPECT_EQ(StampOf(project + "web/" + PageFile(25)), unchanged);
  // No menu to patch: the page is composed again instead.
  EXPECT_NE(WebPage(26).find("<!--mmenu--><a href=\"../documents/home.html\">New</a><!--/mmenu-->"), std::string::npos);
}

}  // namespace
}  // namespace vlm
