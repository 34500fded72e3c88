// Restoring pages from a built site's sitemap.php: page lines give the
// page's names, menu, level, type, flags, id, language, folder and file
// name; a folder or file name that would leave the site skips its line;
// subpages go under the first page; a protected page keeps its login page.
#include <gtest/gtest.h>

#include "platform/codepage/codepage.h"
#include "site/core/operations/sitemap_restore.h"
#include "site/tests/page_operations_site.h"

namespace vlm {
namespace {

std::string SitemapPageLine(const std::string& name, const std::string& link, const std::string& menu, int level,
                            int type, int id, const std::string& language, const std::string& charset = "utf-8") {
  return "      #" + name + "|" + link + "|#" + menu + "|" + std::to_string(level) + "|" + std::to_string(type) +
         "|TRUE|FALSE|0||page|<id>" + std::to_string(id) + "|23|0||</id>|1|" + language + "|" + charset +
         "||FALSE|TRUE|FALSE|English|FALSE|0||0|FALSE|FALSE|\r\n";
}

// The line of a page protected by the login page LoginId.
std::string ProtectedBy(const std::string& line, int loginId) {
  const std::string open = "|TRUE|FALSE|0||";
  return line.substr(0, line.find(open)) + "|TRUE|TRUE|" + std::to_string(loginId) + "||" +
         line.substr(line.find(open) + open.size());
}

TEST(SitemapRestore, PageLinesBecomePagesAndUnsafeNamesAreSkipped) {
  const std::string text = "<?php echo \"hi\"; exit; /*\r\n#Home|index.html|#Home|0|0|FALSE|FALSE|0|\r\n" +
                           SitemapPageLine("Home", "index.html", "Home", 0, 0, 23, "English") +
                           SitemapPageLine("Team", "../about/team.html", "About", 1, 0, 24, "English") +
                           SitemapPageLine("Blog", "../news/25.php", "News", 0, 137, 25, "Deutsch") +
                           SitemapPageLine("Evil", "../../etc/passwd.html", "About", 0, 0, 26, "English") +
                           SitemapPageLine("Deep", "../sub/dir/file.html", "About", 0, 0, 27, "English") + "\r\n*/ ?>";
  const SitemapRestore restore = ReadSitemapPages(text);
  EXPECT_EQ(restore.skipped, 2);
  ASSERT_EQ(restore.pages.size(), 3u);
  const NewPageRequest& home = restore.pages[0];
  EXPECT_EQ(home.name, "Home");
  EXPECT_EQ(home.folder, "--root--");
  EXPECT_EQ(home.fileName, "index");
  EXPECT_EQ(home.pageId, 23);
  EXPECT_TRUE(home.hiddenInMenu);
  EXPECT_TRUE(home.hiddenInSearch);
  EXPECT_FALSE(home.hiddenInSitemap);
  EXPECT_EQ(home.contentTemplate, "default.r00");
  const NewPageRequest& team = restore.pages[1];
  EXPECT_EQ(team.menu, "About");
  EXPECT_EQ(team.folder, "about");
  EXPECT_EQ(team.fileName, "team");
  EXPECT_EQ(team.menuLevel, 1);
  const NewPageRequest& blog = restore.pages[2];
  EXPECT_EQ(blog.fileName, "") << "a file named after the page id takes no name";
  EXPECT_EQ(blog.language, "Deutsch");
  EXPECT_EQ(blog.pageType, 137);
  EXPECT_EQ(blog.contentTemplate, "");
}

TEST(SitemapRestore, TheRestoredPagesStandInThePageTableAndTree) {
  testing::PageOperationsSite site;
  const std::string text =
      "<?php echo \"hi\"; exit; /*\r\n" + SitemapPageLine("Start", "index.html", "Main", 0, 0, 900, "English") +
      ProtectedBy(SitemapPageLine("Team", "../about/team.html", "Main", 1, 0, 901, "English"), 905) + "*/ ?>";
  EXPECT_EQ(
      RestoreSitemapPages(ReadSitemapPages(text), [&](const NewPageRequest& r) { return site.web->CreatePage(r); }), 2);
  EXPECT_EQ(site.Text(900, "W_MENUNAME"), "Start");
  EXPECT_EQ(site.Text(901, "W_MENUIMAGE"), "about");
  EXPECT_EQ(site.Text(901, "W_SPECIALPAGEID"), "team");
  EXPECT_EQ(site.Text(901, "W_PROTECT"), "True") << "a protected page stays protected";
  EXPECT_EQ(site.Text(901, "ICON"), "905") << "by its login page";
  EXPECT_EQ(site.Text(900, "W_PROTECT"), "False");
  EXPECT_EQ(site.Text(900, "ICON"), "0");
  const PageTreeNode* team = site.tree->FindNodeById(901);
  ASSERT_NE(team, nullptr);
  ASSERT_NE(team->parent, nullptr);
  EXPECT_EQ(team->parent, site.tree->FindNodeById(900)) << "a subpage under the first page";
}

// A site of 8-bit pages writes each line in its page's code page: the pages
// come back with their own names, not with the bytes of one code page read
// as another.
TEST(SitemapRestore, LinesOfEightBitPagesComeBackWithTheirNames) {
  struct Case {
    int id;
    const char *name, *menu, *language, *charset;
    int codePage;  // 0: the line is UTF-8
  };
  const Case cases[] = {{900, "Αρχική", "Κύρια", "Ελληνικά", "Windows-1253", 1253},
                        {901, "Début", "Menü", "Français", "iso-8859-1", 1252},
                        {902, "Start", "Ελληνικά", "English", "UTF-8", 0}};
  std::string text = "<?php echo \"hi\"; exit; /*\r\n";
  for (const Case& c : cases) {
    const std::string line = SitemapPageLine(c.name, "index.html", c.menu, 0, 0, c.id, c.language, c.charset);
    text += c.codePage == 0 ? line : codepage::FromUtf8(line, c.codePage);
  }
  testing::PageOperationsSite site;
  EXPECT_EQ(RestoreSitemapPages(ReadSitemapPages(text + "*/ ?>"),
                                [&](const NewPageRequest& r) { return site.web->CreatePage(r); }),
            3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(site.Text(c.id, "W_MENUNAME"), c.name);
    EXPECT_EQ(site.Text(c.id, "W_CATEGORY"), c.menu);
    EXPECT_EQ(site.Text(c.id, "W_LANGUAGE"), c.language);
    EXPECT_NE(site.tree->FindLanguageNode(c.language), nullptr);
  }
}

}  // namespace
}  // namespace vlm
