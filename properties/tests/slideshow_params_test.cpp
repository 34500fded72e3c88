/*
 * Checks the parameter text of a slideshow link: the slide list held inside it and the settings
 * around the list. A slide is one comma-separated entry with a quoted picture, width, height, a
 * quoted "caption~description" and an optional quoted address. SlideListText joins entries into
 * the list that goes into a tag, and ReadSlideList and ReplaceSlideList take it out or swap it
 * without touching the rest. The settings go the other way round: they are read with defaults and
 * written back while the slides stay.
 */
#include <gtest/gtest.h>

#include "foundation/core/text/shaping/char_filters.h"
#include "properties/core/media/slide_list.h"
#include "properties/core/media/slideshow_settings.h"

namespace vlm::props {
namespace {

// Inside an entry a quote is written as &quot; and a comma as &#44 without a semicolon, because
// bare ones would end the field. The description reads back as: Over "hill", west.
const std::string kFirstSlide = "\"../extimages/a.jpg\",640,480,\"Sun~Over &quot;hill&quot;&#44 west\"";
const std::string kSecondSlide = "\"../extimages/b.jpg\",320,200,\"~\",\"http://x.org/?a=1\"";

// Puts a list into a tag with settings on both sides of it, so that a test can tell whether they
// were disturbed.
std::string SlideshowTag(const std::string& list) {
  return "javascript:void(0)&TARGET=_blank&EVENTS=onclick%3D%22mootools(1)%22&SLIDESHOW=TRUE&SLIDEIMAGES=" + list +
         "&autorun=TRUE&usecaption=TRUE&MAXH_P=480&MAXW_P=640&SLID=3&vheight=300&effect=zoom&";
}

TEST(SlideList, EntriesReadReplacedAndEdited) {
  const std::string tag = SlideshowTag(SlideListText({kFirstSlide, kSecondSlide}));
  EXPECT_EQ(ReadSlideList(tag), (std::vector<std::string>{kFirstSlide, kSecondSlide}));
  const std::string swapped = ReplaceSlideList(tag, {kSecondSlide, kFirstSlide});
  EXPECT_EQ(ReadSlideList(swapped), (std::vector<std::string>{kSecondSlide, kFirstSlide}));
  // The list ends in "|", so everything from that mark to the end of the tag must be the same text
  // before and after the swap.
  EXPECT_EQ(swapped.substr(swapped.find("|&autorun")), tag.substr(tag.find("|&autorun")));

  // An empty or cut list opens with no slides and is left alone.
  for (const std::string& bad : {SlideshowTag(""), std::string("&SLIDEIMAGES=%22a%2Ejpg%22"), std::string("&x=1&")}) {
    EXPECT_TRUE(ReadSlideList(bad).empty()) << bad;
    EXPECT_EQ(ReplaceSlideList(bad, {kFirstSlide}), bad);
  }

  EXPECT_EQ(SlidePicture(kFirstSlide), "../extimages/a.jpg");
  EXPECT_EQ(SlideCaption(kFirstSlide), "Sun");
  EXPECT_EQ(SlideDescription(kFirstSlide), "Over \"hill\", west");
  EXPECT_EQ(SlideUrl(kSecondSlide), "http://x.org/?a=1");
  // The first slide has no address, so one is added as a fifth field. Emptying the description
  // keeps the "~", and the comma in "x=1,2" is written as &#44 so that it does not split the
  // entry.
  const std::string edited = SetSlideUrl(SetSlideTexts(kFirstSlide, "A, \"b\"", ""), "p.html?x=1,2");
  EXPECT_EQ(edited, "\"../extimages/a.jpg\",640,480,\"A&#44 &quot;b&quot;~\",\"p.html?x=1&#442\"");
  EXPECT_EQ(SlideCaption(edited), "A, \"b\"");
  EXPECT_EQ(SlideUrl(edited), "p.html?x=1,2");
}

TEST(SlideList, SetParamValueReplacesInsertsOrAppends) {
  const struct {
    const char* params;
    const char* expected;
  } cases[] = {
      {"&a=1&effect=fade", "&a=1&effect=wipe&"},           // the last pair gets its "&"
      {"&a=1&EFFECT=fade&b=2&", "&a=1&effect=wipe&b=2&"},  // any case, first one
      {"&a=1&b=2", "&a=1&b=2&effect=wipe"},                // appended, no "&"
      {"&a=1&&b=2&&", "&a=1&effect=wipe&&b=2&&"},          // in front of the first "&&"
  };
  // The key is written as the caller spells it, so a found EFFECT becomes effect.
  for (const auto& c : cases) EXPECT_EQ(SetParamValue(c.params, "effect", "wipe"), c.expected) << c.params;
}

TEST(SlideshowSettings, ReadWithDefaultsAndWrittenInOrder) {
  const std::string tag = SlideshowTag(SlideListText({kFirstSlide}));
  // The tag's zoom reads as the fuller name combo(pan+zoom). It has no tbottom and no hover
  // setting, so -70 and true are defaults.
  const SlideshowSettings read = ReadSlideshowSettings(tag);
  EXPECT_TRUE(read.usecaption);
  EXPECT_TRUE(read.pauseOnHover);
  EXPECT_FALSE(read.randomStart);
  EXPECT_EQ(read.target, "_blank");
  EXPECT_EQ(read.effect, "combo(pan+zoom)");
  EXPECT_EQ(read.tbottom, "-70");
  EXPECT_EQ(read.vheight, "300");
  EXPECT_EQ(read.maxHeight, 480);
  // With false as second argument the tag's own vheight of 300 is not read.
  EXPECT_EQ(ReadSlideshowSettings(tag, false).vheight, "");

  SlideshowSettings changed = read;
  changed.threeD = true;
  changed.effect = "fade";
  // The unit is dropped on writing: 40px becomes capheight=40.
  changed.capheight = "40px";
  const std::string written = GetMultiSlideParameters(tag, changed);
  EXPECT_NE(written.find("&effect=fade&"), std::string::npos) << written;
  EXPECT_NE(written.find("&3D=TRUE"), std::string::npos) << written;
  EXPECT_NE(written.find("&capheight=40&"), std::string::npos) << written;
  EXPECT_EQ(ReadSlideList(written), ReadSlideList(tag)) << "the slides stay";
  const SlideshowSettings back = ReadSlideshowSettings(written);
  EXPECT_TRUE(back.threeD);
  EXPECT_EQ(back.vheight, "300");

  // A slideshow without a viewport keeps its parameters.
  const std::string plain = "javascript:void(0)&SLIDEIMAGES=" + SlideListText({kFirstSlide}) + "&usecaption=TRUE&";
  // This tag lacks the viewport settings, so the changed values are not written into it and it
  // comes back as it was.
  EXPECT_FALSE(IsViewportSlideshow(plain));
  EXPECT_EQ(GetMultiSlideParameters(plain, changed), plain);
}

}  // namespace
}  // namespace vlm::props
