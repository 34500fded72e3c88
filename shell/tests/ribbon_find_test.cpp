// Find and replace in the page over a plain-text editor fake: the messages,
// replacing the matching selection first, and counting Replace All.
#include <gtest/gtest.h>

#include "foundation/core/text/search/search_options.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/testing/fakes.h"
#include "shell/core/ribbon/find_in_page.h"
#include "editor/core/edit/editor_core.h"
#include "shell/core/page_editor/editor_page_search.h"
#include <memory>

namespace vlm {
namespace {

// A page of plain text with a selection, searched forward from the caret.
class TextPage final : public PageSearchTarget {
 public:
  explicit TextPage(std::string text) : text(std::move(text)) {}
  bool SearchText(const std::string& wanted, unsigned options) override {
    const bool matchCase = options & kSearchMatchCase;
    const std::string haystack = matchCase ? text : LowerAscii(text);
    const std::size_t at = haystack.find(matchCase ? wanted : LowerAscii(wanted), caret);
    if (at == std::string::npos) return false;
    start = at;
    caret = at + wanted.size();
    return true;
  }
  std::string SelectedText() const override { return text.substr(start, caret - start); }
  bool ReplaceSelection(const std::string& replacement) override {
    text.replace(start, caret - start, replacement);
    caret = start + replacement.size();
    start = caret;
    return true;
  }
  std::string text;
  std::size_t start = 0, caret = 0;
};

TEST(FindInPage, FindReplaceAndReplaceAll) {
  testing::ScriptedPrompter prompter({}, mrOk);
  testing::RecordingSink messages;
  TextPage page("Cat and cat and CAT");
  EXPECT_TRUE(FindInPage(page, "cat", kFindDown, false));
  EXPECT_EQ(page.SelectedText(), "Cat");
  EXPECT_FALSE(FindInPage(page, "dog", kFindDown, true));
  EXPECT_TRUE(messages.Contains("String not found"));
  EXPECT_FALSE(FindInPage(page, "dog", kFindDown, false));
  EXPECT_EQ(prompter.asked.back().text, "Search string not found");
  EXPECT_EQ(prompter.asked.back().title, "Search and Replace");

  // Replace takes the matching selection, then selects the next match.
  EXPECT_TRUE(ReplaceInPage(page, "cat", "dog", kFindDown));
  EXPECT_EQ(page.text, "dog and cat and CAT");
  EXPECT_EQ(page.SelectedText(), "cat");

  // Replace All: the selection, then every further match; a replacement
  // holding the text is not replaced again.
  EXPECT_EQ(ReplaceAllInPage(page, "cat", "cats", kFindDown), 2);
  EXPECT_EQ(page.text, "dog and cats and cats");
  EXPECT_EQ(prompter.asked.back().text, "There were 2 replacements");
  EXPECT_EQ(prompter.asked.back().title, "Replace");

  TextPage exact("Cat cat");
  EXPECT_EQ(ReplaceAllInPage(exact, "cat", "x", kFindDown | kFindMatchCase), 1);
  EXPECT_EQ(exact.text, "Cat x");
}

// The page editor's own search under the same commands: Replace All goes
// through every paragraph of the real editor.
TEST(FindInPage, ReplaceAllOverThePageEditor) {
  testing::ScriptedPrompter prompter;
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(1);
  sheet->paraStyles.resize(1);
  editor::EditorCore core(sheet);
  richdoc::Document page(sheet);
  page.Append(richdoc::TextItem("A cat sat."));
  page.Append(richdoc::TextItem("Cat and cat"));
  core.SetDocument(std::move(page));
  EditorPageSearch target(core);
  EXPECT_EQ(ReplaceAllInPage(target, "cat", "dog", kFindDown), 3);
  EXPECT_FALSE(FindInPage(target, "cat", kFindDown, false));
  EXPECT_EQ(prompter.asked.back().text, "Search string not found");
}

}  // namespace
}  // namespace vlm
