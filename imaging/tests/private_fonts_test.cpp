// A project's font file registered for the process and removed again.
#include <gtest/gtest.h>

#include "imaging/core/canvas/font_system.h"
#include "imaging/core/canvas/private_fonts.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// Registers a copy of DejaVu Sans from a temporary folder and follows it through lookup and
// removal; removing it twice or adding a file that holds no font must report false.
TEST(PrivateFontsTest, RegisteredWhileTheProjectIsOpen) {
  EnsureFontSystem();
  testing::TempFolder root;
  const std::string font =
      root.Write("fonts/DejaVuSans.ttf", testing::ReadFileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  // The lookups and removals below need this registration, so a failure ends the test here.
  ASSERT_TRUE(AddPrivateFont(font));
  EXPECT_EQ(PrivateFontFamilies(font), std::vector<std::string>{"DejaVu Sans"});
  EXPECT_TRUE(RemovePrivateFont(font));
  EXPECT_TRUE(PrivateFontFamilies(font).empty());
  EXPECT_FALSE(RemovePrivateFont(font));
  EXPECT_FALSE(AddPrivateFont(root.Write("fonts/Broken.ttf", "not a font")));
}

}  // namespace
}  // namespace vlm
