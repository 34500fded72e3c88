// The placeholder picture of a Flash object: the object keeps the movie's
// size, the picture is drawn at most kLargestPlaceholderSide a side.
#include <gtest/gtest.h>

#include <string>

#include "editor/core/media/flash_placeholder.h"
#include "imaging/core/pictures/picture_file.h"
#include "platform/testing/temp_folder.h"

namespace vlm::editor {
namespace {

TEST(FlashPlaceholder, LargeFramesAreDrawnScaledWithTheirProportions) {
  struct Row {
    int width, height;            // the movie's frame
    int drawnWidth, drawnHeight;  // the picture
    const char* fileName;
  };
  for (const Row& row : {
           Row{300, 200, 300, 200, "flash_300_200.gif"},
           Row{2048, 2048, 2048, 2048, "flash_2048_2048.gif"},
           Row{16384, 4096, 2048, 512, "flash_16384_4096.gif"},
           Row{4096, 16384, 512, 2048, "flash_4096_16384.gif"},
           Row{30000, 30000, 2048, 2048, "flash_30000_30000.gif"},
           Row{16384, 2, 2048, 1, "flash_16384_2.gif"},  // never less than a pixel
           Row{1, 1, 45, 45, "flash_45_45.gif"},
       }) {
    SCOPED_TRACE(row.fileName);
    vlm::testing::TempFolder folder;
    const FlashPlaceholder made = MakeFlashPlaceholder(0, 0, row.width, row.height, folder.path(), folder.path());
    EXPECT_EQ(made.fileName, row.fileName);
    EXPECT_EQ(made.width, row.width < 2 ? 45 : row.width) << "the object's size";
    EXPECT_EQ(made.height, row.height < 2 ? 45 : row.height);
    EXPECT_EQ(made.graphic.width, row.drawnWidth);
    EXPECT_EQ(made.graphic.height, row.drawnHeight);
    int width = 0, height = 0;
    ASSERT_TRUE(ReadPictureSize(folder / row.fileName, width, height));
    EXPECT_EQ(width, row.drawnWidth) << "the file holds the picture drawn";
    EXPECT_EQ(height, row.drawnHeight);
  }
}

}  // namespace
}  // namespace vlm::editor
