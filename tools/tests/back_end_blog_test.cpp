// Blog, photoblog and podcast pages of a built site over PHP's built-in
// server: the front page follows the page's columns and excerpts, the
// administrator's uploads are checked and stored, a photo shows as a
// thumbnail of the set size, and each page's feed is valid RSS 2.0 with the
// set number of items (a podcast's audio as an enclosure with its length),
// linked from the page's head; so are the calendar's and the guestbook's
// feeds. A German guestbook and podcast speak German, also when they refuse
// an upload. Every case runs with Debian's PHP extensions,
// with php -n (no GD: the browser scales the photo) and on MySQL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <ctime>
#include <string>

#include "foundation/core/text/search/text_search.h"
#include "platform/testing/command_output.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
namespace {

using testing::AddedPage;
using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::HttpAnswer;
using testing::SiteBrowser;

// The number in a path is the page's id in BlogPages and the folder is the one its page is built
// into, so a change there must be made here too.
constexpr const char* kBlog = "/en/91_blog.php";
constexpr const char* kPhotoblog = "/en/92_photoblog.php";
constexpr const char* kPodcast = "/de/93_podcast.php";
constexpr const char* kGuests = "/de/95_guestbook.php";

// The ids tie the parts of these tests together: the paths above, the <ID:n> blocks in kSettings
// and stored names such as 91_files or 92_db_blog_entries. Pages that name no folder are reached
// under /en/.
std::vector<AddedPage> BlogPages() {
  return {
      {.id = 91, .type = 137, .name = "News", .text = {"Workshop news."}},
      {.id = 92, .type = 138, .name = "Photos", .text = {"Our bikes."}},
      {.id = 93, .type = 143, .name = "Radio", .text = {"Talks about wheels."}, .folder = "de", .language = "Deutsch"},
      {.id = 94, .type = 136, .name = "Events", .text = {"Our dates."}},
      {.id = 95, .type = 144, .name = "Guests", .text = {"Tell us."}, .folder = "de", .language = "Deutsch"}};
}

// One <ID:n> block for each page. The numbers are small and differ on purpose of the checks: three
// posts against a feed limit of 2 show the cut, and a thumbnail width of 80 against a timeline
// size of 50 shows which setting was used. The notification is percent-encoded; its ## comes out
// as a line break in the mail. Changing a value here means changing the expectations that quote
// it.
constexpr const char* kSettings =
    "<ID:91>\r\nCOLUMNS=2\r\nUSE_EXCERPT_ON_FRONTPAGE=TRUE\r\nMAX_ITEMS_INRSS=2\r\nENUPLOADFILE=TRUE\r\n"
    "USEHTML_INRSS=TRUE\r\nMAX_LINES_RSSDESC=2\r\nRSS_SCALEWIDTH=60\r\n"
    "REQUIRE_APPROVAL=TRUE\r\nBLOG_OWNER_EMAIL=owner@example.com\r\n"
    "NOTIFICATION_MESSAGE=%25TYPE%25%20was%20posted%20at%20%25URL%25%23%23%25FORM_DATA%25\r\n</ID:91>\r\n"
    "<ID:92>\r\nMAX_THUMB_WIDTH=80\r\nTHUMB_SCALE_METHOD=1\r\nMAX_ITEMS_INRSS=1\r\nUSE_HINTS=TRUE\r\nTIMELINE_TSIZE="
    "50\r\n"
    "</ID:92>\r\n"
    "<ID:93>\r\nMAX_ITEMS_INRSS=1\r\nMINI_EDITOR=TRUE\r\nHIDE_NOT_LOGGED=TRUE\r\n</ID:93>\r\n"
    "<ID:94>\r\nMAX_ITEMS_INRSS=2\r\nDATE_INRSS_DESC=TRUE\r\n</ID:94>\r\n"
    "<ID:95>\r\nMAX_ITEMS_INRSS=1\r\nREQUIRE_APPROVAL=FALSE\r\n</ID:95>\r\n";

// What keeps Xml from being an RSS 2.0 feed ("" for none); Items gets the
// number of its items.
std::string Rss2Problems(const std::string& xml, int& items) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_string(xml.c_str());
  // Returns before items is set, so the caller's count means something only when the answer is "".
  if (!parsed) return std::string("not XML: ") + parsed.description();
  const pugi::xml_node rss = document.child("rss");
  // A missing rss element needs no check of its own: pugixml gives an empty node, whose attribute
  // reads as "" and fails this comparison.
  if (std::string(rss.attribute("version").value()) != "2.0") return "no <rss version=\"2.0\">";
  const pugi::xml_node channel = rss.child("channel");
  std::string problems;
  for (const char* name : {"title", "link", "description"})
    if (std::string(channel.child_value(name)).empty()) problems += std::string("channel without ") + name + "; ";
  // Starts from zero on each call, so a test may pass the same variable for a second feed.
  items = 0;
  for (const pugi::xml_node item : channel.children("item")) {
    ++items;
    // An item may lack one of the two, but not both, as RSS 2.0 has it.
    if (std::string(item.child_value("title")).empty() && std::string(item.child_value("description")).empty())
      problems += "item without title and description; ";
    if (const pugi::xml_node enclosure = item.child("enclosure")) {
      const std::string length = enclosure.attribute("length").value();
      // rfind with position 0 tests the start of the address. The length must be digits and
      // nothing else, so "12 KB" or an empty value is a problem. An item without an enclosure
      // passes; tests that need one look for it themselves.
      if (std::string(enclosure.attribute("url").value()).rfind("http", 0) != 0 || length.empty() ||
          length.find_first_not_of("0123456789") != std::string::npos || !*enclosure.attribute("type").value())
        problems += "enclosure without an address, length or type; ";
    }
  }
  return problems;
}

// GoogleTest makes a new fixture for each test and each store, so a test starts with a newly built
// site. The tests count on this when they ask for ?entry=1 or delete record 1: the first thing
// stored has id 1.
class BackEndBlog : public ::testing::TestWithParam<testing::SiteStore> {
 protected:
  // The order matters: the site must be built before it is served, and served before the
  // administrator's browser is asked for. A failed build ends SetUp with a fatal failure, and
  // GoogleTest then skips the test's body.
  void SetUp() override {
    ASSERT_EQ(site_.Build(), "");
    site_.Serve(GetParam() == testing::SiteStore::kFilesWithoutExtensions);
    admin_ = std::make_unique<SiteBrowser>(site_.Administrator());
  }
  // The administrator's post to Page with Files (field and path).
  HttpAnswer Post(const std::string& page, const std::string& title, const testing::FormFields& files,
                  const std::string& content = "<p>Text</p>", const std::string& excerpt = "") {
    // The token is read from a fresh load of the same page in the administrator's own browser,
    // since the form's post has to carry it. Callers often drop the answer and check what a
    // visitor sees afterwards instead.
    const testing::FormFields fields{
        {"title", title}, {"content", content}, {"excerpt", excerpt}, {"csrf", CsrfTokenIn(admin_->Get(page).body)}};
    return admin_->PostFiles(page + "?action=post", fields, files);
  }
  // Name may hold a folder, as "up/x.php" does, and its last part matters: it is the file name the
  // upload is sent with. The unnamed stream is destroyed at the end of its statement, so the bytes
  // are on disk before the path is returned.
  std::string Scratch(const std::string& name, const std::string& bytes) {
    const std::string path = site_.Scratch() + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Decides which picture a test expects: a generated thumbnail, or the uploaded photo itself at
  // the thumbnail's size.
  bool WithGd() const { return GetParam() != testing::SiteStore::kFilesWithoutExtensions; }

  // Declared before admin_ and so destroyed after it: the browser goes first, then the site it
  // talks to.
  BackEndSite site_{BlogPages(), kSettings, testing::DatabaseFor(GetParam())};
  // A pointer because the browser can be made only in SetUp, once the site is running.
  std::unique_ptr<SiteBrowser> admin_;
};

// Three posts, each with a long and a short text, tell excerpts from whole texts and run over the
// feed's limit of 2.
TEST_P(BackEndBlog, FrontPageColumnsExcerptsAndFeed) {
  for (int n = 1; n <= 3; ++n)
    Post(kBlog, "Post " + std::to_string(n), {}, "<p>Whole text " + std::to_string(n) + "</p>",
         "Short " + std::to_string(n));
  auto visitor = site_.Visitor();
  const std::string front = visitor.Get(kBlog).body;
  // The 2 is COLUMNS of page 91.
  EXPECT_TRUE(Contains(front, "grid-template-columns:repeat(2,")) << front;
  EXPECT_TRUE(Contains(front, "Short 3") && Contains(front, "Short 1")) << front;
  EXPECT_FALSE(Contains(front, "Whole text 3")) << "excerpts in place of the text";
  EXPECT_TRUE(Contains(front, "<link rel=\"alternate\" type=\"application/rss+xml\"")) << front;
  // Entry 3 is the third post made above; on its own page the whole text takes the place of the
  // excerpt.
  const std::string whole = visitor.Get(std::string(kBlog) + "?entry=3").body;
  EXPECT_TRUE(Contains(whole, "Whole text 3"));
  EXPECT_TRUE(Contains(whole, "action=\"91_blog.php?action=comment&amp;entry=3\"")) << whole;
  // The front page, one entry, a search and the timeline are each checked as HTML.
  for (const char* view : {"", "?entry=3", "?search=Whole", "?timeline=1"})
    EXPECT_EQ(testing::AnswerTidyErrors(visitor.Get(std::string(kBlog) + view).body), "") << view;
  EXPECT_EQ(testing::AnswerTidyErrors(admin_->Get(kPodcast).body), "") << "the post form with its mini editor";

  int items = 0;
  const std::string feed = visitor.Get(std::string(kBlog) + "?rss=1").body;
  EXPECT_EQ(Rss2Problems(feed, items), "") << feed;
  // MAX_ITEMS_INRSS is 2, so of the three posts the oldest drops out.
  EXPECT_EQ(items, 2) << feed;
  EXPECT_TRUE(Contains(feed, "<title>Post 3</title>")) << "newest first: " << feed;
}

// A feed in HTML cut to its lines keeps their markup and pictures, the
// pictures at the Scale Image width.
TEST_P(BackEndBlog, AFeedInHtmlKeepsTheMarkupOfItsLinesAndScalesThePictures) {
  // The content has three lines, the paragraph and two list items, against MAX_LINES_RSSDESC=2.
  // The picture's own width of 300 differs from RSS_SCALEWIDTH=60, so the check can tell that it
  // was replaced.
  Post(kBlog, "Pictured", {},
       "<p>One <img src=\"../images/arrows.png\" width=\"300\" alt=\"\"></p><ul><li>Two</li><li>Three</li></ul>");
  pugi::xml_document feed;
  ASSERT_TRUE(feed.load_string(site_.Visitor().Get(std::string(kBlog) + "?rss=1").body.c_str()));
  // child_value gives the text with its XML escapes resolved, so the checks below compare the HTML
  // a feed reader would show.
  const std::string description = feed.child("rss").child("channel").child("item").child_value("description");
  EXPECT_TRUE(Contains(description, "<p>One <img width=\"60\" src=")) << description;
  // The cut falls after "Two", yet the list is still closed and the dots come after it: cutting
  // the markup at that point would leave an open ul.
  EXPECT_TRUE(description.ends_with("</p><ul><li>Two</li></ul> ...")) << description;
  EXPECT_FALSE(Contains(description, "Three")) << description;
}

TEST_P(BackEndBlog, UploadsAreCheckedByTypeAndNeverExecutable) {
  const std::string script = "<?php echo 'ran'; ?>";
  // Each case tries another way in: a script's extension, a server settings file, a script
  // extension before a harmless one, a picture's name on a script's bytes, and a page with a
  // script in it. For photo.jpg the content alone gives it away.
  const struct {
    const char* name;
    std::string bytes;
  } refused[] = {{"x.php", script},     {"x.phtml", script},   {".htaccess", "SetHandler php-script"},
                 {"x.php.jpg", script}, {"photo.jpg", script}, {"page.html", "<script>alert(1)</script>"}};
  for (const auto& file : refused) {
    // Each title starts with "With ", which the check after the loop searches for to find a post
    // stored by mistake.
    const HttpAnswer answer = Post(kBlog, std::string("With ") + file.name,
                                   {{"upload", Scratch(std::string("up/") + file.name, file.bytes)}});
    EXPECT_TRUE(Contains(answer.body, "cannot be uploaded here")) << file.name << ": " << answer.body;
  }
  EXPECT_FALSE(Contains(site_.Visitor().Get(kBlog).body, "With ")) << "a refused upload stores no post";
  // With an error code, exists answers false on a failed lookup in place of throwing.
  std::error_code error;
  EXPECT_FALSE(std::filesystem::exists(site_.Web("vlm_data/91_files"), error)) << "nothing stored";

  const std::string pdf = "%PDF-1.4\n% a small document\n";
  Post(kBlog, "Price list", {{"upload", Scratch("up/Price list.pdf", pdf)}});
  // The refused posts took no id, so this first stored post is entry 1. The space in the file's
  // name has become an underscore, and the file comes back byte for byte.
  const std::string entry = site_.Visitor().Get(std::string(kBlog) + "?entry=1").body;
  EXPECT_TRUE(Contains(entry, "href=\"../vlm_data/91_files/Price_list.pdf\"")) << entry;
  EXPECT_EQ(site_.Visitor().Get("/vlm_data/91_files/Price_list.pdf").body, pdf);
}

TEST_P(BackEndBlog, PhotoblogThumbnailsOfTheSetSizeAndItsFeed) {
  const std::string photo = std::string(VLM_SAMPLE_PROJECT) + "images/bicycle.png";  // 480 × 320
  // The same photo goes up twice, so the second copy needs a name of its own: it is stored as
  // bicycle-2.png, which the feed check below relies on.
  Post(kPhotoblog, "Red bicycle", {{"photo", photo}});
  Post(kPhotoblog, "Blue bicycle", {{"photo", photo}});
  // Has to be asked for before the thumbnail's file is looked at, because showing the archive is
  // what makes the thumbnails.
  const std::string archive = site_.Visitor().Get(std::string(kPhotoblog) + "?archive=1").body;
  // The photo is 480 × 320 but the thumbnail is square, 80 each way from MAX_THUMB_WIDTH=80 with
  // THUMB_SCALE_METHOD=1.
  EXPECT_TRUE(Contains(archive, "width=\"80\" height=\"80\"")) << archive;
  EXPECT_TRUE(Contains(archive, "title=\"Red bicycle\"")) << "hints: " << archive;
  EXPECT_EQ(testing::AnswerTidyErrors(archive), "");
  if (WithGd()) {
    const std::string thumb = site_.Web("vlm_data/92_files/thumbs/bicycle_80x80_1.jpg");
    // Reads the size from the picture's own data, since the file's name would say 80x80 whatever
    // it held. After -r the code is followed by the path, which PHP passes as $argv[1].
    EXPECT_EQ(testing::CommandOutput("php -r 'echo implode(\"x\", array_slice(getimagesize($argv[1]), 0, 2));' '" +
                                     thumb + "'"),
              "80x80");
    EXPECT_TRUE(Contains(archive, "src=\"../vlm_data/92_files/thumbs/bicycle_80x80_1.jpg\"")) << archive;
  } else {
    EXPECT_TRUE(Contains(archive, "src=\"../vlm_data/92_files/bicycle.png\"")) << "the browser scales: " << archive;
  }
  int items = 0;
  const std::string feed = site_.Visitor().Get(std::string(kPhotoblog) + "?rss=1").body;
  EXPECT_EQ(Rss2Problems(feed, items), "") << feed;
  // The limit is 1 for this page, so the one item is the newest post, "Blue bicycle", with the
  // photo bicycle-2.
  EXPECT_EQ(items, 1) << feed;
  EXPECT_TRUE(Contains(feed, WithGd() ? "/vlm_data/92_files/thumbs/bicycle-2_80x80_1.jpg\" length=\""
                                      : "/vlm_data/92_files/bicycle-2.png\" length=\""))
      << "the photo, also in a feed without HTML, as its thumbnail: " << feed;
  EXPECT_FALSE(Contains(Post(kPhotoblog, "No photo", {}).body, "The post is stored"))
      << "a photoblog post needs its photo";
}

// Deleting a post in the central administration removes its photo and the
// photo's thumbnails, and only those: another post's files stay, and a name
// in the stored record that points out of the page's folder removes nothing.
TEST_P(BackEndBlog, ADeletedPostTakesOnlyItsOwnFiles) {
  // Three posts of one photo are stored as bicycle.png, bicycle-2.png and bicycle-3.png. Posts 1
  // and 3 get deleted and post 2 stays as the control.
  const std::string photo = std::string(VLM_SAMPLE_PROJECT) + "images/bicycle.png";
  Post(kPhotoblog, "Red bicycle", {{"photo", photo}});
  Post(kPhotoblog, "Blue bicycle", {{"photo", photo}});
  Post(kPhotoblog, "Tampered", {{"photo", photo}});
  site_.Visitor().Get(std::string(kPhotoblog) + "?archive=1");  // makes the thumbnails
  const std::string files = site_.Web("vlm_data/92_files/");
  // Lies one folder above 92_files, just where "../keep.txt" leads from there.
  std::ofstream(site_.Web("vlm_data/keep.txt")) << "kept";
  // Rewrites record 3 through the site's own store, so the same step works on files and on MySQL.
  // It runs in documents because the require names vlm_store.php without a path. The record then
  // names a file outside the page's folder and the parent folder itself.
  const testing::CommandResult tamper = testing::RunCommand(
      "cd '" + site_.Web("documents") +
      "' && php -r 'require \"vlm_store.php\"; vlm_store()->update(\"92_db_blog_entries\", 3, "
      "array(\"files\" => array(array(\"stored\" => \"../keep.txt\"), array(\"stored\" => \"..\"))));'");
  // If the record were not changed, the deletion below would test an ordinary post, so the test
  // stops here.
  ASSERT_EQ(tamper.exitCode, 0) << tamper.output;

  for (const char* id : {"1", "3"})
    site_.PostForm(*admin_, "/documents/centraladmin.php", "/documents/centraladmin.php",
                   {{"ca_do", "delete"}, {"table", "92_db_blog_entries"}, {"id", id}});
  const std::string front = site_.Visitor().Get(kPhotoblog).body;
  EXPECT_FALSE(Contains(front, "Red bicycle") || Contains(front, "Tampered")) << front;
  EXPECT_FALSE(std::filesystem::exists(files + "bicycle.png"));
  EXPECT_TRUE(std::filesystem::exists(files + "bicycle-2.png")) << "the other post's photo";
  EXPECT_TRUE(std::filesystem::exists(site_.Web("vlm_data/keep.txt")));
  EXPECT_TRUE(std::filesystem::exists(files + "bicycle-3.png")) << "the tampered record named other files";
  // Without GD no thumbnails were made, so there are none to look for.
  if (WithGd()) {
    EXPECT_FALSE(std::filesystem::exists(files + "thumbs/bicycle_80x80_1.jpg"));
    EXPECT_TRUE(std::filesystem::exists(files + "thumbs/bicycle-2_80x80_1.jpg"));
  }
}

TEST_P(BackEndBlog, PodcastFeedCarriesTheAudioAsEnclosure) {
  // 4 + 2000 = 2004 bytes. Episode two is twice that, so the length in the feed, 4008, shows which
  // of the two files it speaks of.
  const std::string mp3 = "ID3\x03" + std::string(2000, '\x01');
  Post(kPodcast, "Episode one", {{"audio", Scratch("up/one.mp3", mp3)}});
  Post(kPodcast, "Episode two", {{"audio", Scratch("up/two.mp3", mp3 + mp3)}});
  // The name ends in .mp3 like the accepted ones; the content is what gets it refused.
  EXPECT_TRUE(Contains(Post(kPodcast, "Not audio", {{"audio", Scratch("up/three.mp3", "<?php ?>")}}).body,
                       "Diese Art von Datei kann hier nicht hochgeladen werden: mp3"))
      << "in the page's language";
  int items = 0;
  const std::string feed = site_.Visitor().Get(std::string(kPodcast) + "?rss=1").body;
  EXPECT_EQ(Rss2Problems(feed, items), "") << feed;
  // MAX_ITEMS_INRSS=1 leaves the newer episode.
  EXPECT_EQ(items, 1) << feed;
  EXPECT_TRUE(Contains(
      feed, "/vlm_data/93_files/two.mp3\" length=\"" + std::to_string(2 * mp3.size()) + "\" type=\"audio/mpeg\"/>"))
      << feed;
  const std::string german = site_.Visitor().Get(kPodcast).body;
  EXPECT_TRUE(Contains(german, "<audio controls"));
  EXPECT_TRUE(Contains(german, "Neueste Beiträge")) << "the German page's own texts: " << german;
  // Comes from HIDE_NOT_LOGGED=TRUE in the podcast's block; this visitor has not logged in.
  EXPECT_FALSE(Contains(site_.Visitor().Get(std::string(kPodcast) + "?entry=1").body, "action=comment"))
      << "the comment form is hidden from visitors without a login";
}

// The site's search answers a visitor in the language of the special page
// seen last, unless the search names its language.
TEST_P(BackEndBlog, TheSearchSpeaksTheLanguageOfTheLastSpecialPage) {
  const std::string search = "/documents/search.php?q=WERKSTATT";
  // One browser makes all the requests, as the language goes with what this visitor has seen. The
  // order of the visits below is the test: a new browser in between would start again in English.
  auto visitor = site_.Visitor();
  EXPECT_TRUE(Contains(visitor.Get(search).body, "Search results for")) << "no page seen yet";
  visitor.Get(kPodcast);
  EXPECT_TRUE(Contains(visitor.Get(search).body, "Suchergebnisse für")) << "after the German podcast";
  // The language named in the address wins over the German page seen before.
  EXPECT_TRUE(Contains(visitor.Get(search + "&lang=0").body, "Search results for"));
  visitor.Get(kBlog);
  EXPECT_TRUE(Contains(visitor.Get(search).body, "Search results for")) << "after the English blog";
}

// The timeline dates posts in the page's language and shows a photoblog's
// photos at the timeline's thumbnail size; the mini editor stands by the
// post form of a page that has it on.
TEST_P(BackEndBlog, TimelineAndMiniEditor) {
  const std::string photo = std::string(VLM_SAMPLE_PROJECT) + "images/bicycle.png";
  Post(kPhotoblog, "Red bicycle", {{"photo", photo}});
  const std::string photos = site_.Visitor().Get(std::string(kPhotoblog) + "?timeline=1").body;
  // 50 is TIMELINE_TSIZE; the archive's thumbnails are 80, so a mix-up of the two settings would
  // show.
  EXPECT_TRUE(Contains(photos, "width=\"50\" height=\"50\"")) << photos;
  EXPECT_TRUE(Contains(photos, ">Red bicycle</a>")) << photos;

  Post(kPodcast, "Episode one", {{"audio", Scratch("up/one.mp3", "ID3\x03" + std::string(100, '\x01'))}});
  const std::string talks = site_.Visitor().Get(std::string(kPodcast) + "?timeline=1").body;
  const std::time_t now = std::time(nullptr);
  const char* german[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                          "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  // tm_mon counts from 0, so in March it is 2 and picks "März". The post was made just now, which
  // puts it under the current month.
  EXPECT_TRUE(Contains(talks, german[std::gmtime(&now)->tm_mon])) << talks;
  EXPECT_TRUE(Contains(admin_->Get(kPodcast).body, "class=\"vlm_mini_editor\""));
  // MINI_EDITOR is set in the podcast's block and not in the blog's, and both pages are loaded by
  // the administrator, so the setting makes the difference.
  EXPECT_FALSE(Contains(admin_->Get(kBlog).body, "vlm_mini_editor"));
}

// Another blog's trackback to a post is shown once approved, and the owner
// is told of it, as of the post itself; one without a web address or to no
// post is refused.
TEST_P(BackEndBlog, TrackbacksWaitForApprovalAndTellTheOwner) {
  Post(kBlog, "Spring service", {});
  auto other = site_.Visitor();
  // The number after trackback= is the id of the post linked to.
  const std::string ping = std::string(kBlog) + "?trackback=1";
  // The excerpt holds markup so that the check after the approval can see it shown as text.
  const testing::FormFields linking{{"url", "https://other.example/wheels"},
                                    {"title", "We link you"},
                                    {"excerpt", "Good <b>advice</b>"},
                                    {"blog_name", "Other"}};
  EXPECT_TRUE(Contains(other.Post(ping, linking).body, "<error>0</error>"));
  // The answer is XML with an error of 0 for accepted and 1 for refused. The first refusal is for
  // an address that is not a web address, the next for post 7, which does not exist.
  EXPECT_TRUE(Contains(other.Post(ping, {{"url", "javascript:alert(1)"}, {"title", "x"}}).body, "<error>1</error>"));
  EXPECT_TRUE(Contains(other.Post(std::string(kBlog) + "?trackback=7", linking).body, "<error>1</error>"));
  // Kept where the page keeps its posts: the site's database, else the data folder's file.
  const bool inFile = Contains(site_.Read("vlm_data/91_db_blog_trackbacks.vlm.php"), "other.example");
  EXPECT_EQ(inFile, !site_.UsesDatabase());
  if (site_.UsesDatabase()) {
    // One row after three pings: the two refused ones left nothing behind.
    EXPECT_EQ(site_.DatabaseRows("SELECT COUNT(*) FROM vlm_91_db_blog_trackbacks"), "1\n");
  }
  const std::string entry = std::string(kBlog) + "?entry=1";
  // Read before the approval below; REQUIRE_APPROVAL=TRUE in the blog's block holds the trackback
  // back until then.
  const std::string waiting = site_.Visitor().Get(entry).body;
  EXPECT_FALSE(Contains(waiting, "We link you")) << waiting;
  EXPECT_TRUE(Contains(waiting, "/en/91_blog.php?trackback=1</p>")) << "the address for trackbacks: " << waiting;

  site_.PostForm(*admin_, "/documents/centraladmin.php", "/documents/centraladmin.php",
                 {{"ca_do", "approve"}, {"table", "91_db_blog_trackbacks"}, {"id", "1"}});
  const std::string shown = site_.Visitor().Get(entry).body;
  EXPECT_TRUE(Contains(shown, "<a href=\"https://other.example/wheels\" rel=\"nofollow ugc\">We link you</a>"))
      << shown;
  // The sender's tags come out escaped, so a browser shows them as characters and does not apply
  // them.
  EXPECT_TRUE(Contains(shown, "Good &lt;b&gt;advice&lt;/b&gt;"));
  // The mails follow NOTIFICATION_MESSAGE of page 91: %TYPE% gives "Blog post" or "Trackback",
  // %URL% the page's address, ## the line break, and %FORM_DATA% the fields, one to a line.
  const std::string mails = site_.Mails();
  // The site's own address, which the sample names.
  EXPECT_TRUE(
      Contains(mails, "Blog post was posted at https://www.example.com/en/91_blog.php\r\ntitle: Spring service\r\n"))
      << mails;
  EXPECT_TRUE(Contains(mails, "Trackback was posted at https://www.example.com/en/91_blog.php")) << mails;
  EXPECT_TRUE(Contains(mails, "url: https://other.example/wheels\r\n")) << mails;
}

// A page built for the data folder's files keeps its trackbacks there also
// when the site's store is elsewhere (a database the page was not built for;
// without a database, one that cannot be reached).
TEST_P(BackEndBlog, TrackbacksFollowTheStorageThePageWasBuiltFor) {
  // The page's script names the storage it was built for. Here that and the site's store are made
  // to disagree, from whichever side the tested store allows.
  const std::string script = site_.Read("en/91_blog.php");
  if (site_.UsesDatabase()) {
    const size_t at = script.find("'storage' => 'mysql'");
    ASSERT_NE(at, std::string::npos);
    // The searched text is 20 characters long, the count given to replace. The script was read in
    // full above, before opening the file for writing empties it.
    std::ofstream(site_.Web("en/91_blog.php"), std::ios::binary)
        << std::string(script).replace(at, 20, "'storage' => 'files'");
  } else {
    // Gives the site a database file that points to port 9 on this machine, where the test expects
    // no answer, while the page stays built for files.
    std::ofstream(site_.Web("vlm_data/vlm_db.php"))
        << "<?php\n$vlm_db = array('host' => '127.0.0.1;port=9', 'name' => 'none', 'user' => 'none', "
           "'password' => '', 'prefix' => 'vlm_');\n";
  }
  Post(kBlog, "Spring service", {});
  const std::string answer =
      site_.Visitor().Post(std::string(kBlog) + "?trackback=1", {{"url", "https://other.example/a"}}).body;
  EXPECT_TRUE(Contains(answer, "<error>0</error>")) << answer;
  // Holds for both ways of setting up the mismatch: the page's own storage decides, not the
  // site's.
  EXPECT_TRUE(Contains(site_.Read("vlm_data/91_db_blog_trackbacks.vlm.php"), "other.example"));
}

// The calendar's feed leaves out events that are over; the guestbook's
// carries its newest entries; both pages link their feed.
TEST_P(BackEndBlog, CalendarAndGuestbookFeeds) {
  const std::string calendar = "/en/94_calendar.php";
  // One event is long over and three are to come, against a feed limit of 2. The later dates must
  // lie after the day the test runs.
  for (const char* date : {"2001-05-17", "2031-05-18", "2031-05-19", "2031-05-20"})
    site_.PostForm(*admin_, calendar + "?month=2031-05", calendar + "?action=event&month=2031-05",
                   {{"date", date}, {"title", std::string("Ride ") + date}, {"text", "Bring your bike"}});
  auto visitor = site_.Visitor();
  int items = 0;
  const std::string events = visitor.Get(calendar + "?rss=1").body;
  EXPECT_EQ(Rss2Problems(events, items), "") << events;
  EXPECT_EQ(items, 2) << events;
  EXPECT_FALSE(Contains(events, "Ride 2001-05-17")) << "an event that is over: " << events;
  EXPECT_TRUE(Contains(events, "<title>Ride 2031-05-20</title>")) << events;
  // DATE_INRSS_DESC=TRUE puts the date on a line of its own before the event's text.
  EXPECT_TRUE(Contains(events, "<description>2031-05-20\nBring your bike</description>"))
      << "date in the text: " << events;
  EXPECT_TRUE(Contains(visitor.Get(calendar).body, "type=\"application/rss+xml\""));

  const std::string guestbook = kGuests;
  // A plain visitor posts these. REQUIRE_APPROVAL=FALSE in the guestbook's block lets them appear
  // at once, and its limit of 1 leaves Bob, the later one.
  for (const char* name : {"Ann", "Bob"})
    site_.PostForm(visitor, guestbook, guestbook + "?action=post",
                   {{"name", name}, {"email", "a@example.com"}, {"content", std::string("Hello from ") + name}});
  const std::string entries = visitor.Get(guestbook + "?rss=1").body;
  EXPECT_EQ(Rss2Problems(entries, items), "") << entries;
  EXPECT_EQ(items, 1) << entries;
  EXPECT_TRUE(Contains(entries, "Hello from Bob")) << entries;
  EXPECT_TRUE(Contains(visitor.Get(guestbook).body, "type=\"application/rss+xml\""));
}

// A German guestbook shows its texts in German: the sidebar, the visitor's
// picture field and the refusal of a file that is not a picture.
TEST_P(BackEndBlog, AGermanGuestbookShowsItsTextsInGerman) {
  auto visitor = site_.Visitor();
  const std::string page = visitor.Get(kGuests).body;
  for (const char* text :
       {"Neueste Einträge", "<h3>Archiv</h3>", ">Zeitleiste</a>", ">Bild</label>", "Eintrag schreiben"})
    EXPECT_TRUE(Contains(page, text)) << text << ": " << page;
  // The token comes from the page just loaded in the same browser that sends the entry, so the
  // picture is the one thing left to refuse.
  const testing::FormFields entry{
      {"name", "Eve"}, {"email", "eve@example.com"}, {"content", "Hallo"}, {"csrf", CsrfTokenIn(page)}};
  const std::string refused =
      visitor
          .PostFiles(std::string(kGuests) + "?action=post", entry, {{"picture", Scratch("up/x.php", "<?php echo 1;")}})
          .body;
  EXPECT_TRUE(Contains(refused, "Diese Art von Datei kann hier nicht hochgeladen werden: ")) << refused;
  EXPECT_FALSE(Contains(visitor.Get(kGuests).body, "Hallo")) << "a refused picture stores no entry";
}

// Runs each test above once for each store, with the store's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Php, BackEndBlog, testing::kEverySiteStore, testing::SiteStoreName);

}  // namespace
}  // namespace vlm
