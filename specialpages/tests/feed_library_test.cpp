// The shipped feed library of the special pages, run by PHP: an item's
// description follows the page's lines, HTML or text and picture width, the
// item count and expired items are obeyed, hostile text stays text, and
// addresses are the site's own whatever host the request named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// The feed vlm_feed_xml writes for two items with Options (a PHP array body),
// on a page of a site whose address is http://bikes.test/, asked for under
// another host.
std::string Feed(const std::string& options) {
  // The folder copies the layout of a built site, because the script finds the libraries by a path
  // relative to its own folder.
  testing::TempFolder site;
  for (const char* library : {"utils.php", "vlm_site.php", "vlm_feed.php"})
    site.Write(std::string("documents/") + library,
               testing::ReadFileBytes(std::string(VLM_PROGRAM_DATA_DIR) + "webtemplates/___shared/" + library));
  // The site's address differs from the HTTP_HOST set in the script, so a link built from the
  // request would show evil.example.
  site.Write("vlm_data/vlm_site.php", "<?php $vlm_site = array('address' => 'http://bikes.test');\n");
  const std::string script = site.Write(
      "en/9_blog.php",
      "<?php $_SERVER['HTTP_HOST'] = 'evil.example'; $_SERVER['SCRIPT_NAME'] = '/en/9_blog.php';\n"
      "require __DIR__ . '/../documents/vlm_feed.php';\n"
      "$channel = vlm_feed_channel(array('title' => 'Type title here...', 'ttl' => '15'), 'Wheels & <co>');\n"
      "$items = array(\n"
      "  array('title' => 'New', 'link' => 'http://bikes.test/en/9_blog.php?entry=2', 'date' => '2031-05-18 "
      "10:00:00',\n"
      "        'html' => '<p>One <b>bold</b></p><p><img src=\"a.png\" width=\"900\" height=\"600\"></p><p>Three</p>',\n"
      "        'expires' => strtotime('2031-05-18 23:59:59')),\n"
      "  array('title' => 'Old </title>', 'link' => 'http://bikes.test/en/9_blog.php?entry=1', 'date' => "
      "'2001-01-01',\n"
      "        'text' => \"Plain\\x01 <b>text</b>\", 'expires' => strtotime('2001-01-01 23:59:59'),\n"
      "        'enclosure' => array('url' => '../vlm_data/9_files/a.mp3', 'length' => 123, 'type' => 'audio/mpeg')));\n"
      "echo vlm_feed_xml($channel, $items, array(" +
          options + "));\n");
  // The -n switch makes PHP ignore php.ini, so the configuration of the machine cannot alter the
  // feed.
  return testing::CommandOutput("php -n '" + script + "'");
}

TEST(FeedLibrary, ItemsFollowThePagesFeedSettings) {
  struct Case {
    const char* name;
    std::string options;
    std::vector<std::string> has, lacks;
  };
  // Zero for items or lines means no limit. As text, the first item gives "One bold" and "Three",
  // since the paragraph with the picture leaves no line; one line gives "One bold ...". Width 120
  // replaces 900 and drops the height of 600. HTML is expected escaped, because a description
  // carries its markup as text. The control character must vanish, as XML 1.0 does not allow it.
  const Case cases[] = {
      {"text, all lines",
       "'items' => 0, 'lines' => 0, 'html' => false, 'image_width' => 0",
       {"<description>One bold\nThree</description>", "<description>Plain &lt;b&gt;text&lt;/b&gt;</description>",
        "<title>Old &lt;/title&gt;</title>", "<ttl>15</ttl>", "<title>Wheels &amp; &lt;co&gt;</title>",
        "<link>http://bikes.test/en/9_blog.php</link>",
        "<enclosure url=\"http://bikes.test/vlm_data/9_files/a.mp3\" length=\"123\" type=\"audio/mpeg\"/>"},
       {"<img", "\x01", "evil.example"}},
      {"text, one line",
       "'items' => 0, 'lines' => 1, 'html' => false, 'image_width' => 0",
       {"<description>One bold ...</description>"},
       {"Three"}},
      {"HTML with scaled pictures",
       "'items' => 0, 'lines' => 0, 'html' => true, 'image_width' => 120",
       {"&lt;b&gt;bold&lt;/b&gt;", "&lt;img width=&quot;120&quot; src=&quot;a.png&quot;&gt;"},
       {"900", "600"}},
      {"HTML cut to one line keeps its markup",
       "'items' => 0, 'lines' => 1, 'html' => true, 'image_width' => 0",
       {"<description>&lt;p&gt;One &lt;b&gt;bold&lt;/b&gt;&lt;/p&gt; ...</description>"},
       {"a.png", "Three"}},
      {"one item",
       "'items' => 1, 'lines' => 0, 'html' => false, 'image_width' => 0",
       {"<title>New</title>"},
       {"<title>Old"}},
      {"expired left out",
       "'items' => 0, 'lines' => 0, 'html' => false, 'image_width' => 0, 'hide_expired' => true",
       {"<title>New</title>"},
       {"<title>Old"}},
  };
  for (const Case& c : cases) {
    const std::string feed = Feed(c.options);
    // Checking the very start also catches a PHP message printed ahead of the XML, which would
    // make the feed unreadable.
    EXPECT_TRUE(feed.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">"))
        << c.name << feed;
    for (const std::string& part : c.has) EXPECT_TRUE(Contains(feed, part)) << c.name << ": " << part << "\n" << feed;
    // These parts may occur nowhere in the whole feed, not just outside one item.
    for (const std::string& part : c.lacks)
      EXPECT_FALSE(Contains(feed, part)) << c.name << ": " << part << "\n" << feed;
  }
}

}  // namespace
}  // namespace vlm
