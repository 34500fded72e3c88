// The feeds of a built site's special pages over PHP's built-in server carry
// the newest items: Reverse Posts orders a blog's, photoblog's or
// guestbook's own list only, while its feed and its recent posts or entries
// keep the newest; each guestbook entry and each calendar event has its own
// address in the feed, as link and as guid. On flat files and on a MySQL
// database.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::SiteBrowser;

// One entry of a feed as plain text. An element missing from the XML leaves its string empty,
// since pugixml's child_value returns "" for it.
struct FeedItem {
  std::string title, link, guid;
};

// The items of an RSS feed, in their order.
std::vector<FeedItem> FeedItemsOf(const std::string& xml) {
  pugi::xml_document document;
  std::vector<FeedItem> items;
  // XML that does not parse gives an empty list instead of a failure here, so callers notice it by
  // comparing titles or the item count, and print the raw feed themselves.
  if (!document.load_string(xml.c_str())) return items;
  for (const pugi::xml_node item : document.child("rss").child("channel").children("item"))
    items.push_back({item.child_value("title"), item.child_value("link"), item.child_value("guid")});
  return items;
}

// Ends each title with ";", so a single string comparison checks number, order and wording at
// once: two items give "Post three;Post two;", no items give "".
std::string FeedTitles(const std::vector<FeedItem>& items) {
  std::string titles;
  for (const FeedItem& item : items) titles += item.title + ";";
  return titles;
}

// GoogleTest constructs the fixture anew for each test and parameter, so each run starts from its
// own site_, and entries posted by one test don't shift the numbers another expects.
class BackEndFeeds : public ::testing::TestWithParam<testing::SiteStore> {
 protected:
  void SetUp() override {
    // A build report other than "" ends SetUp here, and GoogleTest then skips the test body, so
    // nothing is requested from a half-built site.
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
  }

  // The limit of two items is below the three posts the first test makes, so the oldest must drop
  // out. The guestbook needs no approval, so its visitors' entries show without an administrator's
  // step.
  BackEndSite site_{{{.id = 91, .type = 137, .name = "News", .text = {"Workshop news."}},
                     {.id = 92, .type = 138, .name = "Photos", .text = {"Our bikes."}},
                     {.id = 94, .type = 136, .name = "Events", .text = {"Our dates."}},
                     {.id = 95, .type = 144, .name = "Guests", .text = {"Tell us."}}},
                    "<ID:91>\r\nREVERSED=TRUE\r\nMAX_ITEMS_INRSS=2\r\nMAX_RECENT_ENTRIES=2\r\n</ID:91>\r\n"
                    "<ID:92>\r\nREVERSED=TRUE\r\nMAX_ITEMS_INRSS=2\r\nMAX_RECENT_ENTRIES=2\r\n</ID:92>\r\n"
                    "<ID:94>\r\nMAX_ITEMS_INRSS=2\r\n</ID:94>\r\n"
                    "<ID:95>\r\nREVERSED=TRUE\r\nMAX_ITEMS_INRSS=2\r\nREQUIRE_APPROVAL=FALSE\r\n</ID:95>\r\n",
                    testing::DatabaseFor(GetParam())};
};

TEST_P(BackEndFeeds, ReversePostsOrdersThePageWhileTheFeedAndRecentPostsKeepTheNewest) {
  const std::string photo = std::string(VLM_SAMPLE_PROJECT) + "images/bicycle.png";
  struct Case {
    const char* page;
    testing::FormFields files;
  };
  const Case cases[] = {{"/en/91_blog.php", {}}, {"/en/92_photoblog.php", {{"photo", photo}}}};
  SiteBrowser admin = site_.Administrator();
  for (const Case& c : cases) {
    const std::string page = c.page;
    // Posting order decides what counts as newest. The page is fetched again before each post to
    // send the token of its current form.
    for (const char* title : {"Post one", "Post two", "Post three"})
      admin.PostFiles(
          page + "?action=post",
          {{"title", title}, {"content", "<p>Text</p>"}, {"excerpt", ""}, {"csrf", CsrfTokenIn(admin.Get(page).body)}},
          c.files);
    const std::string feed = site_.Visitor().Get(page + "?rss=1").body;
    // A feed that followed the reversed page would start with "Post one"; with three posts and a
    // limit of two, that is the one left out.
    EXPECT_EQ(FeedTitles(FeedItemsOf(feed)), "Post three;Post two;") << page << ": " << feed;

    const std::string shown = site_.Visitor().Get(page).body;
    const size_t recent = shown.find("<ul class=\"recent_posts\">");
    ASSERT_NE(recent, std::string::npos) << page << ": " << shown;
    // The titles occur in both lists, so the page is cut where the recent posts start, and each
    // part is searched alone.
    const std::string listed = shown.substr(0, recent);
    EXPECT_LT(listed.find("Post one"), listed.find("Post three"))
        << page << ": the page's list is reversed: " << listed;
    // The length is the distance from the list's start to its first closing tag, which keeps any
    // text after the list out of the checks.
    const std::string newest = shown.substr(recent, shown.find("</ul>", recent) - recent);
    EXPECT_LT(newest.find("Post three"), newest.find("Post two")) << page << ": " << newest;
    EXPECT_FALSE(Contains(newest, "Post one")) << page << ": " << newest;
  }

  // So with a guestbook's recent entries.
  const std::string guestbook = "/en/95_guestbook.php";
  SiteBrowser visitor = site_.Visitor();
  for (const char* name : {"Ann", "Bob"})
    site_.PostForm(visitor, guestbook, guestbook + "?action=post",
                   {{"name", name}, {"email", "a@example.com"}, {"content", std::string("Hello from ") + name}});
  const std::string shown = visitor.Get(guestbook).body;
  const size_t recent = shown.find("<ul class=\"recent_entries\">");
  ASSERT_NE(recent, std::string::npos) << shown;
  EXPECT_LT(shown.find("Hello from Ann"), shown.find("Hello from Bob")) << "the page's list is reversed: " << shown;
  // Searching from recent onwards skips the page's own list above it, where the same two texts
  // stand in the opposite order.
  EXPECT_LT(shown.find("Hello from Bob", recent), shown.find("Hello from Ann", recent)) << shown.substr(recent);
}

TEST_P(BackEndFeeds, EachEntryAndEventHasItsOwnAddressInTheFeed) {
  SiteBrowser admin = site_.Administrator();
  const std::string calendar = "/en/94_calendar.php";
  for (const char* date : {"2031-05-18", "2031-05-19"})
    site_.PostForm(admin, calendar + "?month=2031-05", calendar + "?action=event&month=2031-05",
                   {{"date", date}, {"title", std::string("Ride ") + date}, {"text", "Bring your bike"}});
  const std::string guestbook = "/en/95_guestbook.php";
  SiteBrowser visitor = site_.Visitor();
  for (const char* name : {"Ann", "Bob"})
    site_.PostForm(visitor, guestbook, guestbook + "?action=post",
                   {{"name", name}, {"email", "a@example.com"}, {"content", std::string("Hello from ") + name}});

  struct Case {
    std::string page;
    std::vector<std::string> addresses;  // each item's, newest first
  };
  // Entries and events are numbered from 1 in the order posted, so the second one, being newest,
  // comes first.
  const Case cases[] = {{calendar, {"/en/94_calendar.php?event=2", "/en/94_calendar.php?event=1"}},
                        {guestbook, {"/en/95_guestbook.php?entry=2", "/en/95_guestbook.php?entry=1"}}};
  for (const Case& c : cases) {
    const std::string feed = visitor.Get(c.page + "?rss=1").body;
    const std::vector<FeedItem> items = FeedItemsOf(feed);
    // Must stop the test on a mismatch, because the loop below indexes addresses by the item's
    // position.
    ASSERT_EQ(items.size(), c.addresses.size()) << c.page << ": " << feed;
    for (size_t i = 0; i < items.size(); ++i) {
      // Only the end is compared, as the guid may carry the site's host before the path.
      EXPECT_TRUE(items[i].guid.ends_with(c.addresses[i])) << c.page << " " << i << ": " << feed;
      EXPECT_EQ(items[i].link, items[i].guid) << c.page << " " << i;
      // Opens the address itself, so a well-formed link that leads to another entry's page fails
      // too.
      EXPECT_TRUE(Contains(visitor.Get(c.addresses[i]).body, items[i].title))
          << c.addresses[i] << " shows " << items[i].title;
    }
  }
}

// Runs both tests once per store, four runs in all; the parameter reaches the site through
// DatabaseFor in the fixture.
INSTANTIATE_TEST_SUITE_P(Php, BackEndFeeds,
                         ::testing::Values(testing::SiteStore::kFiles, testing::SiteStore::kDatabase),
                         testing::SiteStoreName);

}  // namespace
}  // namespace vlm
