// "Button To Text" on button pictures: the caption from the name (or from
// field 2 of a name list), URL-decoded, replaces the picture in one step.
#include <gtest/gtest.h>

#include "commands/core/pictures/button_to_text.h"
#include "editor/core/text/plain_text.h"
#include "editor_fixture.h"

namespace vlm {
namespace {

using testing::CommandPage;

TEST(ButtonToText, TheCaptionReplacesTheButtonPicture) {
  const struct {
    const char* name;
    const char* caption;
  } cases[] = {{"btn_1.gif|Order%20now|BUTTONIMAGE", "Order now"}, {"Read%20more", "Read more"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CommandPage page;
    ASSERT_TRUE(page.editor->SetCaret({{}, testing::kPictureItem, 0}));
    editor::PictureInfo picture = *page.editor->CurrentPictureInfo();
    picture.name = c.name;
    ASSERT_TRUE(page.editor->SetCurrentPictureInfo(picture));
    const std::string withButton = page.Bytes();
    ASSERT_TRUE(ButtonToText(*page.editor));
    const std::string text = editor::EditorDocumentText(page.editor->document());
    EXPECT_NE(text.find(std::string(c.caption) + "after the picture"), std::string::npos) << text;
    EXPECT_EQ(page.editor->document().item(testing::kPictureItem).kind, richdoc::ItemKind::Text);
    ASSERT_TRUE(page.editor->Undo());
    EXPECT_EQ(page.Bytes(), withButton);
  }
}

TEST(ButtonToText, TextAtTheCaretStaysAsItIs) {
  CommandPage page;
  ASSERT_TRUE(page.editor->SetCaret({{}, 0, 2}));
  EXPECT_FALSE(ButtonToText(*page.editor));
  EXPECT_EQ(page.Bytes(), page.stored);
}

}  // namespace
}  // namespace vlm
