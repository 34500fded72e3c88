// The spell check of a page: the language picks the dictionary, the walk
// finds unknown words in the text and in table cells, and the answers
// change one word, every same word, or pass them by.
#include <gtest/gtest.h>

#include "commands/core/spelling/spell_language.h"
#include "commands/core/spelling/spell_walk.h"
#include "editor/core/text/plain_text.h"
#include "editor_fixture.h"

namespace vlm {
namespace {

// Checks the choice of dictionary by itself and then a whole spelling session on a page. In the
// session Next finds an unknown word and selects it, and an answer such as Change or IgnoreAll
// applies to that word before Next is called again. The walk works on the live editor, so its
// corrections show up in the page's own table.
TEST(Spelling, TheLanguageNamePicksTheDictionary) {
  // The two spellings with a cedilla show that case is folded for plain letters only. Names
  // without a dictionary of their own, and an empty name, fall back to English.
  const struct {
    const char* language;
    const char* dictionary;
  } rows[] = {{"FRENCH", "fr_FR"},  {"french", "fr_FR"},   {"Français", "en_US"}, {"FRANÇAIS", "fr_FR"},
              {"Deutsch", "de_DE"}, {"german", "de_DE"},   {"Dutch", "nl_NL"},    {"Nederlands", "nl_NL"},
              {"English", "en_US"}, {"Italiano", "en_US"}, {"", "en_US"}};
  for (const auto& row : rows) EXPECT_EQ(DictionaryForLanguage(row.language), row.dictionary) << row.language;
}

TEST(Spelling, FindsUnknownWordsInTextAndCellsAndAppliesTheAnswers) {
  auto checker = OpenSpellChecker("English");
  ASSERT_NE(checker, nullptr) << "hunspell-en-us is installed by scripts/install-deps";
  testing::CommandPage page;
  ASSERT_TRUE(page.CaretInCell(1, 1));
  // The caret is at the start of the cell, so the new words stand before its old text b2.
  ASSERT_TRUE(page.editor->InsertText(" wheell spokes wheell "));
  ASSERT_TRUE(page.editor->SetCaret({{}, 0, 0}));
  ASSERT_TRUE(page.editor->InsertText("Teh "));

  SpellWalk walk(*page.editor, *checker);
  auto found = walk.Next();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->word, "Teh");
  EXPECT_NE(std::find(found->suggestions.begin(), found->suggestions.end(), "The"), found->suggestions.end());
  walk.Change("The");

  found = walk.Next();
  ASSERT_TRUE(found.has_value()) << "the misspelt word inside the table cell";
  EXPECT_EQ(found->word, "wheell");
  EXPECT_EQ(page.editor->SelectedText(), "wheell");
  walk.ChangeAll("wheel");
  EXPECT_FALSE(walk.Next().has_value()) << "the second wheell changes without a stop";
  // Teh and both wheell count. The second wheell is changed inside the call to Next that then
  // finds nothing more.
  EXPECT_EQ(walk.Changes(), 3);
  EXPECT_NE(editor::DocumentPlainText(*page.Table().cell(1, 1).document).find(" wheel spokes wheel b2"),
            std::string::npos);

  SpellWalk again(*page.editor, *checker);
  // The text goes in after the walk was made and is still found, so the walk reads the page when
  // asked and not when built.
  page.editor->SetCaret({{}, 0, 0});
  page.editor->InsertText("Xyzzy Xyzzy ");
  ASSERT_EQ(again.Next()->word, "Xyzzy");
  again.IgnoreAll();
  EXPECT_FALSE(again.Next().has_value());
}

}  // namespace
}  // namespace vlm
