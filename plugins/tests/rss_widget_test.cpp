// The RSS widget's call of the site's feed reader in its script and PHP
// forms, the CSS of its boxes, the PHP form turned back into the script form,
// and the list of feed addresses the reader may fetch.
#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/rss/rss_feed_list.h"
#include "plugins/core/rss/rss_widget.h"

namespace vlm {
namespace {

// Feeds settings markers to GenerateRssPlugin and looks for pieces of the markup and CSS that come
// back. Rss wraps a test's entries in a marker with a fixed feed address and the id rss_3, so the
// expected strings may name both, while an RssPlace supplies the page's side: file name, folder,
// charset and language. PHP output also goes through the PHP command line's syntax check, and one
// test turns it back into a script with RssPhpToScript. The feed list is read both through
// ReadRssFeedList and by PHP itself.
std::string Rss(const std::string& entries) {
  return "%RSS&type=PLUGIN&<feedurl>http%3A%2F%2Ffeeds%2Eexample%2Ecom%2Fnews</feedurl><rss_id>rss_3</rss_id>" +
         entries + "%";
}

TEST(RssWidget, TheCallFollowsPageFormLayoutAndOptions) {
  struct Case {
    const char* name;
    std::string entries;
    RssPlace place;
    std::vector<std::string> has, lacks;
  };
  // The other places are copies of this one with small changes. The one called forced keeps the
  // .php file name but sets noPhp, so it must give the script form although the name asks for PHP.
  const RssPlace html{.pageFile = "news.html", .folder = "docs/", .charsetName = "UTF-8", .languageCode = "en"};
  RssPlace php = html;
  php.pageFile = "news.php";
  RssPlace second = php;
  second.ordinal = 2;
  RssPlace root = html;
  root.folder = "";
  root.charsetName = "windows-1251";
  RssPlace forced = php;
  forced.noPhp = true;
  // Each case lists text that must appear and text that must not. The layout number shows how
  // older settings are read: no entries give l=0, tic_h without a layout gives l=1, playlist gives
  // l=2, and an explicit layout of 3 is passed on as it is.
  const Case cases[] = {
      {"classic script form",
       "<display_order>dtmse</display_order><cache>1</cache>",
       html,
       {"<script type=\"text/javascript\" src=\"../extdocs/rssReader.php?action=&amp;url=http%3A%2F%2Ffeeds%2Eexample",
        "&amp;novid=1", "&amp;l=0\"> </script>", "&amp;tic_id=rss_3"},
       {"&amp;do=", "&amp;cache=0", "&amp;root=1", "chrset", "descstyle"}},
      {"playlist from older settings",
       "<playlist>1</playlist><autoplay>1</autoplay><cache>0</cache>",
       html,
       {"&amp;cache=0&amp;skin=", "&amp;l=2", "&amp;ap=1", "&amp;do="},
       {"&amp;pn=1", "tic_h"}},
      {"ticker without layout", "<tic_h>auto</tic_h><autoplay_t>0</autoplay_t>", html, {"&amp;l=1", "&amp;ap=0"}, {}},
      {"image board", "<layout>3</layout>", html, {"&amp;l=3"}, {"&amp;ap=", "&amp;max_page="}},
      {"root page in another charset",
       "<max_entry>150</max_entry><desc_style_on>true</desc_style_on>",
       root,
       {"&amp;root=1", "&amp;chrset=windows-1251", "&amp;m=150", "&amp;descstyle=1"},
       {}},
      {"social buttons and read more",
       "<social>true</social><rmc>More%20%22now%22</rmc>",
       html,
       {"&amp;fb=1&amp;tw=1", "&amp;rm=1&amp;rmc=More%20%22now%22"},
       {}},
      {"PHP page",
       "<datef>d-m-Y</datef>",
       php,
       {"<?php\r\n$_RSS[\"url\"]=\"http://feeds.example.com/news\";", "$_RSS[\"df\"]=\"d-m-Y\";",
        "$result=show_feed2($_RSS);", "$_RSS[\"l\"]=0;"},
       {"descstyle"}},
      {"second widget of a PHP page", "", second, {"$_RSS2[\"url\"]", "show_feed2($_RSS2)"}, {"$_RSS["}},
      {"protected PHP page", "", forced, {"<script type=\"text/javascript\""}, {"<?php"}},
      {"a setting cannot leave its PHP literal",
       "<etarget>x\";system('id');$a=\"</etarget>",
       php,
       {"$_RSS[\"etarget\"]=\"x\\\";system('id');\\$a=\\\"\";"},
       {}},
  };
  for (const Case& c : cases) {
    const RssOutput out = GenerateRssPlugin(Rss(c.entries), c.place);
    for (const std::string& part : c.has)
      EXPECT_TRUE(Contains(out.html, part)) << c.name << ": " << part << "\n" << out.html;
    for (const std::string& part : c.lacks)
      EXPECT_FALSE(Contains(out.html, part)) << c.name << ": " << part << "\n" << out.html;
    // Holds for every case, whatever its form: neither of these two names between percent signs
    // may be left in the output.
    EXPECT_FALSE(Contains(out.html, "%url%") || Contains(out.html, "%max%")) << c.name << ": " << out.html;
    // Script output has no PHP tags, so the syntax check would pass it without proving anything;
    // only places that get the PHP form are checked. The -l switch parses the page without running
    // it, so the quoted system call in the last case is not executed.
    if (c.place.pageFile.ends_with(".php") && !c.place.noPhp) {
      testing::TempFolder folder;
      const std::string file = folder.Write("page.php", out.html);
      EXPECT_EQ(testing::RunCommand("php -l " + file).exitCode, 0) << c.name << "\n" << out.html;
    }
  }
}

TEST(RssWidget, BoxAndEntryCss) {
  const RssPlace html{.pageFile = "a.html", .folder = "docs/", .charsetName = "UTF-8"};
  // Compared as a whole, so even a stray line break or an empty rule for a blank style fails.
  EXPECT_EQ(GenerateRssPlugin(Rss("<bo_css></bo_css><en_css></en_css>"), html).css, "");
  EXPECT_EQ(GenerateRssPlugin(Rss("<bo_css></bo_css><en_css></en_css><e_h>120</e_h><rows>1</rows>"), html).css,
            "#container_rss_3 .rs{height:120px;overflow:hidden;}\r\n#container_rss_3 .rs_full{width:0px;}\r\n");
  // The 1px border is taken off on both sides. Three columns share 300px, so each is 100 wide and
  // 98 inside its border; the height of 90 becomes 88.
  const std::string ticker =
      GenerateRssPlugin(Rss("<tic_h>90</tic_h><t_width>300px</t_width><tic_c>3</tic_c><tic_dir>1</tic_dir>"
                            "<en_css>border%3A1px%20solid%20%23000000%3B</en_css><bo_css>color%3Ared%3B</bo_css>"),
                        html)
          .css;
  EXPECT_TRUE(Contains(ticker, "#container_rss_3{color:red;}")) << ticker;
  EXPECT_TRUE(Contains(ticker, "width:98px;height:88px;overflow:hidden;float:left;}")) << ticker;
}

TEST(RssWidget, PhpFormsBecomeScriptsForTheBrowseView) {
  const RssPlace php{.pageFile = "news.php", .folder = "docs/", .charsetName = "UTF-8", .languageCode = "de"};
  // The paragraph in front shows that the script lands exactly where the PHP block stood.
  const std::string page = "<p>a</p>" + GenerateRssPlugin(Rss("<max>5</max>"), php).html + "<p>b</p>";
  const std::string shown = RssPhpToScript(page);
  EXPECT_FALSE(Contains(shown, "<?php")) << shown;
  EXPECT_TRUE(Contains(shown,
                       "<p>a</p><script type=\"text/javascript\" src=\"../extdocs/rssReader.php?action=true"
                       "&amp;url=http%3A%2F%2Ffeeds%2Eexample%2Ecom%2Fnews"))
      << shown;
  EXPECT_TRUE(Contains(shown, "&amp;max=5&amp;") && Contains(shown, "&amp;loc=de&amp;")) << shown;
  // A page without a PHP form comes back unchanged.
  EXPECT_EQ(RssPhpToScript("<p>no feed</p>"), "<p>no feed</p>");
}

TEST(RssFeedList, OnlyWebAddressesAreNotedAndEachOnce) {
  testing::TempFolder project;
  const std::string folder = project.path() + "/";
  // Of the five calls two leave an entry, in the order they were first noted: the repeated address
  // adds nothing, and the file: and javascript: addresses are turned away.
  NoteRssFeed(folder, "http://127.0.0.1:8080/feed.xml");
  NoteRssFeed(folder, "https://a.test/\"x\"");
  NoteRssFeed(folder, "http://127.0.0.1:8080/feed.xml");
  NoteRssFeed(folder, "file:///etc/passwd");
  NoteRssFeed(folder, "javascript:alert(1)");
  EXPECT_EQ(ReadRssFeedList(folder),
            (std::vector<std::string>{"http://127.0.0.1:8080/feed.xml", "https://a.test/\"x\""}));
  // Reads the list as PHP would: everything up to the first line break is skipped and the rest
  // must be JSON. Were the JSON to start on the first line, the decoding would fail and the output
  // would differ.
  const testing::CommandResult read =
      testing::RunCommand("php -r '$t=file_get_contents(\"" + folder +
                          "web/vlm_data/rss_feeds.vlm.php\");"
                          "echo json_encode(json_decode(substr($t,strpos($t,\"\\n\")+1),true));'");
  // PHP's json_encode writes a slash as \/ and a quote as \", and the C++ literal escapes those
  // backslashes and quotes once more.
  EXPECT_EQ(read.output, "[\"http:\\/\\/127.0.0.1:8080\\/feed.xml\",\"https:\\/\\/a.test\\/\\\"x\\\"\"]");
}

}  // namespace
}  // namespace vlm
