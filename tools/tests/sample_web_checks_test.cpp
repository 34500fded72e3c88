// The sample as a visitor's browser meets it: built in each colour style with
// a mobile page for every page (made as the mobile page editor makes them),
// with a page of the shipped widgets, and with every special page of New
// Page, served by php -S and checked in headless Chromium at 1366 and 375 px by
// tools/web_checks/check_pages.mjs (html-validate's recommended rules,
// axe-core's critical and serious violations, page errors, sideways scroll,
// missing files, requests to other hosts).
//
// What the checks find today and is being mended elsewhere is listed below
// with the branch of work that mends it; a listed finding that is gone fails
// too, so the list is cut as the mends land and stays true.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/core/document.h"
#include "document/core/vdoc.h"
#include "foundation/testing/program_home.h"
#include "generation/core/generation_services.h"
#include "generation/core/mobile/mobile_page_edit.h"
#include "platform/dataset/dataset.h"
#include "plugins/core/polls/html_poll_settings.h"
#include "plugins/core/widgets/dropdown_settings.h"
#include "foundation/core/web/webtext_html.h"
#include "platform/testing/command_output.h"
#include "platform/testing/php_server.h"
#include "platform/testing/temp_folder.h"
#include "program/core/build_time_services.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/project/project.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/tdm.h"
#include "site/testing/sample_rows.h"
#include "tools/tests/new_layout_blocks.h"
#include "tools/tests/tool_run.h"
#include "tools/tests/web_checks.h"
#include "tools/tests/widget_page_parts.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Page, check: found today and mended by the branch named. The lead deletes
// a branch's rows once it is merged.
const std::vector<testing::ExpectedFinding> kSampleFindings = {
    {"widgets", "en/home.html", "html-validate:no-deprecated-attr",
     "open: the inline frame's scrolling setting has no CSS form a browser honours in the framed page"},
};

// Every page of the sample gets its mobile page as the mobile page editor
// writes one on OK: the page's content, shown on the mobile menu.
void MakeMobilePages(const std::string& projects) {
  const testing::ScopedProgramFolder program(testing::BuiltProgramFolder());
  const BuildTimeServices services;
  ASSERT_EQ(OpenProject(projects, "demo", false, false), kOpenOk);
  Dataset& pages = dm().tabWeb;
  std::vector<int> ids;
  for (pages.First(); !pages.Eof(); pages.Next()) ids.push_back(pages.FieldByName("W_ID").AsInteger());
  for (int id : ids) {
    ASSERT_TRUE(pages.Locate("W_ID", Value(id)));
    richdoc::Document document;
    const richdoc::VdocResult loaded = richdoc::LoadVdoc(pages.FieldByName("W_PAGE").AsString(), document, "page");
    ASSERT_TRUE(loaded.ok) << id << ": " << loaded.message;
    pages.Edit();
    StoreMobileMenuOption(pages, 1);
    pages.Post();
    const MobilePageWrite written = WriteEditedMobilePage(*Project()->settings, pages, document);
    ASSERT_TRUE(written.ok) << id << ": " << written.message;
  }
  CloseProject();
}

// The English home page of the sample holding the widgets of the shipped
// template with their default settings, a sortable table, the text size
// buttons and a start-up call of jQuery.
constexpr int kEnglishHomeId = 24;
constexpr const char* kShippedWidgetsPage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vdoc version=\"1\">\n"
    "<text para=\"7\" style=\"41\">Widgets</text>\n<text>%TEXT-SIZE%</text>\n"
    "<picture para=\"1\" tag=\"%SITEMAP&amp;type=PLUGIN&amp;ImageName=sitemap.jpg&amp;&lt;params&gt;&lt;/params&gt;"
    "&amp;%\" name=\"sitemap.gif\"/>\n"
    "<picture para=\"1\" tag=\"%INLINEFRAME&amp;type=PLUGIN&amp;NAME=prices&amp;ID=&amp;TITLE=Prices&amp;CLASS=&amp;"
    "IFRAMETAG=&amp;ALIGN=0&amp;HALIGN=0&amp;CSSBORDER=&amp;CSS=&amp;HEIGHT=&amp;HAUTO=TRUE&amp;HPRO=FALSE&amp;"
    "WAUTO=FALSE&amp;WIDTH=100&amp;WPRO=TRUE&amp;pc_on=false&amp;SCROLLING=1&amp;&lt;SOURCE&gt;prices.html"
    "&lt;/SOURCE&gt;&amp;%\" name=\"inlineframe.gif\"/>\n"
    // The code calls jQuery as the page starts: jQuery comes, deferred, and the call waits for it.
    "<picture para=\"1\" tag=\"%HTMLCODE&amp;type=PLUGIN&amp;&lt;CODE&gt;%3Cem%3Ecoded%20here%3C%2Fem%3E"
    "%3Cscript%3E%24(function()%7B%24(%22em%22).addClass(%22ready%22)%3B%7D)%3B%3C%2Fscript%3E&lt;/"
    "CODE&gt;&lt;CHRSET&gt;-1&lt;/CHRSET&gt;&amp;%\" name=\"htmlcode.gif\"/>\n"
    "<picture para=\"1\" tag=\"%MARQUEE&amp;type=PLUGIN&amp;&lt;CODE&gt;Sale%20today&lt;/CODE&gt;"
    "&amp;behavior=scroll&amp;direction=left&amp;loop=-1&amp;height=-100&amp;width=-100&amp;scamount=6&amp;"
    "scdelay=85&amp;truespeed=60&amp;bgcolor=none&amp;%\" name=\"marquee.gif\"/>\n"
    "<picture para=\"1\" tag=\"%GOOGLEMAPS&amp;type=PLUGIN&amp;ImageName=googlemaps.gif&amp;address=Main%20St%201"
    "&amp;zoom=12&amp;mapheight=300&amp;mapwidth=100%&amp;%\" name=\"googlemaps.gif\"/>\n"
    "<table tag=\"%sortable=TRUE&amp;\" border=\"1\">\n"
    "<row><cell><text>Name</text></cell><cell><text>Size</text></cell></row>\n"
    "<row><cell><text>b</text></cell><cell><text>10</text></cell></row>\n</table>\n</vdoc>\n";

// An HTML poll as its dialog makes it.
HtmlPollSettings WheelPoll() {
  HtmlPollSettings poll;
  poll.title = "Which wheel?";
  poll.pollId = "1000";
  return poll;
}

// The shipped widgets' page with the other widgets of the Widgets bar: a
// drop-down of pages, an HTML poll, social bookmarks, an RSS reader of
// FeedUrl, the randomizer of RandomizerTag, a Flash poll, an ad unit, a
// Facebook button, a YouTube video, and the page items Inserted of the
// widgets the running program put on the page.
std::string EveryWidgetPage(const std::string& feedUrl, const std::string& randomizerTag, const std::string& inserted) {
  DropDownSettings menu;
  menu.items = {{"Pick a page", ""}, {"Prices", "../en/prices.html"}, {"Contact", "../en/contact.html"}};
  const HtmlPollSettings poll = WheelPoll();
  std::vector<std::pair<std::string, std::string>> widgets = {
      {DropDownTag(menu), "dropdown.gif"},
      {HtmlPollTag(poll, -1, false), "pollhtml.gif"},
      {"%BOOKMARKS&type=PLUGIN&providers=1&ImageName=bookmarks.gif&%", "bookmarks.gif"},
      {testing::RssWidgetTag(feedUrl), "rss.gif"},
      {randomizerTag, "randomizer.jpg"}};
  widgets.insert(widgets.end(), testing::kDialogWidgetTags.begin(), testing::kDialogWidgetTags.end());
  std::string more;
  for (const auto& [tag, picture] : widgets)
    more += "<picture para=\"1\" tag=\"" + HtmlEncode(tag) + "\" name=\"" + picture + "\"/>\n";
  const std::string shipped = kShippedWidgetsPage;
  return shipped.substr(0, shipped.rfind("</vdoc>")) + more + inserted + "</vdoc>\n";
}

struct SampleBuild {
  std::string style;  // "" the default one
  bool mobilePages = false;
  std::string homePage;  // a page document for the English home page, "" the sample's
  std::string pollsIni;  // the project's HTML polls as their dialog stores them, "" none
  // Writes what the widgets need into the copied project (in Projects, named
  // "demo"); the home page then, when set.
  std::function<std::string(const std::string& projects)> homePageOf;
};

// The sample built as Build says; the site's web folder.
std::string BuildSample(const testing::TempFolder& work, const std::string& home, const SampleBuild& build) {
  fs::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", fs::copy_options::recursive);
  if (!build.pollsIni.empty()) work.Write("demo/polls.ini", build.pollsIni);
  if (!build.style.empty())
    work.Write("demo/web.ini",
               testing::ReadFileBytes(work.path() + "demo/web.ini") + "WEBDEFTEMPLATESTYLE=" + build.style + "\r\n");
  const std::string homePage = build.homePageOf ? build.homePageOf(work.path()) : build.homePage;
  if (!homePage.empty()) {
    const std::string page = work.Write("home.vdoc", homePage);
    const testing::ToolRun set =
        testing::RunTool(VLM_TABLE_TOOL, home,
                         "'" + work.path() + "demo/Web.xml' --set-page " + std::to_string(kEnglishHomeId) + " " + page);
    EXPECT_EQ(set.exitCode, 0) << set.output;
  }
  if (build.mobilePages) MakeMobilePages(work.path());
  const testing::ToolRun run = testing::RunTool(VLM_BUILD_TOOL, home, work.path() + "demo");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return work.path() + "demo/web/";
}

void CheckSample(const std::string& style) {
  const std::string missing = testing::MissingWebCheckTools(VLM_SOURCE_DIR);
  if (!missing.empty()) GTEST_SKIP() << missing;
  const testing::StagedProgramHome home;
  const testing::TempFolder work;
  const std::string web =
      BuildSample(work, home.path(), {.style = style, .mobilePages = true, .homePage = {}, .pollsIni = {}});
  if (::testing::Test::HasFatalFailure()) return;
  const std::vector<std::string> pages = testing::SitePages(web);
  ASSERT_GT(pages.size(), 20u) << "the sample's pages and their mobile pages";
  const testing::PhpServer server(web);
  const testing::WebCheckRun run = testing::RunWebChecks(VLM_SOURCE_DIR, server.Url(""), pages, {});
  ASSERT_TRUE(run.ran) << run.output;
  for (const std::string& problem :
       testing::CompareFindings(run.findings, kSampleFindings, style.empty() ? "v4" : style, pages))
    ADD_FAILURE() << problem;
}

TEST(SampleWebChecks, DefaultStyleAndItsMobilePages) { CheckSample(""); }
TEST(SampleWebChecks, DarkStyleAndItsMobilePages) { CheckSample("v5"); }

// The special pages New Page makes, added to the sample (in its last page's
// folder, documents/) with their default settings: id, page type, menu name,
// the address a visitor opens and the content New Page loads for the kind
// (its default in install/wizard/, "" the sample's text).
struct SpecialPage {
  int id;
  int type;
  const char* name;
  const char* address;
  const char* content = "";
};
constexpr SpecialPage kSpecialPages[] = {
    {90, page_type::kCalendar, "Events", "documents/90_calendar.php"},
    {91, page_type::kBlog, "News", "documents/91_blog.php"},
    {92, page_type::kGuestbook, "Guests", "documents/92_guestbook.php"},
    {93, page_type::kRequest, "Ask", "documents/93.html", "Default.r18"},
    {94, page_type::kNewsletter, "Letters", "documents/94.html", "Default.r133"},
    {95, page_type::kLogin, "Members", "documents/95.html", "Default.r22"},
    {96, page_type::kPhotoblog, "Photos", "documents/96_photoblog.php"},
    {97, page_type::kPodcast, "Podcast", "documents/97_podcast.php"},
    {98, page_type::kSearch, "Find", "documents/98.html"},
    {99, page_type::kSurvey, "Survey", "documents/99_survey.php"},
    {100, page_type::kOnlineEditable, "Editable", "documents/100_vlmedit.php"},
    {101, page_type::kErrorPage, "Missing", "documents/101.html"},
};

TEST(SpecialPagesWebChecks, EverySpecialPageOfNewPage) {
  const std::string missing = testing::MissingWebCheckTools(VLM_SOURCE_DIR);
  if (!missing.empty()) GTEST_SKIP() << missing;
  const testing::StagedProgramHome home;
  const testing::TempFolder work;
  fs::copy(VLM_SAMPLE_PROJECT, work.path() + "demo", fs::copy_options::recursive);
  const std::string table = work.Read("demo/Web.xml");
  const std::string last = testing::LastTableRow(table);
  std::string rows;
  std::vector<std::string> pages;
  for (const SpecialPage& page : kSpecialPages) {
    const std::string content =
        *page.content
            ? testing::ReadFileBytes(std::string(VLM_SOURCE_DIR) + "program-folder/install/wizard/" + page.content)
            : std::string();
    rows += testing::SampleRowAs(last, page.id, page.type, page.name, content) + "\n";
    pages.push_back(page.address);
  }
  work.Write("demo/Web.xml", testing::WithRows(table, rows));
  const testing::ToolRun run = testing::RunTool(VLM_BUILD_TOOL, home.path(), "--full " + work.path() + "demo");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const testing::PhpServer server(work.path() + "demo/web/");
  const testing::WebCheckRun checks = testing::RunWebChecks(VLM_SOURCE_DIR, server.Url(""), pages, {});
  ASSERT_TRUE(checks.ran) << checks.output;
  for (const std::string& problem : testing::CompareFindings(checks.findings, kSampleFindings, "special", pages))
    ADD_FAILURE() << problem;
}

// One layout block of each kind, as the Blocks ribbon inserts it on the
// style's content background, on the sample's home page.
struct LayoutsStyle {
  const char* style;       // "" the default one
  const char* background;  // the content area's background there, as the editor shows it
};
constexpr LayoutsStyle kLayoutsStyles[] = {{"", "ffffff"}, {"v5", "1b2230"}};

TEST(LayoutsWebChecks, APageOfEveryLayoutBlock) {
  const std::string missing = testing::MissingWebCheckTools(VLM_SOURCE_DIR);
  if (!missing.empty()) GTEST_SKIP() << missing;
  const testing::StagedProgramHome home;
  for (const LayoutsStyle& layouts : kLayoutsStyles) {
    SCOPED_TRACE(layouts.style);
    const testing::TempFolder work;
    // The slide bar's picker puts the arrows' picture into the site with the
    // block; the accordion's title pictures are the project's (any picture
    // stands in for them here).
    const std::string arrows = std::string(VLM_SOURCE_DIR) + "program-folder/presets/media/nav.gif";
    fs::create_directories(work.path() + "demo/web/extimages");
    fs::copy_file(arrows, work.path() + "demo/web/extimages/nav.gif");
    fs::create_directories(work.path() + "demo/images");
    fs::copy_file(arrows, work.path() + "demo/images/" + testing::kAccordionTitlePicture);
    const std::string web = BuildSample(work, home.path(),
                                        {.style = layouts.style,
                                         .mobilePages = false,
                                         .homePage = testing::NewLayoutBlocksPage(HtmlToColor(layouts.background)),
                                         .pollsIni = {}});
    const testing::PhpServer server(web);
    const std::vector<std::string> pages = {"en/home.html"};
    const testing::WebCheckRun run = testing::RunWebChecks(VLM_SOURCE_DIR, server.Url(""), pages, {});
    ASSERT_TRUE(run.ran) << run.output;
    for (const std::string& problem : testing::CompareFindings(run.findings, kSampleFindings, "layouts", pages))
      ADD_FAILURE() << problem;
  }
}

// The map's, the ad's, Facebook's and the video's services are the hosts the
// owner chose by inserting them; the feed comes from a server of its own.
TEST(WidgetsWebChecks, APageOfTheShippedWidgets) {
  const std::string missing = testing::MissingWebCheckTools(VLM_SOURCE_DIR);
  if (!missing.empty()) GTEST_SKIP() << missing;
  const testing::StagedProgramHome home;
  // The widgets' own program files (templates of the ad, the Facebook
  // button, the share links, the layers, the Flash poll), as a program has them.
  fs::create_directory_symlink(testing::BuiltProgramFolder() + "plugins", home.path() + "plugins");
  const testing::TempFolder work, feedSite;
  feedSite.Write("feed.xml", testing::kWidgetFeed);
  const testing::PhpServer feeds(feedSite.path());
  const std::string web =
      BuildSample(work, home.path(),
                  {.style = {},
                   .mobilePages = false,
                   .homePage = {},
                   .pollsIni = "[1000]\r\n" + PollBlockContent(WheelPoll()) + "<rev>1</rev>\r\n",
                   .homePageOf = [&](const std::string& projects) {
                     return EveryWidgetPage(feeds.Url("/feed.xml"), testing::WriteTwoEntryRandomizer(projects),
                                            testing::AddEditorInsertedWidgets(projects + "demo/"));
                   }});
  if (::testing::Test::HasFailure()) return;
  const testing::PhpServer server(web);
  const std::vector<std::string> pages = {"en/home.html"};
  const testing::WebCheckRun run =
      testing::RunWebChecks(VLM_SOURCE_DIR, server.Url(""), pages,
                            {"maps.google.com", "www.google.com", "pagead2.googlesyndication.com",
                             "connect.facebook.net", "www.youtube-nocookie.com"});
  ASSERT_TRUE(run.ran) << run.output;
  EXPECT_NE(testing::ReadFileBytes(web + "en/home.html").find("rnd_"), std::string::npos) << "the randomizer's entries";
  for (const std::string& problem : testing::CompareFindings(run.findings, kSampleFindings, "widgets", pages))
    ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace vlm
