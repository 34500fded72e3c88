// Navigation macros and template sitemaps over a small site index.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>

#include "foundation/core/text/search/text_search.h"
#include "generation/core/navigation/navigation_builders.h"
#include "generation_site.h"
#include "platform/testing/site_browser.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"

namespace vlm {
namespace {

// Three visible menus (one page of Fruit is a sub-page) and one hidden menu.
constexpr const char* kIndex =
    "[WHOLE][END]\r\n"
    "[English]Fruit|../documents/apple.html|Fruit|0|0|FALSE|FALSE|\r\n"
    "      apple|../documents/apple.html|Fruit|0|0|FALSE|FALSE|||<id>1|1|1|apple</id>\r\n"
    "      Banana|../documents/banana.html|Fruit|0|0|FALSE|FALSE|||<id>2|1|2|Banana</id>\r\n"
    "      seed|../documents/seed.html|Fruit|1|0|FALSE|FALSE|||<id>3|1|2|Banana</id>\r\n"
    "Nuts|../documents/avocado.html|Nuts|0|0|FALSE|FALSE|\r\n"
    "      avocado|../documents/avocado.html|Nuts|0|0|FALSE|FALSE|||<id>4|4|4|avocado</id>\r\n"
    "Hidden|../documents/h.html|Hidden|0|0|FALSE|TRUE|\r\n"
    "      h|../documents/h.html|Hidden|0|0|FALSE|TRUE|||<id>5|5|5|h</id>\r\n"
    "Veg|../documents/carrot.html|Veg|0|0|FALSE|FALSE|\r\n"
    "      carrot|../documents/carrot.html|Veg|0|0|FALSE|FALSE|||<id>6|6|6|carrot</id>\r\n"
    "      leek|../documents/leek.html|Veg|0|0|FALSE|FALSE|||<id>7|6|7|leek</id>\r\n"
    "[END]\r\n";

// The tests share the index above, so their expected counts and orders follow from it: three
// visible menus holding six pages, one of them a sub-page, and a hidden menu with one page.
class NavigationTest : public testing::GenerationSite {
 protected:
  void SetUp() override {
    GenerationSite::SetUp();
    box.root.Write(project.substr(box.root.path().size()) + "sitemap.ini", kIndex);
    // The expected markup spells line breaks without a slash, so the tag ending is fixed here and
    // not left to whatever the settings hold.
    projectOutputValues().tagEnd = ">";
    Settings().HTML_OUTPUT = "HTML";
  }
  // A fresh request for each call, so a test can change its copy, as the alphabetic one does,
  // without touching the others. The folder makes the links climb one level to reach documents/
  // again.
  SitemapRequest English() {
    SitemapRequest request;
    request.language = "English";
    request.pageFolder = "documents/";
    return request;
  }
  // Counts hits that do not overlap, since the search goes on behind each hit: aa is found twice
  // in aaaa. The part must not be empty, or the search would never advance.
  static int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++count;
    return count;
  }
};

TEST_F(NavigationTest, MenuSelector) {
  std::string page = "<p>%MENU-COMBOBOX(5)%</p><p>%MENU-COMBOBOX%</p>";
  // The last argument is the id of the current page. In the index 2 belongs to Banana, so that
  // option is the selected one further down.
  ExpandSitemapMacros("English", "Fruit", "documents/", 0, 2, page);
  EXPECT_EQ(Count(page, "size=\"5\""), 1);
  EXPECT_EQ(Count(page, "size=\"1\""), 1);
  EXPECT_EQ(page.find("h.html"), std::string::npos);  // all pages of the menu are hidden
  EXPECT_NE(page.find("<option selected=\"selected\" value=\"../documents/banana.html\">&nbsp;&nbsp;Banana</option>"),
            std::string::npos);
  // Depth shows as leading spaces: two for a page, as with Banana above, and four for seed, whose
  // first number in the index is 1.
  EXPECT_NE(page.find("value=\"../documents/seed.html\">&nbsp;&nbsp;&nbsp;&nbsp;seed"), std::string::npos);

  // A size that is not a number and a macro that is never closed both fall back to a list of one
  // line.
  for (const char* text : {"<p>%MENU-COMBOBOX(x)%</p>", "<p>%MENU-COMBOBOX(</p><p>rest</p>"}) {
    std::string odd = text;
    ExpandSitemapMacros("English", "Fruit", "", 0, 0, odd);
    EXPECT_NE(odd.find("size=\"1\""), std::string::npos) << text;
  }
  // An unclosed macro has no end of its own, so the replacement must stop at the end of its
  // paragraph; otherwise the text that follows would be swallowed.
  std::string open = "<p>%MENU-COMBOBOX(</p><p>rest</p>";
  ExpandSitemapMacros("English", "Fruit", "", 0, 0, open);
  EXPECT_NE(open.find("</select>\r\n</p><p>rest</p>"), std::string::npos) << open;
  // Without a language there is no section of the index to read, and the macro stays in the text
  // as it was.
  std::string noLanguage = "<p>%MENU-COMBOBOX%</p>";
  ExpandSitemapMacros("", "", "", 0, 0, noLanguage);
  EXPECT_EQ(noLanguage, "<p>%MENU-COMBOBOX%</p>");
}

TEST_F(NavigationTest, CategorySitemaps) {
  // The current menu, Nuts, is plain text and the others are links to their menu's page. The
  // hidden menu leaves no gap or separator behind.
  std::string alone = "<div>%CATEGORY-SITEMAP%</div>";
  ExpandSitemapMacros("English", "Nuts", "documents/", 0, 4, alone);
  EXPECT_EQ(alone,
            "<div><!--SM-CT-VER--><a class=\"rvts12\" href=\"../documents/apple.html\">Fruit</a><br>"
            "<span class=\"rvts8\">Nuts</span><br><a class=\"rvts12\" href=\"../documents/carrot.html\">Veg</a><br>"
            "<!--/SM-END--></div>");
  // The paragraph around the macro is turned into a centred div while the paragraph before it is
  // left alone. The style of the span that held the macro, rvts3, is carried over to the current
  // menu, Fruit.
  const std::string centred =
      BuildCategorySitemap(true, "<p>x</p><p class=\"rvps1\"><span class=\"rvts3\">%CATEGORY-SITEMAP-HOR%</span></p>",
                           "English", "Fruit", -1, 0, "");
  EXPECT_EQ(centred,
            "<p>x</p><div align=\"center\"><span class=\"rvts3\"><!--SM-CT-HOR--><span class=\"rvts3\">Fruit</span>"
            "&nbsp;\r\n<a class=\"rvts7\" href=\"../documents/avocado.html\">Nuts</a>&nbsp;\r\n"
            "<a class=\"rvts7\" href=\"../documents/carrot.html\">Veg</a>&nbsp;\r\n<!--/SM-END--></span></div>");
}

TEST_F(NavigationTest, BreadcrumbNamesTheLanguagesOnlyWhenThereAreSeveral) {
  // The 8 becomes the style of the links, rvts8, and the 12 that of the plain text, rvts12, which
  // is also handed to the language macro. The W_ macros stay in the result, to be filled in for
  // each page.
  const std::string two = BuildBreadcrumb("<p>%BREAD-CRUMB%</p>", 8, 12, "");
  EXPECT_NE(two.find("%SITELANGUAGES(12)% <a class=\"rvts8\" href=\"%W_CATEGORY_URL%\""), std::string::npos) << two;
  // One name with its closing bar counts as a single language, not as one language and an empty
  // second.
  Settings().SITELANGUAGES = "English|";
  const std::string one = BuildBreadcrumb("<p>%BREAD-CRUMB%</p>", 8, 12, "main");
  EXPECT_EQ(one.find("%SITELANGUAGES("), std::string::npos);
  EXPECT_NE(one.find("title=\"%W_CATEGORY%\" target=\"main\">%W_CATEGORY%</a> - <bc_sub>"), std::string::npos);
  EXPECT_NE(one.find("<span class=\"rvts12\" title=\"%W_MENUNAME%\">%W_MENUNAME%</span></p>"), std::string::npos);
}

TEST_F(NavigationTest, TemplateSitemapInColumns) {
  // The macro is given once in small letters and once in capitals, and both must be replaced.
  const std::string two = BuildSitemap("<p>%SITEMAP(vertical|2)%</p>%SITEMAP(VERTICAL|2)%", English());
  const size_t split = two.find("</td>");
  ASSERT_NE(split, std::string::npos) << two;
  // The first part ends at the first closed cell and the second at the first closed table, so the
  // table made for the second macro does not enter the counts.
  const std::string first = two.substr(0, split), second = two.substr(split, two.find("</table>") - split);
  // Three headings and six links make nine entries. Split over two columns, the odd one goes to
  // the first, hence 5 and 4; headings count like pages, so a menu may be divided between columns.
  EXPECT_EQ(Count(first, "<h4") + Count(first, "<a "), 5) << first;
  EXPECT_EQ(Count(second, "<h4") + Count(second, "<a "), 4) << second;
  EXPECT_EQ(Count(two, "<table>"), 2);  // both spellings of the macro replaced

  // With 0 columns no table is drawn and the entries stand directly in the div.
  const std::string one = BuildSitemap("%SITEMAP(VERTICAL|0)%", English());
  EXPECT_EQ(Count(one, "<td>"), 0);
  EXPECT_NE(one.find("<div class=\"sitemap\">\r\n<h4 class=\"menu\">Fruit</h4>"), std::string::npos) << one;
  EXPECT_NE(one.find("&nbsp;&nbsp;\r\n<a class=\"page\" href=\"../documents/seed.html\">seed</a>"), std::string::npos);
  EXPECT_EQ(one.find("Hidden"), std::string::npos);
}

TEST_F(NavigationTest, AlphabeticSitemapGroupsByFirstLetter) {
  SitemapRequest request = English();
  request.withSubPages = false;
  // The part before the bar is the format of the group headings; left empty, as here, it gives an
  // h4.
  const std::string page = BuildAlphabeticSitemap("%ABSITEMAP(|3)%", request);
  // The heading is the name of the group's first page in capitals and not the bare letter, so
  // avocado is listed below APPLE and before BANANA.
  const size_t a = page.find("<h4>APPLE</h4>");
  ASSERT_NE(a, std::string::npos) << page;
  EXPECT_LT(a, page.find(">apple</a>"));
  EXPECT_LT(page.find(">apple</a>"), page.find(">avocado</a>"));
  EXPECT_LT(page.find(">avocado</a>"), page.find("<h4>BANANA</h4>"));
  EXPECT_EQ(page.find("seed"), std::string::npos);
  // A format of one's own arrives with its angle brackets as entities, which are turned back. The
  // %s takes the group's name and the doubled percent sign becomes a single one.
  const std::string literal = BuildAlphabeticSitemap("%ABSITEMAP(&lt;b&gt;%s 100%%&lt;/b&gt;|1)%", request);
  EXPECT_NE(literal.find("<b>APPLE 100%</b>"), std::string::npos) << literal;
}

TEST_F(NavigationTest, ColumnSitemapWidths) {
  // This string is both read and changed by the call: its two width macros are filled in place, so
  // it has to be a variable.
  std::string style = "width:%BODY_WIDTH%px;col:%COLUMN_WIDTH%px";
  const std::string page = BuildColumnSitemap("<p>%COLUMNSITEMAP%</p>", English(), 120, style);
  // One column is drawn for each visible menu. Three columns of 120 plus 30 give the 390 of the
  // body.
  EXPECT_EQ(style, "width:390px;col:120px");
  EXPECT_EQ(Count(page, "<div class=\"col\">"), 3);
  EXPECT_NE(page.find("<b class=\"rvts1\">Fruit</b>\r\n<a class=\"rvts5\" href=\"../documents/apple.html\">apple</a>"),
            std::string::npos)
      << page;
}

// Each template sitemap as the shipped template draws it, in both styles:
// every visible page a link to its file, the hidden menu left out, no block
// macro left in the text, and nothing tidy calls an error.
TEST_F(NavigationTest, TheShippedTemplateDrawsEveryTemplateSitemap) {
  // The names as the index shows them. The files are all in small letters, so Banana has to be
  // turned into banana before its link is looked for.
  const char* const pages[] = {"apple", "Banana", "seed", "avocado", "carrot", "leek"};
  for (const char* style : {"v4", "v5"}) {
    Settings().projectTemplateFolder = std::string(VLM_SHIPPED_FOLDER) + "webtemplates/vandel21/" + style + "/";
    // The user's template folder is emptied so that the shipped folder set above is the only one
    // named.
    Settings().userTemplateFolder.clear();
    std::string columnStyle;
    const std::pair<const char*, std::string> maps[] = {
        {"vertical", BuildSitemap("%SITEMAP(VERTICAL|0)%", English())},
        {"vertical in columns", BuildSitemap("%SITEMAP(VERTICAL|2)%", English())},
        {"horizontal", BuildSitemap("%SITEMAP(HORIZONTAL)%", English())},
        {"menu line", BuildSitemap("%SITEMAP(CATEGORYLINE)%", English())},
        {"alphabetic", BuildAlphabeticSitemap("%ABSITEMAP(|3)%", English())},
        {"columns", BuildColumnSitemap("%COLUMNSITEMAP%", English(), 120, columnStyle)},
    };
    for (const auto& [kind, html] : maps) {
      SCOPED_TRACE(std::string(style) + " " + kind);
      for (const std::string page : pages) {
        const std::string file = std::string(1, static_cast<char>(std::tolower(page[0]))) + page.substr(1);
        EXPECT_TRUE(Contains(html, "href=\"../documents/" + file + ".html\">" + page + "</a>")) << page << "\n" << html;
      }
      EXPECT_FALSE(Contains(html, "h.html")) << html;
      // Any percent sign at all fails here, which is stricter than looking for known macros and
      // works because no name or file in the index contains one.
      EXPECT_FALSE(Contains(html, "%")) << html;
      // Tidy judges whole documents, so the fragment is put into a minimal valid page; whatever it
      // then reports comes from the map.
      EXPECT_EQ(testing::AnswerTidyErrors("<!DOCTYPE html>\n<html lang=\"en\"><head><title>Map</title></head><body>" +
                                          html + "</body></html>\n"),
                "");
    }
  }
}

}  // namespace
}  // namespace vlm
