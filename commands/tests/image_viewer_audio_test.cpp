// The image viewer's sound track on disk: audio files copied into and
// deleted from the slideshow folder (never outside it), and the track list
// written into the viewer's database beside its pictures.
#include "commands/core/images/image_viewer_audio.h"

#include <gtest/gtest.h>

#include "imaging/core/images/image_database.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

constexpr const char* kViewerTag = "%FLASH&type=FLASH&src=zivuziriv.swf&params=database=imdb_4.xml&id=2&%";

TEST(ImageViewerAudio, TrackListIsWrittenIntoTheDatabase) {
  testing::TempFolder site;
  // The path is made of the site, web/, the page's folder and the file named after database= in
  // the viewer's tag.
  const std::string database = ImageViewerDatabaseFile(site.path(), "gallery/", kViewerTag);
  EXPECT_EQ(database, site.path() + "web/gallery/imdb_4.xml");
  // A tag without a database parameter gives an empty path rather than a folder.
  EXPECT_EQ(ImageViewerDatabaseFile(site.path(), "", "%FLASH&type=FLASH&src=a.swf&%"), "");
  // The caption holds a bare & and a tag inside the attribute, which is not well-formed XML. It
  // must still be read, and must survive the rewriting of the file.
  site.Write("web/gallery/imdb_4.xml",
             "<root path=\"../images/slideshow\" thumbnailpath=\"../images/slideshow/thumbnails\">"
             "<fi p=\"a.jpg\" n=\"Sea & sand <b>\"/></root>");
  EXPECT_TRUE(ReadImageViewerTracks(database).empty());

  WriteImageViewerTracks(database, {"waves.mp3", "gulls & wind.mp3"}, true);
  const ImageDatabase written = ReadImageDatabase(testing::ReadFileBytes(database));
  ASSERT_EQ(written.pictures.size(), 1u) << "the pictures stay";
  EXPECT_EQ(written.pictures[0].caption, "Sea & sand <b>");
  // The music path is the pictures' path with a slash at its end.
  EXPECT_EQ(written.musicPath, "../images/slideshow/");
  EXPECT_EQ(ReadImageViewerTracks(database), (std::vector<std::string>{"waves.mp3", "gulls & wind.mp3"}));

  // An empty list takes the music element out altogether, and the picture stays.
  WriteImageViewerTracks(database, {}, true);
  EXPECT_EQ(testing::ReadFileBytes(database).find("<music"), std::string::npos);
  EXPECT_EQ(ReadImageDatabase(testing::ReadFileBytes(database)).pictures.size(), 1u);
}

TEST(ImageViewerAudio, FilesStayInsideTheSlideshowFolder) {
  testing::TempFolder site;
  const std::string chosen = site.Write("music/waves.mp3", "ID3 waves");
  EXPECT_EQ(AddImageViewerAudio(site.path(), chosen), "waves.mp3");
  EXPECT_EQ(site.Read("web/images/slideshow/waves.mp3"), "ID3 waves");
  // A source file that is missing yields an empty name, which a caller can tell from a copied
  // file's name.
  EXPECT_EQ(AddImageViewerAudio(site.path(), site.path() + "music/missing.mp3"), "");

  // Lies one level above the slideshow folder, so ../keep.mp3 names a file that exists and could
  // really be lost.
  site.Write("web/images/keep.mp3", "kept");
  site.Write("web/images/slideshow/a.mp3", "a");
  site.Write("web/images/slideshow/b.mp3", "b");
  struct Case {
    const char* name;
    // A list joined with bars is not split into names, so a.mp3 and b.mp3 both stay. The empty
    // name and .. would point to folders. The plain name comes last and is the only one deleted.
    bool deleted;
  } cases[] = {{"../keep.mp3", false}, {"a.mp3|b.mp3|", false}, {"", false}, {"..", false}, {"waves.mp3", true}};
  for (const Case& c : cases) EXPECT_EQ(DeleteImageViewerAudio(site.path(), c.name), c.deleted) << c.name;
  EXPECT_TRUE(site.Exists("web/images/keep.mp3"));
  EXPECT_TRUE(site.Exists("web/images/slideshow/a.mp3"));
  EXPECT_TRUE(site.Exists("web/images/slideshow/b.mp3"));
  EXPECT_FALSE(site.Exists("web/images/slideshow/waves.mp3"));
}

}  // namespace
}  // namespace vlm
