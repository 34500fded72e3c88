// The small inserts of the page editor on the command test page.
#include <gtest/gtest.h>

#include "commands/core/inserts/object_inserts.h"
#include "editor_fixture.h"
#include "foundation/testing/name_prompts.h"

namespace vlm {
namespace {

// Joins the text items in document order with nothing between them, so a character inserted as an
// item of its own still reads as part of the running text.
std::string InsertsPlainText(const richdoc::Document& doc) {
  std::string text;
  for (const richdoc::Item& item : doc.items())
    if (item.kind == richdoc::ItemKind::Text) text += item.text;
  return text;
}

TEST(ObjectInserts, SpecialCharactersByCode) {
  const std::pair<int, const char*> rows[] = {{1, "©"}, {3, "™"}, {6, "€"}, {9, "\u00A0"}, {12, "&"}, {13, "\u2011"}};
  for (const auto& [code, expected] : rows) {
    testing::CommandPage page;
    ASSERT_TRUE(page.editor->SetCaret({{}, 0, 0}));
    ASSERT_TRUE(InsertSpecialCharacter(*page.editor, code)) << code;
    // Searching backwards from position 0 can match only at the very start, where the caret was
    // set, so this is a prefix test.
    EXPECT_EQ(InsertsPlainText(page.editor->document()).rfind(expected, 0), 0u) << code;
  }
  testing::CommandPage page;
  // The caret stands one place into the text this time, so the line break has to split the
  // paragraph: the rest becomes item 1, and the count grows by one.
  ASSERT_TRUE(page.editor->SetCaret({{}, 0, 1}));
  const int before = page.editor->document().count();
  ASSERT_TRUE(InsertSpecialCharacter(*page.editor, 11));
  ASSERT_EQ(page.editor->document().count(), before + 1);
  EXPECT_TRUE(page.editor->document().item(1).lineBreak) << "a new line inside the paragraph";
  EXPECT_TRUE(page.editor->document().item(1).continuesPara);
  EXPECT_FALSE(InsertSpecialCharacter(*page.editor, 14));
}

TEST(ObjectInserts, LoremIpsumParagraphs) {
  const std::string ipsum = std::string(VLM_SOURCE_DIR) + "program-folder/plugins/ipsum.txt";
  const std::string lines = testing::ReadFileBytes(ipsum);
  struct Row {
    const char* answer;
    int paragraphs;
  };
  // An answer of 80 is cut to 5 paragraphs, and one that is no number also gives 5.
  for (const Row& row : {Row{"80", 5}, Row{"2", 2}, Row{"x", 5}}) {
    testing::CommandPage page;
    // The prompter is not handed to the insert, yet it records the title asked for, so it must
    // exist before the call.
    testing::ScriptedNamePrompter prompts({testing::NameAnswer(row.answer)});
    ASSERT_TRUE(page.editor->SetCaret({{}, 0, 0}));
    ASSERT_TRUE(InsertLoremIpsum(*page.editor, ipsum)) << row.answer;
    EXPECT_EQ(prompts.titles.front(), "Number of Paragraphs?");
    int paragraphs = 0;
    // A paragraph counts if it is longer than 20 bytes and matches the end of a line in the source
    // file, which keeps the page's own short texts out of the count.
    for (const richdoc::Item& item : page.editor->document().items())
      if (item.kind == richdoc::ItemKind::Text && item.text.size() > 20 &&
          lines.find(item.text + "\n") != std::string::npos) {
        ++paragraphs;
        EXPECT_FALSE(item.continuesPara) << item.text;
      }
    EXPECT_EQ(paragraphs, row.paragraphs) << row.answer;
  }
  testing::CommandPage page;
  testing::ScriptedNamePrompter cancelled;
  EXPECT_FALSE(InsertLoremIpsum(*page.editor, ipsum));
}

}  // namespace
}  // namespace vlm
