// The addresses a built site writes where others read them: feeds (also
// from the feed cache) and the owner's mails link to the site's own address,
// or from the site's root when the project names none, whatever Host header
// a request sent; and the titles of feeds and of the links to them reach
// their readers as the owner wrote them, escaped once. Over PHP's built-in
// server, with the shop's orders on MySQL.
#include <gtest/gtest.h>

#include <filesystem>
#include <pugixml.hpp>
#include <string>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm::site_address_test {
namespace {

using testing::AddedPage;
using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::FormFields;
using testing::HttpAnswer;
using testing::SiteBrowser;

constexpr const char* kBlog = "/en/91_blog.php";
constexpr const char* kGuests = "/en/95_guestbook.php";
constexpr const char* kShop = "/en/97_lister.php";
constexpr const char* kConsole = "/documents/centraladmin.php";
constexpr const char* kEvilHost = "Host: evil.example";

constexpr const char* kNotice = "NOTIFICATION_MESSAGE=%25TYPE%25%20was%20posted%20at%20%25URL%25\r\n";

// The page's feed: its channel's title and link.
struct Channel {
  std::string problem = {}, title = {}, link = {};
};
Channel ChannelOf(const std::string& xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_string(xml.c_str());
  if (!parsed) return {std::string("not XML: ") + parsed.description() + "\n" + xml};
  const pugi::xml_node channel = document.child("rss").child("channel");
  return {"", channel.child_value("title"), channel.child_value("link")};
}

// The title of the link to the page's feed in Page's head, as a browser
// reads the attribute.
std::string FeedLinkTitle(const std::string& page) {
  const size_t start = page.find("<link rel=\"alternate\" type=\"application/rss+xml\"");
  if (start == std::string::npos) return "no link to the feed";
  std::string tag = page.substr(start, page.find('>', start) - start);
  if (tag.ends_with("/")) tag.pop_back();
  pugi::xml_document document;
  if (!document.load_string((tag + "/>").c_str())) return "not one tag: " + tag;
  return document.child("link").attribute("title").value();
}

struct AddressCase {
  const char* name;
  const char* companyUrl;  // the project's site address
  const char* links;       // what the site's addresses start with
};

class BackEndSiteAddress : public ::testing::TestWithParam<AddressCase> {
 protected:
  void SetUp() override {
    site_.SetSiteAddress(GetParam().companyUrl);
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
  }
  std::string Link(const std::string& path) const { return GetParam().links + path; }

  BackEndSite site_{
      {{.id = 91, .type = 137, .name = "News", .text = {"Workshop news."}},
       {.id = 95, .type = 144, .name = "Guests", .text = {"Tell us."}},
       {.id = 97, .type = 181, .name = "Parts", .text = {"%name% %SHOP_BUY_BUTTON%"}},
       {.id = 98, .type = 187, .name = "Error", .text = {"Sorry."}},
       {.id = 99, .type = 186, .name = "Return", .text = {"Order %ORDER_ID%."}},
       {.id = 100, .type = 185, .name = "Checkout", .text = {"Where shall we send it?"}},
       {.id = 101, .type = 184, .name = "Basket", .text = {"%name%: %QUANTITY%"}},
       {.id = 102, .type = 183, .name = "Detail", .text = {"Item %name%"}},
       {.id = 103, .type = 182, .name = "Categories", .text = {"%name%"}}},
      std::string("<ID:91>\r\nCACHE_RSS=TRUE\r\nBLOG_OWNER_EMAIL=owner@example.com\r\n") + kNotice +
          "</ID:91>\r\n<ID:95>\r\nCACHE_RSS=TRUE\r\nREQUIRE_APPROVAL=FALSE\r\n"
          "BLOG_OWNER_EMAIL=owner@example.com\r\nNOTIFY_POST=TRUE\r\n" +
          kNotice +
          "</ID:95>\r\n<ID:97>\r\nSHOP_ADMIN_MAIL=owner@example.com\r\nSHOP_FROM_MAIL=shop@example.com\r\n"
          "CURRENCY=EUR\r\n</ID:97>\r\n",
      testing::MariaDbServer::Shared().CreateDatabase()};
};

// Every request that makes a feed, fills a feed cache or mails the owner
// names another host; the next readers and the owner never meet it.
TEST_P(BackEndSiteAddress, NoHostHeaderReachesACachedFeedOrAnOwnersMail) {
  SiteBrowser admin = site_.Visitor().WithHeader(kEvilHost);
  admin.Post(std::string(kConsole) + "?action=login", {{"username", BackEndSite::kAdminName},
                                                       {"password", BackEndSite::kAdminPassword},
                                                       {"csrf", CsrfTokenIn(admin.Get(kConsole).body)}});
  const std::string lister = std::string(kConsole) + "?lister=97";
  EXPECT_TRUE(Contains(site_
                           .PostForm(admin, lister, lister,
                                     {{"code", "T1"},
                                      {"name", "Tube"},
                                      {"price", "4.5"},
                                      {"publish", "1"},
                                      {"ca_do", "lister_save"},
                                      {"lister", "97"},
                                      {"id", ""}})
                           .body,
                       "The item is stored."));
  site_.PostForm(admin, kBlog, std::string(kBlog) + "?action=post",
                 {{"title", "Spring service"}, {"content", "<p>Oil</p>"}});

  SiteBrowser evil = site_.Visitor().WithHeader(kEvilHost);
  site_.PostForm(evil, kGuests, std::string(kGuests) + "?action=post",
                 {{"name", "Ann"}, {"email", "ann@example.com"}, {"content", "Nice bikes"}});
  site_.PostForm(evil, kShop, std::string(kShop) + "?action=add", {{"id", "1"}});
  const std::string checkout = std::string(kShop) + "?action=checkout";
  const HttpAnswer ordered = site_.PostForm(evil, checkout, std::string(kShop) + "?action=order",
                                            {{"name", "Ann Rider"},
                                             {"email", "ann@example.com"},
                                             {"address", "Dock 4"},
                                             {"city", "Porthaven"},
                                             {"ec_PaymentMethod", "bankwire"}});
  EXPECT_EQ(ordered.status, 303) << ordered.body;

  for (const char* page : {kBlog, kGuests}) {
    const std::string fed = evil.Get(std::string(page) + "?rss=1").body;  // made now and kept for later readers
    const std::string cached = site_.Visitor().Get(std::string(page) + "?rss=1").body;
    const Channel channel = ChannelOf(cached);
    EXPECT_EQ(channel.problem, "") << page;
    EXPECT_EQ(channel.link, Link(std::string(page).substr(1))) << cached;
    EXPECT_FALSE(Contains(fed + cached, "evil.example")) << fed;
    EXPECT_TRUE(Contains(cached, "Spring service") || Contains(cached, "Nice bikes")) << "the post is fed: " << cached;
  }
  int caches = 0;
  for (const auto& entry : std::filesystem::directory_iterator(site_.Web("vlm_data"))) {
    if (!Contains(entry.path().filename().string(), "_rsschache")) continue;
    ++caches;
    const std::string kept = testing::ReadFileBytes(entry.path().string());
    EXPECT_TRUE(Contains(kept, "<rss")) << entry.path() << " keeps the feed";
    EXPECT_FALSE(Contains(kept, "evil.example")) << kept;
  }
  EXPECT_EQ(caches, 2) << "the blog's and the guestbook's feed caches";

  const std::string mails = site_.Mails();
  EXPECT_FALSE(Contains(mails, "evil.example")) << mails;
  EXPECT_TRUE(Contains(mails, "Blog post was posted at " + Link("en/91_blog.php"))) << mails;
  EXPECT_TRUE(Contains(mails, "Guestbook entry was posted at " + Link("en/95_guestbook.php"))) << mails;
  EXPECT_TRUE(Contains(mails, "more info about orders here: " + Link("documents/centraladmin.php"))) << mails;
}

INSTANTIATE_TEST_SUITE_P(Php, BackEndSiteAddress,
                         ::testing::Values(AddressCase{"TheSitesAddress", "https://www.example.com/",
                                                       "https://www.example.com/"},
                                           AddressCase{"NoAddress", "", "/"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A blog and a guestbook whose titles hold quotes, an ampersand and markup:
// their feeds and the links to them in the pages' heads carry the titles as
// written.
TEST(BackEndFeedTitles, TitlesReachFeedReadersAsWritten) {
  const std::string blog = "Tom's news & views", guests = "Guests \"quoted\" <b>";
  BackEndSite site({{.id = 91, .type = 137, .name = "News", .text = {"Workshop news."}, .title = blog},
                    {.id = 95, .type = 144, .name = "Guests", .text = {"Tell us."}, .title = guests}});
  ASSERT_EQ(site.Build(), "");
  site.Serve();
  SiteBrowser visitor = site.Visitor();
  for (const auto& [page, title] : {std::pair{kBlog, blog}, {kGuests, guests}}) {
    const Channel channel = ChannelOf(visitor.Get(std::string(page) + "?rss=1").body);
    EXPECT_EQ(channel.problem, "") << page;
    EXPECT_EQ(channel.title, title) << page;
    EXPECT_EQ(FeedLinkTitle(visitor.Get(page).body), title) << page;
  }
}

}  // namespace
}  // namespace vlm::site_address_test
