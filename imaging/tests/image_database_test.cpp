// The image viewer's picture database: written as well-formed XML whatever
// its captions and track names hold, and read back from that form and from
// older files whose captions went in raw.
#include "imaging/core/images/image_database.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace vlm {
namespace {

// Builds a picture database, turns it into XML and reads it back, comparing the result with what
// went in. The text is also parsed by pugixml, which checks the markup independently of
// ReadImageDatabase, since that reader accepts raw captions too. Hand-written texts stand for the
// older form and for input that is no database at all.
TEST(ImageDatabase, CaptionsAndLinksSurviveAReparse) {
  ImageDatabase written = NewImageDatabase(true);
  // The first caption holds quotes, an ampersand and tags, which would break an attribute if
  // written raw. The second picture has a blank caption and an empty link.
  written.pictures = {{"a.jpg", "Fish & \"chips\", </script> <b>", "https://example.org/?a=1&b=2"},
                      {"b_1.png", " ", ""}};
  const std::string xml = ImageDatabaseXml(written);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;
  EXPECT_STREQ(doc.child("root").attribute("path").as_string(), "../images/slideshow");
  EXPECT_STREQ(doc.child("root").attribute("thumbnailpath").as_string(), "../images/slideshow/thumbnails");
  EXPECT_TRUE(doc.child("root").find_child_by_attribute("fi", "p", "b_1.png").attribute("url").empty())
      << "no link, no attribute";
  const ImageDatabase read = ReadImageDatabase(xml);
  EXPECT_EQ(read.path, written.path);
  // Stops here on a wrong count, because the lines below index into the list.
  ASSERT_EQ(read.pictures.size(), 2u);
  EXPECT_EQ(read.pictures[0].caption, written.pictures[0].caption);
  EXPECT_EQ(read.pictures[0].url, written.pictures[0].url);
  EXPECT_EQ(read.pictures[1].file, "b_1.png");
  // The argument decides the "../" in front of the path: true gives "../images/slideshow", false
  // leaves it out.
  EXPECT_EQ(NewImageDatabase(false).path, "images/slideshow");
  EXPECT_FALSE(doc.child("root").child("music")) << "no tracks, no music element";
}

TEST(ImageDatabase, SoundTrackSurvivesAReparse) {
  ImageDatabase written = NewImageDatabase(true);
  written.pictures = {{"a.jpg", " ", ""}};
  written.musicPath = "../images/slideshow/";
  // Track names need the same escaping as captions: the quotes here would end the path attribute
  // early.
  written.tracks = {"rock & \"roll\".mp3", "b.mp3"};
  const std::string xml = ImageDatabaseXml(written);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;
  EXPECT_STREQ(doc.child("root").child("music").attribute("path").as_string(), "../images/slideshow/");
  const ImageDatabase read = ReadImageDatabase(xml);
  EXPECT_EQ(read.musicPath, written.musicPath);
  EXPECT_EQ(read.tracks, written.tracks);
  // Tracks and pictures sit under the same root, so this makes sure the two tracks weren't taken
  // for pictures.
  ASSERT_EQ(read.pictures.size(), 1u);

  // An older file with a raw caption keeps its tracks too.
  const ImageDatabase loose = ReadImageDatabase(
      "<root path=\"images/slideshow\" thumbnailpath=\"images/slideshow/thumbnails\"><music path=\"images/slideshow/\">"
      "<track path=\"one.mp3\"/><track path=\"two.mp3\"/></music><fi p=\"a.jpg\" n=\"Fish & chips <hot>\"/></root>");
  // The raw "&" and "<hot>" come after the music element in the text, and must not cost the tracks
  // or their order.
  EXPECT_EQ(loose.tracks, (std::vector<std::string>{"one.mp3", "two.mp3"}));
  EXPECT_EQ(loose.musicPath, "images/slideshow/");
  EXPECT_EQ(loose.pictures.size(), 1u);
}

TEST(ImageDatabase, OlderFilesWithRawCaptionsStillRead) {
  const struct {
    const char* text;
    size_t pictures;
    const char* firstCaption;
  } cases[] = {
      {"<root path=\"../images/slideshow\" thumbnailpath=\"../images/slideshow/thumbnails\">"
       "<fi p=\"a.jpg\" n=\"Fish & chips <hot>\" url=\"x.html\"/><fi p=\"b.jpg\" n=\" \"/></root>",
       2, "Fish & chips <hot>"},
      {"", 0, ""},
      {"not a database", 0, ""},
  };
  for (const auto& c : cases) {
    const ImageDatabase read = ReadImageDatabase(c.text);
    ASSERT_EQ(read.pictures.size(), c.pictures) << c.text;
    // Texts without a database yield an empty list rather than an error, and leave no first
    // picture to look at.
    if (c.pictures == 0) continue;
    // The path, file name and link are fixed here and not in the table, so a new row with pictures
    // has to use the same ones or the struct needs more fields.
    EXPECT_EQ(read.path, "../images/slideshow");
    EXPECT_EQ(read.pictures[0].file, "a.jpg");
    EXPECT_EQ(read.pictures[0].caption, c.firstCaption);
    EXPECT_EQ(read.pictures[0].url, "x.html");
  }
}

}  // namespace
}  // namespace vlm
