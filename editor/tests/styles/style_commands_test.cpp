// Style numbers from tool-bar choices and the text and paragraph style
// commands over a page with a heading, plain text, a link and a table.
#include <gtest/gtest.h>

#include "content/core/styles/style_numbering.h"
#include "editor/core/styles/style_commands.h"
#include "editor/core/styles/style_groups.h"
#include "../editor_fixtures.h"

namespace vlm::editor {
namespace {

using namespace testing;
using richdoc::Document;
using richdoc::Item;

// Eight groups of eight text styles (variants 4-7 links); groups 6 and 7
// custom, "box" four custom paragraph styles after the thirty built-in ones.
richdoc::SharedStyleSheet SiteLikeSheet(bool hideGroup6) {
  // A text style's number is group * 8 + variant, so group 6 starts at 48 and group 7 at 56.
  auto sheet = SmallSheet(64);
  // The setting on a group's first style hides the whole group.
  sheet->textStyles[48].extraSettings = hideGroup6 ? "hidden=TRUE" : "";
  for (int i = 56; i < 64; ++i) sheet->textStyles[static_cast<size_t>(i)].styleName = "quote";
  sheet->paraStyles.resize(34);
  // One custom paragraph style takes four numbers in a row, one for each alignment: 30 to 33.
  for (int i = 30; i < 34; ++i) sheet->paraStyles[static_cast<size_t>(i)].styleName = "box";
  return sheet;
}

TEST(EditorStyleNumbers, ToolBarChoicesGiveTheSheetsNumbers) {
  const auto shown = SiteLikeSheet(false);
  const auto hidden = SiteLikeSheet(true);
  struct Case {
    bool hideGroup6;
    // Bold adds 1, italic 2 and a link 4 to group * 8. Group 3 in italics gives 24 + 2 = 26. In
    // group 2, bold over current style 5, itself a link, gives 16 + 1 + 4 = 21.
    int group, kind, current;
    bool bold, italic;
    int expected;
    bool link;
  } cases[] = {
      {false, 0, kStyleChosen, 0, false, false, 0, false},
      {false, 0, kMakeLink, 0, true, true, 7, true},
      {false, 3, kStyleChosen, 0, false, true, 26, false},
      {false, 2, kStyleChosen, 5, true, false, 21, true},  // the current link stays a link
      {false, 6, kStyleChosen, 0, false, false, 48, false},
      {true, 6, kStyleChosen, 0, false, false, 56, false},  // the hidden group is passed over
  };
  for (const Case& c : cases) {
    // Filled in by the call, and reset for each case so that no answer carries over.
    bool link = false;
    const int style =
        CalcTextStyleNo(c.hideGroup6 ? *hidden : *shown, c.group, c.kind, c.current, c.bold, c.italic, link);
    EXPECT_EQ(style, c.expected) << c.group << "/" << c.kind;
    EXPECT_EQ(link, c.link) << c.group << "/" << c.kind;
  }
  EXPECT_EQ(GetTextStyleGroupFromCombo(4), 4);
  // Group 5, numbers 40 to 47, is passed over: 40 and 41 are the text styles of h1 and h2, which
  // come with the heading.
  EXPECT_EQ(GetTextStyleGroupFromCombo(5), 6);
  EXPECT_EQ(GetTextStyleComboIndex(*shown, 20), 2);
  EXPECT_EQ(GetTextStyleComboIndex(*shown, 41), 5);
  EXPECT_EQ(GetTextStyleComboIndex(*shown, 50), 6);
  // Style 57 is in group 7 but gets index 6, because the hidden group 6 takes up no index.
  EXPECT_EQ(GetTextStyleComboIndex(*hidden, 57), 6);
  // With two buttons down, right wins over justify.
  EXPECT_EQ(GetAlignmentIndex({.right = true, .justify = true}), 2);
  // A heading's number is 6 + 6 * alignment + level - 1, so h2 on the right is 6 + 12 + 1 = 19.
  // Without a heading the number is the alignment itself, and choice 7 is the first custom style,
  // 30 + alignment.
  EXPECT_EQ(ParaStyleForCombo(2, 2), 19);
  EXPECT_EQ(ParaStyleForCombo(0, 3), 3);
  EXPECT_EQ(ParaStyleForCombo(7, 1), 31);
  // Taking a number apart and joining it again must give it back. The list has plain, heading and
  // custom numbers, with 29 the last heading and 33 the last custom one.
  for (int para : {0, 3, 19, 29, 33}) {
    const int combo = ParagraphComboIndexOf(para), alignment = AlignmentOfParaStyle(para);
    EXPECT_EQ(ParaStyleForCombo(combo, alignment), para) << para;
  }
  const struct {
    int para, alignment;
    // False in the rows 6, 26 and 29, which are headings; the custom numbers from 30 on take text
    // styles like plain paragraphs.
    bool textStyles;
  } toolbarRows[] = {{0, 0, true},  {1, 1, true},   {2, 2, true},   {3, 3, true},  {4, 2, true}, {5, -1, true},
                     {6, 0, false}, {26, 3, false}, {29, 3, false}, {30, 0, true}, {33, 3, true}};
  for (const auto& row : toolbarRows) {
    EXPECT_EQ(ToolbarAlignmentOfParaStyle(row.para), row.alignment) << row.para;
    EXPECT_EQ(ParaStyleTakesTextStyles(row.para), row.textStyles) << row.para;
  }
  EXPECT_EQ(FindCustomParaStyle(*shown, "box"), 30);
  // Zero is also the number of the plain left paragraph, so a name not found cannot be told from
  // it by the result alone.
  EXPECT_EQ(FindCustomParaStyle(*shown, "nothing"), 0);
}

class EditorStyleCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // "Title" (h1 left), then "plain " bold, "link" and a 2x2 table.
    Document doc(sheet_);
    // Text style 40 with paragraph style 6 is what an h1 on the left consists of; both numbers
    // have to fit together.
    doc.Append(richdoc::TextItem("Title", 40, 6));
    doc.Append(richdoc::TextItem("plain ", 1, 0));
    // Style 4 is the first link variant of group 0.
    doc.Append(richdoc::TextItem("link", 4, 0, true));
    Item table = richdoc::TableItem(2, 2, sheet_);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) table.table->cell(r, c).document->Append(richdoc::TextItem("cell", 0, 0));
    // The cells are filled before this, since the move leaves the local item without its table.
    doc.Append(std::move(table));
    editor_.SetDocument(std::move(doc));
  }
  const Item& item(int i) const { return editor_.document().item(i); }

  richdoc::SharedStyleSheet sheet_ = SiteLikeSheet(false);
  EditorCore editor_{sheet_};
};

TEST_F(EditorStyleCommands, HeadingsAndThePlainParagraphTakeTheirTextStyles) {
  ASSERT_TRUE(editor_.SetCaret(At(1, 2)));
  ApplyHeadingStyle(editor_, 2, 2, false);  // h2, right-aligned, the item selected
  EXPECT_EQ(item(1).paraStyle, 19);
  // The text style follows the level: 40 + 2 - 1 = 41. The single undo below takes back both
  // numbers.
  EXPECT_EQ(item(1).textStyle, 41);
  EXPECT_EQ(editor_.UndoName(), "head_style");
  ASSERT_TRUE(editor_.Undo());
  EXPECT_EQ(item(1).textStyle, 1);

  ASSERT_TRUE(editor_.SetCaret(At(0, 1)));
  // Level 0 on a heading makes it a plain paragraph, and its text style falls back to 0 as well.
  ApplyHeadingStyle(editor_, 0, 0, false);
  EXPECT_EQ(item(0).paraStyle, 0);
  EXPECT_EQ(item(0).textStyle, 0);
  ASSERT_TRUE(editor_.Undo());

  // Over several items without a heading, level 0 only aligns.
  ASSERT_TRUE(editor_.SetSelection(At(1, 0), At(2, 4)));
  ApplyHeadingStyle(editor_, 1, 0, false);
  EXPECT_EQ(item(1).paraStyle, 1);
  EXPECT_EQ(item(1).textStyle, 1);
  EXPECT_EQ(item(2).textStyle, 4);

  ASSERT_TRUE(editor_.SetCaret(At(1, 0)));
  // Alignment 3 added to the first number of "box" gives 30 + 3 = 33. The text style stays, unlike
  // with a heading.
  ApplyCustomParaStyle(editor_, 3, FindCustomParaStyle(*sheet_, "box"));
  EXPECT_EQ(item(1).paraStyle, 33);
  EXPECT_EQ(item(1).textStyle, 1);
}

TEST_F(EditorStyleCommands, TextStylesKeepLinksAndReachEveryCellOfASelectedTable) {
  // The end lies behind table item 3, so the table is selected as a whole.
  ASSERT_TRUE(editor_.SetSelection(At(1, 0), At(3, 1)));
  ASSERT_TRUE(ApplyTextStyleToSelection(editor_, {.kind = kStyleChosen, .group = 3, .bold = true}));
  // Group 3 in bold is 3 * 8 + 1 = 25; the link next to it adds 4 and becomes 29.
  EXPECT_EQ(item(1).textStyle, 25);
  EXPECT_EQ(item(2).textStyle, 29);  // the link stays a link
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(item(3).table->cell(r, c).document->item(0).textStyle, 25) << r << c;
  ASSERT_TRUE(editor_.Undo());
  EXPECT_EQ(item(1).textStyle, 1);

  // Without a selection the word at the caret takes the style.
  ASSERT_TRUE(editor_.SetCaret(At(0, 2)));
  ASSERT_TRUE(ApplyTextStyleToSelection(editor_, {.kind = kStyleChosen, .group = 2, .italic = true}));
  // "Title" is a single word, so the whole item changes: 2 * 8 + 2 = 18.
  EXPECT_EQ(item(0).textStyle, 18);
}

TEST_F(EditorStyleCommands, AlignmentButtonsKeepEachHeadingsLevel) {
  ASSERT_TRUE(editor_.SetSelection(At(0, 0), At(2, 4)));
  // Each paragraph is worked out from its own number: the h1 goes from 6 to 18, while the plain
  // ones take 2.
  ApplyParagraphAlignment(editor_, 2, 0);
  EXPECT_EQ(item(0).paraStyle, 6 + 12);  // h1 right
  EXPECT_EQ(item(1).paraStyle, 2);
  EXPECT_EQ(item(2).paraStyle, 2);
  EXPECT_EQ(editor_.UndoName(), "para_style");
}

}  // namespace
}  // namespace vlm::editor
