/*
 * Checks the rules that turn a page's type, stored name and flags into file, link and folder
 * names, and the tables that sort page types into groups. Nothing here touches a disk or a
 * database: small helpers build a record and its settings, and tables list input and expected
 * result. Two things run through the cases: a stored name or folder must stay one single path part
 * whatever it contains, and a page that needs server code must end in ".php".
 */
#include "site/core/pages/page_name_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

using namespace page_type;

// The defaults make a page without a stored name and without protection, so a test spells out only
// what matters to it.
PageNameRecord Page(int id, int type, std::string fileName = {}, bool isProtected = false) {
  PageNameRecord page;
  page.id = id;
  page.type = type;
  page.fileName = std::move(fileName);
  page.isProtected = isProtected;
  return page;
}

// With strict extensions a stored name keeps its own spelling, as "Page.htm" shows below; the
// default settings change it to web form.
PageNamingSettings Strict() {
  PageNamingSettings settings;
  settings.strictExtensions = true;
  return settings;
}

TEST(PageNameRules, SanitizeFileName) {
  // Blanks become "_", letters become lower case and other characters are dropped: "a-b_c (1)!"
  // gives a-b_c_1. With hex set, bytes above 128 are written as capital hex digits instead, so C3
  // 9C gives "C39C".
  const struct {
    const char* name;
    bool hex;
    const char* ext;
    const char* expected;
  } cases[] = {
      {"My Page", false, ".html", "my_page.html"},
      {"Page.htm", false, ".php", "page.htm"},         // an own ending wins
      {"a-b_c (1)!", false, ".html", "a-b_c_1.html"},  // only web-safe characters stay
      {"\xC3\x9C"
       "ber",
       false, ".html", "ber.html"},
      {"\xC3\x9C"
       "ber",
       true, ".html", "C39Cber.html"},
      {"\x80x", true, "", "x"},                      // 128 itself is dropped
      {"a\"b\".\"c\"; ?>\r\n", false, ".html", ""},  // no extension of quotes and line breaks
  };
  for (const auto& c : cases) EXPECT_EQ(SanitizeFileName(c.name, c.hex, c.ext), c.expected) << c.name;
}

TEST(PageNameRules, NamesFromPageDataStayOneFileName) {
  const PageNamingSettings strict = Strict();
  const PageNamingSettings loose{};
  // Slashes and backslashes are dropped, not treated as folders: "a/../b\c.html" becomes
  // a..bc.html. If the rest begins with a dot, as with "../../evil.html" or ".htaccess", the page
  // falls back to its id, 7.html. The same happens when nothing usable stands before the
  // extension.
  const struct {
    const char* fileName;
    int type;
    const PageNamingSettings* settings;
    const char* page;
    const char* link;
  } cases[] = {
      {"../../evil.html", kNormal, &strict, "7.html", "7.html"},
      {"a/../b\\c.html", kNormal, &strict, "a..bc.html", "a..bc.html"},
      {"..", kNormal, &strict, "7.html", "7.html"},
      {"/", kNormal, &strict, "7.html", "7.html"},
      {".htaccess", kNormal, &strict, "7.html", "7.html"},
      {"Page.htm", kNormal, &strict, "Page.htm", "Page.htm"},
      {"../../evil.html", kNormal, &loose, "7.html", "7.html"},
      {"sub/page.html", kNormal, &loose, "subpage.html", "subpage.html"},
      {"\xC3\x9C\xC3\x9C.htm", kNormal, &loose, "7.html", "7.html"},
      {"a\r\nb.html", kNormal, &strict, "7.html", "7.html"},
      {"x\"y.\"php\"; ?>", kNormal, &loose, "7.html", "7.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    const PageNameRecord page = Page(7, c.type, c.fileName);
    EXPECT_EQ(PageOwnFileName(page, *c.settings), c.page);
    EXPECT_EQ(PageLinkFileName(page, *c.settings), c.link);
  }
  // A blog falls back to its id plus the given ending. "a/x.php" only loses its slash and stays
  // usable, while "/.." leaves nothing but dots.
  EXPECT_EQ(PageBaseFileName(Page(57, kBlog, "../../x.php"), "_blog.php", strict), "57_blog.php");
  EXPECT_EQ(PageBaseFileName(Page(57, kBlog, "a/x.php"), "_blog.php", strict), "ax.php");
  EXPECT_EQ(PageBaseFileName(Page(57, kBlog, "/.."), "_blog.php", strict), "57_blog.php");
}

TEST(PageNameRules, EditableAndProtectedPagesBecomePhp) {
  PageNamingSettings editable;
  // Editable pages are known by id through this callback, so page 7 is editable here.
  editable.isEditablePage = [](int id) { return id == 7; };
  EXPECT_EQ(PageOwnFileName(Page(7, kNormal, "Shop"), editable), "shop.php");
  // For an editor page the two names differ: its own file stays .html while links to it lead to
  // the .php file.
  EXPECT_EQ(PageOwnFileName(Page(7, kHtmlEditor, "Shop"), editable), "shop.html");
  EXPECT_EQ(PageLinkFileName(Page(7, kHtmlEditor, "Shop"), editable), "shop.php");
  EXPECT_EQ(PageOwnFileName(Page(8, kNormal, {}, true), {}), "8.php");
  // A protected shop's frame is a script too, so that it carries its guard.
  EXPECT_EQ(PageOwnFileName(Page(60, kShop, {}, true), {}), "60.php");
  EXPECT_EQ(PageOwnFileName(Page(63, kShopCheckout, {}, true), {}), "63.php");
  // A protected blog drops its stored name "news" and goes by its id.
  EXPECT_EQ(PageOwnFileName(Page(57, kBlog, "news", true), {}), "57.php");
  EXPECT_EQ(PageOwnFileName(Page(60, kShop, "store", true), {}), "60.php");
  // The shop's stored name "store" is not used for this file, protected or not; protection only
  // changes the extension.
  EXPECT_EQ(PageOwnFileName(Page(60, kShop, "store"), {}), "60.html");
}

TEST(PageNameRules, FolderValuesAreOneSafeFolderName) {
  // An empty value gives documents/, except for an intro page, which lies in the root. Calendar,
  // photoblog and podcast scripts have folders of their own, but only while the value is empty: a
  // calendar with the refused value ".." gets documents/ for both.
  const struct {
    int type;
    const char* value;
    const char* page;
    const char* script;
  } cases[] = {
      {kNormal, "shop", "shop/", "shop/"},
      {kNormal, "--root--", "", ""},
      {kNormal, "", "documents/", "documents/"},
      {kNormal, "a|b", "documents/", "documents/"},
      {kIntro, "", "", ""},
      {kCalendar, "", "documents/", "vlm_calendar/"},
      {kPhotoblog, "", "documents/", "photoblog/"},
      {kPodcast, "", "documents/", "podcast/"},
      {kGuestbook, "|", "documents/", "documents/"},
      {kNormal, "../x", "documents/", "documents/"},
      {kNormal, "/etc", "documents/", "documents/"},
      {kNormal, "..", "documents/", "documents/"},
      {kNormal, "a\\b", "documents/", "documents/"},
      {kCalendar, "..", "documents/", "documents/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(PageFolderOf(c.type, c.value), c.page);
    EXPECT_EQ(ScriptFolderOf(c.type, c.value), c.script);
  }
}

TEST(PageNameRules, SplitPageLink) {
  // keep decides whether the extension stays: " my_page.html " gives "my_page" without it, with
  // the blanks trimmed. Only the last folder of a longer path is returned, and a link ending in
  // "/" has an empty file name.
  const struct {
    const char* link;
    bool keep;
    const char* file;
    const char* folder;
  } cases[] = {
      {"../documents/123.html", true, "123.html", "documents"},
      {" my_page.html ", false, "my_page", ""},
      {"C:\\sites\\web\\my_page.html", true, "my_page.html", "web"},
      {"shop/", true, "", "shop"},
  };
  for (const auto& c : cases) {
    const PageLinkParts parts = SplitPageLink(c.link, c.keep);
    EXPECT_EQ(parts.fileName, c.file) << c.link;
    EXPECT_EQ(parts.folderName, c.folder) << c.link;
  }
}

TEST(PageTypes, NamesIconsAndHelpContexts) {
  // An unknown code such as 77 is treated in every respect as a normal page. Code -2 has a name of
  // its own but shares the help context and icons of a normal page. For some types protection
  // changes nothing, so icon numbers may repeat within a row.
  const struct {
    int type;
    const char* name;
    int help;
    int icons[4];  // in menu, protected in menu, hidden, protected hidden
  } cases[] = {
      {kNormal, "Normal_Page", 902, {9, 11, 10, 12}},
      {77, "Normal_Page", 902, {9, 11, 10, 12}},
      {kIntro, "INDEX_PAGE", 900, {7, 7, 8, 8}},
      {kFooter, "Footer_PAGE", 901, {9, 11, 10, 12}},
      {kBlog, "php_blog_page", 912, {35, 37, 36, 38}},
      {kSurvey, "mysql_survey_page", 917, {43, 45, 44, 46}},
      {kNewsletterSubmit, "Php_newsletter_submit_Page", 907, {53, 53, 10, 12}},
      {kShopCart, "mysql_shop_basket_page", 908, {21, 21, 54, 54}},
      {kCatalog, "mysql_php_lister_page", 909, {17, 19, 18, 20}},
      {kPhotoblogGallery, "php_photoblog_gallery_page", 902, {53, 53, 10, 12}},
      {-2, "newsletter_Form", 902, {9, 11, 10, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(GetPageTypeName(c.type, false), c.name);
    EXPECT_EQ(GetPageTypeHelpContext(c.type), c.help);
    // The two flags are "in the menu" and "protected", in that order, which is the order of the
    // icons array.
    EXPECT_EQ(GetPageTypeIcon(c.type, true, false), c.icons[0]);
    EXPECT_EQ(GetPageTypeIcon(c.type, true, true), c.icons[1]);
    EXPECT_EQ(GetPageTypeIcon(c.type, false, false), c.icons[2]);
    EXPECT_EQ(GetPageTypeIcon(c.type, false, true), c.icons[3]);
  }
  // The second argument selects the "_sql" name of a guestbook.
  EXPECT_EQ(GetPageTypeName(kGuestbook, true), "php_guestbook_page_sql");
  EXPECT_EQ(GetPageTypeName(kGuestbook, false), "php_guestbook_page");
}

TEST(PageTypes, Groups) {
  // The sub-records of a shop, 182 to 187, belong here, but the shop page itself, 181, does not.
  for (int type : {117, 118, 134, 135, 139, 148, 150, 182, 183, 184, 185, 186, 187, 191, 192})
    EXPECT_TRUE(IsSubRecordType(type)) << type;
  for (int type : {0, 18, 110, 111, 137, 181, 190}) EXPECT_FALSE(IsSubRecordType(type)) << type;
  for (int type : {20, 136, 137, 138, 143, 144, 147, 181, 190}) {
    EXPECT_TRUE(IsScriptPageType(type)) << type;
    EXPECT_TRUE(IsScriptNamedType(type)) << type;
  }
  // Script-named is the wider group: 117 is in it without being a script page. Being a sub-record
  // is not enough, as 139 shows.
  EXPECT_TRUE(IsScriptNamedType(117));
  EXPECT_TRUE(IsScriptNamedType(134));
  EXPECT_FALSE(IsScriptPageType(117));
  EXPECT_FALSE(IsScriptNamedType(139));
}

// The groups many files test, each with the codes it held when the files
// still spelled them out.
TEST(PageTypes, SharedGroupsHoldExactlyTheirCodes) {
  // holds is a plain function pointer, so every predicate can stand in the table beside the codes
  // it must accept.
  struct Group {
    const char* name;
    bool (*holds)(int);
    std::set<int> codes;
  };
  // The template codes 200 to 255 are built once because they are a group of their own and also
  // part of the duplicable types.
  std::set<int> templates;
  for (int code = 200; code <= 255; ++code) templates.insert(code);
  std::set<int> duplicable = {0, 1, 18, 19, 20, 133, 136, 137, 138, 143, 144, 147, 181, 190};
  duplicable.insert(templates.begin(), templates.end());
  const Group groups[] = {
      {"TooltipsAlwaysScripted", TooltipsAlwaysScripted, {136, 138, 139, 148, 150}},
      {"IsListerPageType", IsListerPageType, {181, 182, 183, 184, 185, 186, 187, 190, 191, 192}},
      {"IsShopOrCatalogPart", IsShopOrCatalogPart, {182, 183, 184, 185, 186, 187, 191, 192}},
      {"IsWholeFormPageType", IsWholeFormPageType, {18, 19, 133, 185}},
      {"IsAdminControlledPageType", IsAdminControlledPageType, {20, 133, 136, 137, 138, 143, 144, 147, 181, 190}},
      {"IsFileNameFixedType",
       IsFileNameFixedType,
       {117, 118, 134, 135, 139, 145, 148, 182, 183, 184, 185, 186, 187, 191, 192}},
      {"IsPageTemplateType", IsPageTemplateType, templates},
      {"TitleChangeRefreshesMenus",
       TitleChangeRefreshesMenus,
       {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {"IsDuplicablePageType", IsDuplicablePageType, duplicable},
  };
  // Every code from -3 to 300 is tried, not only the members, so a code added to a predicate by
  // mistake fails as surely as a missing one. The range goes past both ends of the templates, 199
  // and 256, and includes negative codes.
  for (const Group& group : groups)
    for (int code = -3; code <= 300; ++code)
      EXPECT_EQ(group.holds(code), group.codes.contains(code)) << group.name << " " << code;
}

}  // namespace
}  // namespace vlm
