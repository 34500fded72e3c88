/*
 * Checks the offline media folder under a temporary root: copied files keep their names, and a
 * rename is accepted only for a free name inside the folder. Both calls report success with an
 * empty result and a refusal with text.
 */
#include "specialpages/core/settings_panel/offline_media.h"

#include <gtest/gtest.h>

#include "platform/testing/temp_folder.h"

namespace vlm::sp_panel {
namespace {

TEST(OfflineMedia, FilesComeInUnderTheirOwnNamesAndRenamesStayInTheFolder) {
  testing::TempFolder root;
  const std::string folder = OfflineMediaFolder(root.path());
  const std::string outside = root.Write("elsewhere/song.mp3", "new song");
  root.Write("web/innovaeditor/assets/song.mp3", "old song");
  root.Write("web/innovaeditor/assets/photo.jpg", "photo");
  // A copy replaces a file of the same name, unlike a rename, so song.mp3 now holds the new
  // content.
  EXPECT_TRUE(CopyIntoOfflineMedia(folder, {outside}).empty());
  EXPECT_EQ(root.Read("web/innovaeditor/assets/song.mp3"), "new song");
  EXPECT_EQ(ListOfflineMedia(folder), (std::vector<std::string>{"photo.jpg", "song.mp3"}));

  struct Case {
    const char* from;
    const char* to;
    bool renamed;
  } cases[] = {
      {"photo.jpg", "../photo.jpg", false},  // out of the folder
      {"photo.jpg", "sub/photo.jpg", false}, {"photo.jpg", "", false},
      {"photo.jpg", "song.mp3", false},  // another file's name
      {"photo.jpg", "holiday.jpg", true},
  };
  // The cases share one folder and run in order: the refused renames must leave photo.jpg there
  // for the last one.
  for (const Case& c : cases) {
    const std::string why = RenameOfflineMedia(folder, c.from, c.to);
    EXPECT_EQ(why.empty(), c.renamed) << c.to << ": " << why;
  }
  EXPECT_EQ(ListOfflineMedia(folder), (std::vector<std::string>{"holiday.jpg", "song.mp3"}));
  EXPECT_EQ(root.Read("web/innovaeditor/assets/song.mp3"), "new song") << "never overwritten by a rename";
  EXPECT_FALSE(root.Exists("web/innovaeditor/photo.jpg"));
}

}  // namespace
}  // namespace vlm::sp_panel
