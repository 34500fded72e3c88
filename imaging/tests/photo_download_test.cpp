// The names a picked picture may be stored under.
#include <gtest/gtest.h>

#include "imaging/core/factory/photo_download.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Checks that an address gives a file name when it is http or https and its last path part ends in
// a picture extension, and that neither a refused address nor an absent folder leaves anything on
// disk.
TEST(PhotoPicker, OnlyAWebAddressEndingInAPictureNameGivesAFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://photos.example/p/123/a.jpg", "a.jpg"},
      {"https://photos.example/a.JPEG?size=large#top", "a.JPEG"},
      {"http://photos.example/%2e%2e/b.png", "b.png"},
      {"HTTPS://photos.example/c.gif", "c.gif"},
      {"../../x.jpg", ""},
      {"/etc/x.jpg", ""},
      {"file:///tmp/x.jpg", ""},
      {"ftp://photos.example/x.jpg", ""},
      {"http://photos.example/x.jpg.php", ""},
      {"http://photos.example/x.jpg\\..\\..\\y.jpg", ""},
      {"http://photos.example/dir/", ""},
      {"http://photos.example", ""},
      {"http://photos.example/..", ""},
  };
  // An empty name means the address is refused. In the a.JPEG row the query and fragment are
  // dropped while the case of the extension is kept.
  for (const auto& [url, name] : cases) EXPECT_EQ(PickedPictureFileName(url), name) << url;
  EXPECT_TRUE(IsPickedPictureTitle("http://x/a.jpg"));
  EXPECT_FALSE(IsPickedPictureTitle("Photos of the day"));
  EXPECT_FALSE(IsPickedPictureTitle("http://x/a.JPG"));  // the page writes lower case
}

TEST(PhotoPicker, ARefusedAddressOrAMissingFolderFetchesNothing) {
  testing::TempFolder folder;
  EXPECT_EQ(DownloadPickedPicture("../../x.jpg", folder.path()), "");
  // The address passes the name check here, so the refusal comes later; loopback keeps the test
  // off the network.
  EXPECT_EQ(DownloadPickedPicture("http://127.0.0.1:1/a.jpg", folder / "missing/"), "");
  EXPECT_EQ(testing::EntryCount(folder.path()), 0);
}

}  // namespace
}  // namespace vlm
