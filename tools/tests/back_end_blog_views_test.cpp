// The view pages of blog, photoblog and podcast pages on a built site over
// PHP's built-in server: a view ("page.php?View", as links to the view page
// read) shows the posts in the view page's own frame with its own columns
// and number of posts, and a page linked to a view opens its posts there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/core/text/search/text_search.h"
#include "tools/tests/back_end_site.h"

namespace vlm {
// Named apart: unity builds join this file with the other blog tests.
namespace blog_views_test {
namespace {

using testing::BackEndSite;
using testing::CsrfTokenIn;
using testing::SiteBrowser;

constexpr const char* kBlog = "/en/91_blog.php";
constexpr const char* kPhotoblog = "/en/93_photoblog.php";
constexpr const char* kPodcast = "/en/95_podcast.php";

// Each page is followed by its view, a level-2 record of the page table.
constexpr const char* kSettings =
    "<ID:91>\r\nLINKEDTOVIEW=Cards\r\nMAX_ENTRIES_ONPAGE=10\r\n</ID:91>\r\n"
    "<ID:92>\r\nCOLUMNS=3\r\nMAX_ENTRIES_ONPAGE=2\r\nLINKEDTOVIEW=--root--\r\n</ID:92>\r\n"
    "<ID:93>\r\nLINKEDTOVIEW=Wall\r\n</ID:93>\r\n"
    "<ID:95>\r\nLINKEDTOVIEW=Episodes\r\n</ID:95>\r\n";

// GoogleTest constructs a new fixture for each test, so every test builds its own site and starts
// without posts. The expected entry numbers rely on that: the third post to the blog is entry=3.
class BackEndBlogViews : public ::testing::Test {
 protected:
  void SetUp() override {
    // Build returns an empty string on success. A failed ASSERT in SetUp keeps the test body from
    // running, so the tests never meet a null admin_.
    ASSERT_EQ(site_.Build(), "");
    site_.Serve();
    admin_ = std::make_unique<SiteBrowser>(site_.Administrator());
  }
  // Posts an entry as the administrator would: it fetches the page for the form's token, then
  // sends the form with that token from the same browser. A failed ASSERT returns from this helper
  // only, so the calling test still goes on.
  void Post(const std::string& page, const std::string& title, const testing::FormFields& files,
            const std::string& content = "<p>Text</p>") {
    const testing::FormFields fields{
        {"title", title}, {"content", content}, {"excerpt", ""}, {"csrf", CsrfTokenIn(admin_->Get(page).body)}};
    ASSERT_TRUE(Contains(admin_->PostFiles(page + "?action=post", fields, files).body, "The post is stored")) << title;
  }
  std::string Scratch(const std::string& name, const std::string& bytes) {
    const std::string path = site_.Scratch() + name;
    // Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // The ids must match the blocks in kSettings and the numbers in the page paths above; the
  // level-2 names are the views that LINKEDTOVIEW and the query strings use.
  BackEndSite site_{{{.id = 91, .type = 137, .name = "News", .text = {"Workshop news."}},
                     {.id = 92, .type = 148, .name = "Cards", .text = {"News as cards."}, .menuLevel = 2},
                     {.id = 93, .type = 138, .name = "Photos", .text = {"Our bikes."}},
                     {.id = 94, .type = 150, .name = "Wall", .text = {"All photos at once."}, .menuLevel = 2},
                     {.id = 95, .type = 143, .name = "Radio", .text = {"Talks about wheels."}},
                     {.id = 96, .type = 148, .name = "Episodes", .text = {"Every episode."}, .menuLevel = 2}},
                    kSettings};
  // Empty until SetUp has served the site, and needed by Post.
  std::unique_ptr<SiteBrowser> admin_;
};

TEST_F(BackEndBlogViews, AViewShowsThePostsWithItsOwnSettingsAndLinkedPostsOpenInIt) {
  // Three posts tell the two limits apart: the page allows 10, the view 2, so the view's first
  // page holds posts 3 and 2 and leaves post 1 for page=2.
  for (int n = 1; n <= 3; ++n)
    Post(kBlog, "Post " + std::to_string(n), {}, "<p>Whole text " + std::to_string(n) + "</p>");
  auto visitor = site_.Visitor();
  const std::string front = visitor.Get(kBlog).body;
  EXPECT_TRUE(Contains(front, "Workshop news.") && Contains(front, "repeat(1,")) << front;
  EXPECT_TRUE(Contains(front, "<h2 class=\"entry_title\"><a href=\"91_blog.php?Cards&amp;entry=3\">Post 3</a>"))
      << "linked to the view: " << front;
  EXPECT_TRUE(Contains(front, "<li><a href=\"91_blog.php?Cards&amp;entry=3\">Post 3</a></li>")) << "recent posts too";

  const std::string view = visitor.Get(std::string(kBlog) + "?Cards").body;
  EXPECT_TRUE(Contains(view, "News as cards.")) << "the view page's own frame: " << view;
  EXPECT_FALSE(Contains(view, "Workshop news."));
  EXPECT_TRUE(Contains(view, "repeat(3,")) << "the view's columns";
  // The closing h2 limits the second check to post headings, since the recent posts list may link
  // Post 1 as well.
  EXPECT_TRUE(Contains(view, ">Post 2</a>") && !Contains(view, ">Post 1</a></h2>")) << "two posts a page: " << view;
  EXPECT_TRUE(Contains(view, "href=\"91_blog.php?Cards&amp;page=2\"")) << "its pages stay in the view";
  // LINKEDTOVIEW=--root-- in the view's settings makes these links drop the view's name.
  EXPECT_TRUE(Contains(view, "<a href=\"91_blog.php?entry=3\">Post 3</a>")) << "the view links its posts to the page";
  EXPECT_EQ(testing::AnswerTidyErrors(view), "");
  // Submitting a GET form replaces the query of its action, so the view has to travel as a hidden
  // field. It arrives as "Cards=", the form the next request uses.
  EXPECT_TRUE(Contains(view, "action=\"91_blog.php\"><input type=\"hidden\" name=\"Cards\" value=\"\">")) << view;
  const std::string found = visitor.Get(std::string(kBlog) + "?Cards=&search=Whole+text+2").body;
  EXPECT_TRUE(Contains(found, "News as cards.") && Contains(found, ">Post 2</a>")) << "the view's search: " << found;

  const std::string post = visitor.Get(std::string(kBlog) + "?Cards&entry=3").body;
  EXPECT_TRUE(Contains(post, "Whole text 3") && Contains(post, "News as cards.")) << post;
  EXPECT_TRUE(Contains(post, "action=\"91_blog.php?Cards&amp;action=comment&amp;entry=3\"")) << post;
  EXPECT_TRUE(Contains(visitor.Get(std::string(kBlog) + "?rss=1").body, "/en/91_blog.php?Cards&amp;entry=3</link>"))
      << "the feed's posts open in the view too";
  EXPECT_TRUE(Contains(visitor.Get(std::string(kBlog) + "?Nothing&entry=3").body, "Workshop news."))
      << "an unknown view is the page itself";
}

TEST_F(BackEndBlogViews, PhotoblogAndPodcastPostsOpenInTheirLinkedViews) {
  Post(kPhotoblog, "Red bicycle", {{"photo", std::string(VLM_SAMPLE_PROJECT) + "images/bicycle.png"}});
  // A 204-byte file: the ID3 marker with one version byte, then 200 filler bytes.
  Post(kPodcast, "Episode one", {{"audio", Scratch("one.mp3", "ID3\x03" + std::string(200, '\x01'))}});
  auto visitor = site_.Visitor();
  // Entries are numbered per page, so the photo and the episode are both entry=1.
  EXPECT_TRUE(Contains(visitor.Get(kPhotoblog).body, "href=\"93_photoblog.php?Wall&amp;entry=1\""));
  const std::string photo = visitor.Get(std::string(kPhotoblog) + "?Wall&entry=1").body;
  EXPECT_TRUE(Contains(photo, "All photos at once.") && Contains(photo, "class=\"fullimg\"")) << photo;
  EXPECT_TRUE(Contains(visitor.Get(kPodcast).body, "href=\"95_podcast.php?Episodes&amp;entry=1\""));
  const std::string episode = visitor.Get(std::string(kPodcast) + "?Episodes&entry=1").body;
  EXPECT_TRUE(Contains(episode, "Every episode.") && Contains(episode, "<audio controls")) << episode;
}

}  // namespace
}  // namespace blog_views_test
}  // namespace vlm
