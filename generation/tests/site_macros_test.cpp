// Site-wide expanders on the two-language fixture site: language and home
// page links, the search form, counter and login box as valid PHP, and
// remote inclusion against PHP's built-in server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "generation/core/macros/counter_login.h"
#include "generation/core/macros/language_links.h"
#include "generation/core/macros/page_macros.h"
#include "generation/core/macros/remote_include.h"
#include "generation/core/macros/site_search.h"
#include "platform/testing/command_output.h"
#include "generation/tests/generation_site.h"
#include "platform/dataset/dataset.h"
#include "platform/testing/php_server.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/ports/page_services.h"
#include "site/core/settings/output_values.h"
#include "site/core/table/tdm.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// Start page links as "../" + folder + file until the menu links take over.
class FolderFileLinks : public PageGenerationServices {
 public:
  // The result starts with "../" whatever the page, which the root page test relies on when it
  // strips three characters. fileName is an output: the caller gets the bare file name in it as
  // well as the whole link.
  std::string GetPageRelativeLink(const std::string&, Dataset& page, std::string& fileName) override {
    fileName = GetPageFileName(page, nullptr, false);
    return "../" + GetPageFolder(page, true) + fileName;
  }
};

// Runs the expanders with FolderFileLinks as the link source. The services are a program-wide
// setting, so the fixture has to put the earlier ones back after each test.
class SiteMacrosTest : public testing::GenerationSite {
 protected:
  void SetUp() override {
    GenerationSite::SetUp();
    // The setter hands back the services it replaces. They are kept, because the installed object
    // is a member and ends with this fixture.
    previous = setPageGenerationServices(&links);
  }
  void TearDown() override { setPageGenerationServices(previous); }
  // Expands a homepage macro standing alone, so the result is the bare link of that language's
  // start page. The tests build their expected text from it instead of fixing file names.
  std::string Link(const std::string& language) {
    Dataset& cursor = dm().tabWeb_clone;
    return ExpandHomepageMacro(nullptr, false, cursor, "English", false, "%HomePage:" + language + "%");
  }
  FolderFileLinks links;
  PageGenerationServices* previous = nullptr;
};

TEST_F(SiteMacrosTest, LanguageListsPointAtEachStartPage) {
  // Both links must exist and differ, or the comparison below would also accept a list that names
  // one page twice.
  const std::string english = Link("English"), german = Link("Deutsch");
  ASSERT_FALSE(english.empty());
  ASSERT_FALSE(german.empty());
  ASSERT_NE(english, german);

  // The link is made in two steps: the language expander writes a %HomePage:...% macro into each
  // href, and the homepage expander then turns it into the address. The order matters, since the
  // second step has nothing to find before the first has run.
  std::string page = ExpandSiteLanguagesMacros("<p>%SITELANGUAGES%</p>", Settings().SITELANGUAGES, true, "English");
  page = ExpandHomepageMacro(nullptr, false, dm().tabWeb_clone, "English", false, page);
  EXPECT_EQ(page, "<p>[<a class=\"rvts4\" href=\"" + english + "\">English</a>] - [<a class=\"rvts4\" href=\"" +
                      german + "\">Deutsch</a>]</p>");

  // Only the first step runs here, so the homepage macros are still visible. With an argument the
  // list has another shape: Deutsch comes first, the brackets are inside the links, and a " - "
  // follows the last entry too.
  page = ExpandSiteLanguagesMacros("%SITELANGUAGES(8)%", Settings().SITELANGUAGES, true, "English");
  EXPECT_EQ(page,
            "<a style=\"text-decoration:none;\" class=\"rvts8\" href=\"%HomePage:Deutsch%\">[Deutsch]</a> - "
            "<a style=\"text-decoration:none;\" class=\"rvts4\" href=\"%HomePage:English%\">[English]</a> - ");

  // The first argument picks the language and the second is the link text. The "../" stands before
  // a macro that is still to be expanded.
  EXPECT_EQ(ExpandSiteLanguagesMacros("%SITE_LANGUAGE(Deutsch,DE)%", Settings().SITELANGUAGES, true, "English"),
            "<a class=\"rvts4\" href=\"../%HomePage:Deutsch%\" >DE</a>");
}

TEST_F(SiteMacrosTest, HomePageInFramesetRootPageAndUnclosedMacro) {
  // Inside a frameset no address is written: the frame source becomes the %PAGE% macro.
  EXPECT_EQ(ExpandHomepageMacro(nullptr, false, dm().tabWeb_clone, "English", false,
                                "<frameset><frame src=\"%HOMEPAGE%\"></frameset>"),
            "<frameset><frame src=\"%PAGE%\"></frameset>");
  const std::string link = Link("English");
  // This has to hold before substr(3) below, which takes off exactly these three characters to get
  // the link for a page in the site's root.
  ASSERT_TRUE(link.starts_with("../"));
  EXPECT_EQ(ExpandHomepageMacro(nullptr, false, dm().tabWeb_clone, "English", true, "%HOMEPAGE%"), link.substr(3));
  // Without the closing percent sign the text comes back unchanged.
  EXPECT_EQ(ExpandHomepageMacro(nullptr, false, dm().tabWeb_clone, "English", false, "x %HOMEPAGE"), "x %HOMEPAGE");
}

TEST_F(SiteMacrosTest, SearchFormWithDefaultArgumentsHasOnlyThePageAndLanguageFields) {
  // Cleared first, so that the check for true further down shows that the expander itself sets it.
  Settings().USESEARCH = false;
  const std::string page =
      ExpandSiteSearchMacro("<div>%SITESEARCH(10,true,150)%</div>%SEARCH:SEARCH%", "English", "news/", 25, true, 0);
  // The end of a tag depends on the project's output kind, so the expected text takes it from the
  // same settings as the expander.
  const std::string& tagEnd = projectOutputValues().tagEnd;
  EXPECT_TRUE(Contains(page, "<div><!--search-->")) << page;
  EXPECT_TRUE(Contains(page, "<form id=\"search_form\" action=\"../documents/search.php\" method=\"post\">")) << page;
  EXPECT_TRUE(Contains(page, "<input type=\"hidden\" name=\"id\" value=\"25\"" + tagEnd)) << page;
  EXPECT_TRUE(Contains(page, "<input type=\"hidden\" name=\"lang\" value=\"0\"" + tagEnd)) << page;
  // 10 and true are the default arguments and write no mr and sa fields. The call with 5 and x"y
  // below shows both fields appearing.
  EXPECT_FALSE(Contains(page, "name=\"mr\"")) << page;
  EXPECT_FALSE(Contains(page, "name=\"sa\"")) << page;
  EXPECT_TRUE(Contains(page, "style=\"width:150px\"" + tagEnd)) << page;
  // The box is named by its button's word.
  EXPECT_TRUE(Contains(page, "<input type=\"search\" id=\"search_box\" name=\"q\" aria-label=\"Search\" ")) << page;
  EXPECT_TRUE(Contains(page, "</form><!--/search--></div>Search")) << page;
  EXPECT_TRUE(Settings().USESEARCH);

  // The quote in the argument must arrive as &quot;, or it would end the value attribute early.
  const std::string quoted = ExpandSiteSearchMacro("%SITESEARCH(5,x\"y,150)%", "English", "", 25, true, 0);
  EXPECT_TRUE(Contains(quoted, "name=\"sa\" value=\"x&quot;y\"")) << quoted;
  EXPECT_TRUE(Contains(quoted, "name=\"mr\" value=\"5\"")) << quoted;

  Settings().TEMPLSITESEARCH = false;
  EXPECT_EQ(ExpandSiteSearchMacro("a%SITESEARCH(10,true,150)%", "English", "", 1, false, 0),
            "a%SITESEARCH(10,true,150)%");
}

TEST_F(SiteMacrosTest, ProtectedPageWithSearchFormAndCounterPassesPhpLint) {
  Dataset& pages = dm().tabWeb;
  // Locate puts the cursor on page 25. Edit and Post work on that record, and the request below
  // reads the page from the same cursor.
  ASSERT_TRUE(pages.Locate("W_ID", Value(25)));
  pages.Edit();
  pages.FieldByName("W_PROTECT").SetBoolean(true);
  pages.Post();
  PageMacroRequest request;
  request.useRecord = true;
  request.page = &pages;
  request.lookup = &dm().tabWeb_clone;
  request.language = "English";
  request.pageId = 25;
  request.mobile = true;
  // The macros are placed between real PHP and HTML, so the lint sees their output in a whole
  // page. php -l only parses, so it does not matter that $central_admin is null.
  const std::string page = ExpandPageMacros(
      "<?php $central_admin = null; ?><html><head><!--scripts--><!--endscripts--></head><body>%LOGGED_INFO%"
      "%SITESEARCH(10,true,150)%<p class=\"rvps1\">%COUNTER(VISIBLE)%</p></body></html>",
      request);
  EXPECT_TRUE(Contains(page, "$central_admin->user_navigation();")) << page;
  EXPECT_TRUE(Contains(page, "documents/counter.php?pid=25&d=1&root=true&visible=1")) << page;
  EXPECT_TRUE(Contains(page, "&m=1&")) << page;
  EXPECT_TRUE(Settings().USECOUNTER);
  const std::string file = box.Projects() + "lint.php";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before php reads it.
  std::ofstream(file) << page;
  EXPECT_TRUE(Contains(testing::CommandOutput("php -l " + file), "No syntax errors")) << page;
}

class RemoteIncludeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    root = fs::temp_directory_path() / ("vlm_url_" + std::to_string(::getpid()));
    fs::create_directories(root / "pages");
    // The title and the body's class are there to be dropped: the expected insertion holds only
    // what is inside the body element.
    std::ofstream(root / "pages" / "p.html")
        << "<html><head><title>t</title></head><body class=\"b\"><p>Hello</p><img src=\"../pics/a.png\"></body></html>";
    // PHP's built-in server asks this script first. Returning true ends the request with what the
    // script sent; returning false lets the server look for a file of that name, which is how
    // p.html is served and missing.html is not found.
    std::ofstream(root / "router.php")
        << "<?php $u = $_SERVER['REQUEST_URI'];\n"
           "if ($u == '/big.html') { echo '<body>' . str_repeat('x', 3 * 1024 * 1024) . '</body>'; return true; }\n"
           "if ($u == '/tofile') { header('Location: file:///etc/hostname'); http_response_code(302); return true; }\n"
           "if ($u == '/toftp') { header('Location: ftp://127.0.0.1/x'); http_response_code(302); return true; }\n"
           "return false;\n";
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  std::filesystem::path root;
};

TEST_F(RemoteIncludeTest, InsertsTheBodyOfHttpPagesAndRefusesEverythingElse) {
  testing::PhpServer server(root.string(), (root / "router.php").string());
  const std::string address = server.Url("/pages/p.html");
  EXPECT_EQ(ExpandUrlMacros("<div>%URL(" + address + ")%</div>"),
            "<div><p>Hello</p><img src=\"" + server.Url("/pages/") + "pics/a.png\"></div>");
  // Forbidden schemes are tried directly and behind an http redirect, so checking only the first
  // address would not pass. The other two are a body of 3,145,728 characters and a missing page. A
  // refused macro leaves nothing behind, and its name is accepted in small letters.
  for (const std::string& refused :
       {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x"), server.Url("/tofile"),
        server.Url("/toftp"), server.Url("/big.html"), server.Url("/missing.html")})
    EXPECT_EQ(ExpandUrlMacros("[%url(" + refused + ")%]"), "[]") << refused;
  EXPECT_EQ(ExpandUrlMacros("[%URL(" + address), "[%URL(" + address);
}

}  // namespace
}  // namespace vlm
