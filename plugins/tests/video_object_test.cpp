// The video object: the player options and sizes it keeps, read back as
// written.
#include "plugins/core/embeds/video_object.h"

#include <gtest/gtest.h>

#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// Writes a video marker from player options and a size, then reads both back from the text. The
// smaller checks cover options that are left out of the text, units in sizes, and the height
// worked out from a width.
TEST(VideoObject, KeepsItsOptionsAndSizes) {
  VideoPlayerOptions options;
  options.autoplay = true;
  options.showInfo = false;
  options.lightTheme = true;
  options.whiteProgress = true;
  options.logo = true;
  options.controls = true;
  options.autohide = 1;
  options.start = 30;
  options.tags = "&id=clip&class=video&";
  const std::string tag =
      VideoObjectTag("https://www.youtube.com/v/dQw4w9WgXcQ", {"auto", "344"}, BuildPlayerParams(options));
  // An automatic width is written as the pair 499 by 399, replacing the height of 344 as well.
  EXPECT_TRUE(tag.starts_with("%FLASH&type=FLASH&src=https://www.youtube.com/v/dQw4w9WgXcQ&width=499&height=399&"))
      << tag;
  EXPECT_TRUE(tag.ends_with("&youtube=true&%"));
  const VideoPlayerOptions back = ReadPlayerParams(tag);
  EXPECT_TRUE(back.autoplay && back.lightTheme && back.whiteProgress && back.logo && back.controls);
  EXPECT_FALSE(back.showInfo || back.loop || back.playlistControls);
  // Never set above, so this is the default surviving the round trip.
  EXPECT_TRUE(back.related);
  EXPECT_EQ(back.autohide, 1);
  EXPECT_EQ(back.start, 30);
  EXPECT_EQ(back.tags, options.tags);
  // The pair 499 by 399 reads back as automatic for both sides, so the 344 is not recovered.
  EXPECT_EQ(VideoSizeOf(tag).width, "auto");
  EXPECT_EQ(VideoSizeOf(tag).height, "auto");
  // A start of 0 writes none; the logo shown writes no branding part.
  VideoPlayerOptions plain;
  plain.logo = true;
  // A shown logo is expressed by leaving its part out, so reading text without that part must give
  // true.
  const std::string params = BuildPlayerParams(plain);
  EXPECT_FALSE(Contains(params, "start") || Contains(params, "modestbranding")) << params;
  EXPECT_TRUE(ReadPlayerParams("&params=" + params + "&").logo);
  EXPECT_EQ(VideoSizeOf(VideoObjectTag("x", {"50%", "300px"}, "")).width, "50%");
  // Pixels lose their unit, while the percent sign of the width is kept.
  EXPECT_EQ(VideoSizeOf(VideoObjectTag("x", {"50%", "300px"}, "")).height, "300");
  // Flash Properties writes the percent switches in capitals.
  EXPECT_EQ(VideoSizeOf("%FLASH&width=50&height=344&w_pro=TRUE&h_pro=FALSE&%").width, "50%");
}

TEST(VideoObject, HeightFollowsTheWidth) {
  // A px unit is ignored, a width of 100 gives no height at all, and auto stays auto.
  const std::pair<const char*, const char*> cases[] = {{"425", "344"}, {"560", "349"}, {"640px", "390"}, {"853", "510"},
                                                       {"300", "188"}, {"100", ""},    {"auto", "auto"}};
  for (const auto& [width, height] : cases) EXPECT_EQ(HeightForWidth(width), height) << width;
}

}  // namespace
}  // namespace vlm
