// A page with the feed widget over PHP's built-in server, in both of the
// widget's forms (the script an HTML page calls, the PHP page's include): a
// feed in another encoding than UTF-8 shows the same text when it comes from
// the reader's cache as when it was fetched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/testing/php_server.h"
#include "platform/testing/site_browser.h"
#include "platform/testing/temp_folder.h"
#include "plugins/core/rss/rss_feed_list.h"
#include "plugins/core/rss/rss_widget.h"

namespace vlm {
namespace {

// Serves the feeds and notes every address asked of it.
constexpr const char* kFeedRouter =
    "<?php file_put_contents(__DIR__ . '/asked.txt', $_SERVER['REQUEST_URI'] . \"\\n\", FILE_APPEND);"
    "header('Content-Type: application/rss+xml'); readfile(__DIR__ . $_SERVER['REQUEST_URI']);";

std::string Feed(const std::string& encoding) {
  return "<?xml version=\"1.0\" encoding=\"" + encoding +
         "\"?><rss version=\"2.0\"><channel><title>Caf\xC3\xA9 news</title>"
         "<link>http://example.test/</link><item><title>Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
         "e</title>"
         "<description>\xC3\x9C"
         "ber alles</description></item></channel></rss>";
}

// The UTF-8 text as ISO-8859-1 bytes (every character here is below U+0100).
std::string Latin1(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = utf8[i];
    if (c < 0x80)
      out += static_cast<char>(c);
    else
      out += static_cast<char>(((c & 0x03) << 6) | (utf8[++i] & 0x3F));
  }
  return out;
}

// The ISO-8859-1 bytes as UTF-16 little endian with its byte order mark.
std::string Utf16(const std::string& latin1) {
  std::string out = "\xFF\xFE";
  for (char c : latin1) out += std::string{c, '\0'};
  return out;
}

// The widget's settings for the feed at Url.
std::string Widget(const std::string& url, const std::string& id) {
  return "%RSS&type=PLUGIN&<feedurl>" + UrlEncode(url) + "</feedurl><rss_id>" + id + "</rss_id>%";
}

TEST(RssReaderCache, FeedsInOtherEncodingsShowTheSameTextFromTheCache) {
  testing::TempFolder feedSite;
  feedSite.Write("latin1.xml", Latin1(Feed("ISO-8859-1")));
  feedSite.Write("utf16.xml", Utf16(Latin1(Feed("UTF-16"))));
  feedSite.Write("utf8.xml", Feed("UTF-8"));
  testing::PhpServer feeds(feedSite.path(), feedSite.Write("router.php", kFeedRouter));

  testing::TempFolder project;
  const std::string web = project.path() + "web/";
  const std::string shared = std::string(VLM_SHIPPED_FOLDER) + "webtemplates/___shared/";
  for (const char* folder : {"extdocs", "documents", "docs"}) std::filesystem::create_directories(web + folder);
  std::filesystem::copy_file(shared + "rssReaderjq.php", web + "extdocs/rssReader.php");
  std::filesystem::copy_file(shared + "utils.php", web + "documents/utils.php");
  const RssPlace htmlPage{.pageFile = "news.html", .folder = "docs/", .charsetName = "UTF-8", .languageCode = "en"};
  RssPlace phpPage = htmlPage;
  testing::PhpServer site(web);
  testing::SiteBrowser visitor(site.Url(""), project.path() + "jar");

  for (const char* name : {"latin1.xml", "utf16.xml", "utf8.xml"}) {
    const std::string url = feeds.Url("/") + name;
    NoteRssFeed(project.path(), url);
    // The HTML page's script tag, and the PHP page, each with its own widget.
    const std::string script = ExtractBetween(GenerateRssPlugin(Widget(url, "s1"), htmlPage).html, "src=\"../", "\"");
    ASSERT_FALSE(script.empty()) << name;
    phpPage.pageFile = std::string(name) + ".php";
    const std::string pageCall = "/docs/" + phpPage.pageFile;
    std::ofstream(web + "docs/" + phpPage.pageFile)
        << "<html><body>" << GenerateRssPlugin(Widget(url, "p1"), phpPage).html << "</body></html>";
    const std::string scriptCall = "/" + ReplaceAll(script, "&amp;", "&");
    const std::string first = visitor.Get(scriptCall).body;
    const std::string firstPage = visitor.Get(pageCall).body;
    // The script's JSON string escapes every non-ASCII character; the PHP page writes the page's UTF-8.
    EXPECT_TRUE(Contains(first, "Caf\\u00e9 news")) << name << ": " << first;
    EXPECT_TRUE(Contains(first, "Cr\\u00e8me br\\u00fbl\\u00e9e")) << name << ": " << first;
    EXPECT_TRUE(Contains(first, "\\u00dcber alles")) << name << ": " << first;
    EXPECT_TRUE(Contains(firstPage, "Caf\xC3\xA9 news")) << name << ": " << firstPage;
    EXPECT_TRUE(Contains(firstPage,
                         "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                         "e"))
        << name << ": " << firstPage;
    EXPECT_EQ(visitor.Get(scriptCall).body, first) << name;
    EXPECT_EQ(visitor.Get(pageCall).body, firstPage) << name;
  }
  EXPECT_EQ(feedSite.Read("asked.txt"), "/latin1.xml\n/utf16.xml\n/utf8.xml\n") << "second views come from the cache";
}

}  // namespace
}  // namespace vlm
