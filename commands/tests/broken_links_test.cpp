// The broken-link checker on a small generated site served by PHP's web
// server on 127.0.0.1: which links a page yields, how each is classified,
// and the exported report.
#include <gtest/gtest.h>

#include "commands/core/links/broken/link_check.h"
#include "commands/core/links/broken/page_links.h"
#include "platform/testing/php_server.h"
#include "platform/testing/temp_folder.h"
#include "site/tests/page_rows.h"

namespace vlm {
namespace {

// Each link in the sample stands for one rule. Those before and after the page markers are
// ignored, as are script, mail and phone links, a name without a dot, a bare # and #frm.
TEST(BrokenLinks, CollectsOutsideAndRelativeLinksOfThePagePartOnly) {
  const std::string page =
      "<a href=\"before.html\">x</a><!--page-->"
      "<a href=\"http://a.example/x?y=1&amp;z=2\">a</a> <img src=\"https://b.example/p.png\">"
      "<a href='http://c.example/q'>c</a> <a href=\"http://a.example/x?y=1&amp;z=2\">again</a>"
      "<a href=\"../documents/a.html\">d</a> <a href=\"#\">top</a> <a href=\"#frm\">f</a>"
      "<a href=\"contact\">no dot</a> <a href=\"javascript:go()\">js</a> <a href=\"mailto:a@b.com\">m</a>"
      "<a href=\"tel:+4912\">t</a> <a href=\"page.html#1\">self</a> <a href=\"my+file%20name.pdf\">f</a>"
      "<!--/page--><a href=\"after.html\">y</a>";
  // The order is that of first appearance, and the repeated address is listed once. Outside
  // addresses keep their &amp; as written, while relative ones lose a leading ../ and have + and
  // %20 turned into spaces.
  EXPECT_EQ(CollectLinksOfPage(page),
            (std::vector<std::string>{"http://a.example/x?y=1&amp;z=2", "https://b.example/p.png", "http://c.example/q",
                                      "documents/a.html", "page.html#1", "my file name.pdf"}));
  // Without the page markers nothing is collected, even though the link itself would qualify.
  EXPECT_TRUE(CollectLinksOfPage("<a href=\"a.html\">no page part</a>").empty());
}

TEST(BrokenLinks, ClassifiesLinksOfAGeneratedSiteAndExportsTheReport) {
  // Pages of the plain kind are written into the documents folder.
  testing::TempFolder project;
  // This page and the next two serve only as link targets, so they carry no page markers. The h2's
  // id and the anchor's name in docs/a.html are the two forms of bookmark a link may point to.
  project.Write("web/documents/about.html", "<h2 id=\"team\">Team</h2>");
  project.Write("web/documents/ok.html", "<p>fine</p>");
  project.Write("web/documents/docs/a.html", "<a name=\"part\"></a>");
  // This file really exists where ../../x leads from the documents folder, so reporting that link
  // as not found shows that targets outside the web folder do not count.
  project.Write("x", "outside the web folder");
  const std::string index =
      "<!--page--><a href=\"missing.html\">1</a><a href=\"about.html#nope\">2</a>"
      "<a href=\"about.html#team\">3</a><a href=\"docs/a.html#part\">4</a><a href=\"../../x\">5</a>"
      "<a href=\"index.html#1\">6</a><a href=\"#local\">7</a><a href=\"mailto:a@b.com\">8</a><span id=\"local\"></span>"
      "<a href=\"ok.html?v=2\">9</a><!--/page-->";
  project.Write("web/documents/index.html", index);
  // The web folder is the server's root, so the same pages can be reached both as files and under
  // /documents/.
  testing::PhpServer server(project.path() + "web");
  const std::string site = server.Url("/documents/");
  // Written only now because its links contain the server's address, which is not known until the
  // server has been made.
  project.Write("web/documents/links.html",
                "<!--page--><a href=\"" + site + "ok.html\">a</a><a href=\"" + site + "gone.html\">b</a><a href=\"" +
                    site + "about.html#team\">c</a><a href=\"" + site + "about.html#nobody\">d</a><!--/page-->");

  Dataset pages;
  testing::OpenPageRows(
      pages, {testing::PageRow(1, 0).File("index").Menu("Home"), testing::PageRow(2, 0).File("links").Menu("Links"),
              testing::PageRow(3, 145).File("about").Menu("Skipped")});
  // Three rows go in but two come out: the row with 145 is left out, although its file exists and
  // other pages link to it.
  const std::vector<PageLinks> collected = CollectPageLinks(pages, project.path(), {}, true);
  ASSERT_EQ(collected.size(), 2u);
  EXPECT_EQ(collected[0].fileName, "index.html");
  EXPECT_EQ(collected[0].menuName, "Home");

  // Relative links are looked up as files below this folder; links with the site's address go
  // through the network probes to the local server. Hence a missing target has two codes,
  // kFileNotFound for missing.html and kUrlNotFound for gone.html.
  LinkChecker checker(project.path() + "web/", NetworkProbes());
  std::vector<std::pair<std::string, int>> statuses;
  for (const PageLinks& page : collected)
    for (const std::string& link : page.links) statuses.emplace_back(link, checker.Check(link, page));
  // Listed page by page in the order the links stand, since the vectors are compared as sequences.
  // The query in ok.html?v=2 does not hinder finding the file, index.html#1 is valid although the
  // page has no such id, and #local is matched against the page that contains it.
  const std::vector<std::pair<std::string, int>> expected = {{"missing.html", kFileNotFound},
                                                             {"about.html#nope", kWrongBookmark},
                                                             {"about.html#team", kLinkValid},
                                                             {"docs/a.html#part", kLinkValid},
                                                             {"../x", kFileNotFound},
                                                             {"index.html#1", kLinkValid},
                                                             {"#local", kLinkValid},
                                                             {"ok.html?v=2", kLinkValid},
                                                             {site + "ok.html", kLinkValid},
                                                             {site + "gone.html", kUrlNotFound},
                                                             {site + "about.html#team", kLinkValid},
                                                             {site + "about.html#nobody", kWrongBookmark}};
  EXPECT_EQ(statuses, expected);

  // The wording depends on the counts: with errors both numbers are given, without errors only the
  // number of links, and with no links a sentence of its own.
  EXPECT_EQ(LinkCheckResultText(12, 4, true), "Link check finished. 12 links checked, 4 errors found.");
  EXPECT_EQ(LinkCheckResultText(3, 0, true), "Link check finished. (3) links are valid.");
  EXPECT_EQ(LinkCheckResultText(0, 0, false), "Link check finished. No external links found.");
  // A status without a wording of its own is shown with its number.
  EXPECT_EQ(LinkStatusText(500), "error: 500");
  // Every row, the heading included, ends with a semicolon before the line break, so a separator
  // follows the last field too.
  EXPECT_EQ(
      LinkReportCsv({{"Page ID", "Menu Name", "Page", "Link", "Status"}, {"1", "Home", "index.html", "x", "valid"}}),
      "Page ID;Menu Name;Page;Link;Status;\r\n1;Home;index.html;x;valid;\r\n");
}

}  // namespace
}  // namespace vlm
