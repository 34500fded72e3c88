// The context menu's Alignment and Clear entries on the item at the caret:
// one undo step each, and nothing when the picture floats so already.
#include <gtest/gtest.h>

#include "commands/core/pictures/float_and_clear.h"
#include "editor_fixture.h"

namespace vlm {
namespace {

using testing::CommandPage;

TEST(FloatAndClear, AlignmentSetsThePicturesFloatAndKeepsItsTag) {
  CommandPage page;
  ASSERT_TRUE(page.editor->SetCaret({{}, testing::kPictureItem, 0}));
  EXPECT_FALSE(SetPictureFloat(*page.editor, 0));  // it floats nowhere already
  for (int code : {1, 2, 0}) {
    ASSERT_TRUE(SetPictureFloat(*page.editor, code));
    const richdoc::Item& picture = page.editor->document().item(testing::kPictureItem);
    EXPECT_EQ(picture.align, code);
    EXPECT_EQ(picture.tag, "index.html&");
  }
  for (int steps = 0; steps < 3; ++steps) ASSERT_TRUE(page.editor->Undo());
  EXPECT_EQ(page.Bytes(), page.stored);

  CommandPage text;
  ASSERT_TRUE(text.editor->SetCaret({{}, 0, 0}));
  EXPECT_FALSE(SetPictureFloat(*text.editor, 1));
}

TEST(FloatAndClear, ClearCodesSetBothFlags) {
  const struct {
    int code;
    bool left, right;
  } cases[] = {{0, true, false}, {1, false, true}, {2, true, true}, {3, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    CommandPage page;
    ASSERT_TRUE(page.editor->SetCaret({{}, testing::kPictureItem, 0}));
    ASSERT_TRUE(page.editor->SetClearFlags(true, true));
    ASSERT_TRUE(SetClearSides(*page.editor, c.code));
    const richdoc::Item& picture = page.editor->document().item(testing::kPictureItem);
    EXPECT_EQ(picture.clearLeft, c.left);
    EXPECT_EQ(picture.clearRight, c.right);
  }
}

}  // namespace
}  // namespace vlm
