// A blog page as a visitor gets it: the timeline spreads the posts by the
// days between them as the tab's zoom says.
#include <gtest/gtest.h>

#include <regex>

#include "specialpages/tests/engine_site.h"

namespace vlm {
namespace {

constexpr const char* kBlogTimeline = "/documents/44_blog.php?timeline=1";
constexpr const char* kPosts = "44_db_blog_entries";

std::string Post(const std::string& date, const std::string& title) {
  return "['date' => '" + date + "', 'modified' => '" + date + "', 'approved' => true, 'title' => '" + title +
         "', 'content' => '<p>" + title + "</p>', 'excerpt' => '', 'files' => []]";
}

// The distances in pixels between the timeline's posts, in its order.
std::vector<int> Gaps(const std::string& timeline) {
  std::vector<int> lefts;
  const std::regex item(R"(class="timeline_item" style="position:absolute;top:0;left:(\d+)px)");
  for (auto at = std::sregex_iterator(timeline.begin(), timeline.end(), item); at != std::sregex_iterator(); ++at)
    lefts.push_back(std::stoi((*at)[1]));
  std::vector<int> gaps;
  for (size_t i = 1; i < lefts.size(); ++i) gaps.push_back(lefts[i] - lefts[i - 1]);
  return gaps;
}

// Thirty days and one day apart: the zoom widens the first distance, while
// posts close in time keep the room of one post so that none overlap.
TEST(BlogEngine, TheTimelineSpreadsPostsByTheDaysBetweenThemAsTheZoomSays) {
  const struct {
    const char* zoom;
    std::vector<int> gaps;
  } cases[] = {
      {"0", {300, 160}},
      {"-10", {160, 160}},
      {"10", {3026, 160}},
      {"5", {953, 160}},
  };
  testing::EngineSite blog(44, "");
  blog.Add(kPosts, Post("2030-05-01 10:00:00", "First ride"));
  blog.Add(kPosts, Post("2030-05-31 10:00:00", "Second ride"));
  blog.Add(kPosts, Post("2030-06-01 10:00:00", "Third ride"));
  for (const auto& c : cases) {
    blog.Rebuild(std::string("TIMELINE_ZOOM=") + c.zoom + "\r\n");
    const testing::HttpAnswer answer = blog.Visitor().Get(kBlogTimeline);
    ASSERT_EQ(answer.status, 200) << answer.body;
    EXPECT_EQ(Gaps(answer.body), c.gaps) << "zoom " << c.zoom << ": " << answer.body;
  }
}

}  // namespace
}  // namespace vlm
