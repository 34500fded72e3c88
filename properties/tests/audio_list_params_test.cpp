/*
 * Checks that an audio player's song names and loop flag can be read from its tag and stored back
 * without disturbing the rest. Reading gives a values record, and storing takes the tag with such
 * a record and rewrites just those two places. The tests share one tag, so storing what was read
 * must return it byte for byte.
 */
#include "properties/core/media/audio_list_params.h"

#include <gtest/gtest.h>

namespace vlm::props {
namespace {

// The song list is nested in the params value, its own pairs closed by %26 so that a plain "&"
// still ends the outer pair. Blanks in names are written as "+".
constexpr const char* kAudioPlayerTag =
    "%FLASH&type=FLASH&src=auda.swf&width=300&height=30&params=mp3dir=mp3%26MP3LIST=Song+One.mp3,b.mp3%26"
    "&id=3&loop=FALSE&allowFullScreen=FALSE&%";

TEST(AudioListParams, NamesAndLoopReadFromTheTag) {
  const AudioListValues values = ReadAudioListParams(kAudioPlayerTag);
  EXPECT_EQ(values.names, (std::vector<std::string>{"Song One.mp3", "b.mp3"}));
  EXPECT_FALSE(values.loop);
  // The list key is found in lower case here and in upper case in the tag above, and "yes" counts
  // as true.
  EXPECT_TRUE(ReadAudioListParams("params=mp3list=%26&loop=yes&").loop);
  EXPECT_TRUE(ReadAudioListParams("&src=auda.swf&").names.empty());
  // Empty entries between commas are dropped, so one name remains of four places.
  EXPECT_EQ(ReadAudioListParams("mp3list=,a.mp3,,%26").names, std::vector<std::string>{"a.mp3"});
}

TEST(AudioListParams, StoredBackInPlace) {
  AudioListValues values = ReadAudioListParams(kAudioPlayerTag);
  struct Case {
    std::vector<std::string> names;
    bool loop;
    std::string_view expected;
  } cases[] = {
      {values.names, false, kAudioPlayerTag},
      {{"b.mp3", "Song One.mp3"},
       true,
       "%FLASH&type=FLASH&src=auda.swf&width=300&height=30&params=mp3dir=mp3%26MP3LIST=b.mp3,Song+One.mp3%26"
       "&id=3&loop=TRUE&allowFullScreen=FALSE&%"},
      {{},
       false,
       "%FLASH&type=FLASH&src=auda.swf&width=300&height=30&params=mp3dir=mp3%26MP3LIST=%26"
       "&id=3&loop=FALSE&allowFullScreen=FALSE&%"},
  };
  // The first case stores the values as read, the second reorders the names and turns the loop on,
  // and the third empties the list but keeps its key.
  for (const Case& c : cases)
    EXPECT_EQ(StoreAudioListParams(kAudioPlayerTag, {c.names, c.loop}), c.expected) << c.expected;
  // The last pair without its closing "&" gets one.
  EXPECT_EQ(StoreAudioListParams("&loop=FALSE", {{}, true}), "&loop=TRUE&");
}

}  // namespace
}  // namespace vlm::props
