// Ready-made layout blocks: their shapes, sizes, texts and colours from
// where they go, and their insertion as one undo step that takes the
// selection into the first cell.
#include "commands/core/blocks/block_inserts.h"

#include <gtest/gtest.h>

#include "document/core/item_tag.h"
#include "editor_fixture.h"
#include "foundation/core/text/search/extract.h"

namespace vlm {
namespace {

using testing::CommandPage;

// Reads only the first item of the cell's document, which is enough for the short titles checked
// here. A cell whose document holds no items gives an empty string.
std::string CellText(const richdoc::Table& t, int row, int col) {
  const richdoc::Document& doc = *t.cell(row, col).document;
  return doc.count() > 0 ? doc.item(0).text : "";
}

// Widths on the page come from the editor's width less 40: 640 gives a block of 600, and 840 gives
// 800. Negative widths are percentages of the space around them.
TEST(BlockInserts, SizesFollowTheEditorAndTheCell) {
  const auto sheet = std::make_shared<richdoc::StyleSheet>();
  BlockPlace page{.editorWidth = 640};

  // Three columns share the 600 evenly, 200 each. The true argument is what writes
  // overflowx=visible into the tag; with false, as in the next block, the value stays empty.
  richdoc::Item div3 = MakeDivBlock(3, true, page, false, "", sheet);
  EXPECT_EQ(div3.table->bestWidth, 600);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(div3.table->cell(0, c).bestWidth, 200);
  EXPECT_EQ(div3.tag, "%type=div&overflowx=visible&paddingcss=padding:10px;&&");
  EXPECT_EQ(div3.table->containerType, 1);

  // Two columns are not halved: the 600 is split 70 to 30, into 420 and 180.
  richdoc::Item div2 = MakeDivBlock(2, false, page, false, "", sheet);
  EXPECT_EQ(div2.table->cell(0, 0).bestWidth, 420);
  EXPECT_EQ(div2.table->cell(0, 1).bestWidth, 180);
  EXPECT_NE(div2.tag.find("overflowx=&"), std::string::npos);

  // A single column is sized in percent instead of pixels: the table takes 98 percent and its one
  // cell 100.
  richdoc::Item div1 = MakeDivBlock(1, true, page, false, "", sheet);
  EXPECT_EQ(div1.table->bestWidth, -98);
  EXPECT_EQ(div1.table->cell(0, 0).bestWidth, -100);

  // A preset's sizes when asked for, with its defaults where it names none.
  richdoc::Item preset = MakeDivBlock(2, true, page, true, "&div_width=500&div_height=80&s1_div_width=320&", sheet);
  // The preset's 500 replaces the computed 600. Only the first column has a width of its own, 320;
  // the second gets the default of 100, not the 180 left over. The height of 80 applies to the
  // cell without its own settings too.
  EXPECT_EQ(preset.table->bestWidth, 500);
  EXPECT_EQ(preset.table->cell(0, 0).bestWidth, 320);
  EXPECT_EQ(preset.table->cell(0, 1).bestWidth, 100);
  EXPECT_EQ(preset.table->cell(0, 1).bestHeight, 80);

  // Here 840 gives a table of 800, and the slide width in the tag is a further 80 less, 720. Three
  // slides take 33 percent each, the whole part of 100 / 3.
  richdoc::Item slides = MakeScrollerBlock(3, {.editorWidth = 840}, sheet);
  EXPECT_EQ(slides.table->bestWidth, 800);
  EXPECT_NE(slides.tag.find("slide_width=720&"), std::string::npos);
  EXPECT_EQ(slides.table->cell(1, 2).bestWidth, -33);
  EXPECT_EQ(slides.table->cell(1, 0).bestHeight, 275);
  EXPECT_EQ(slides.table->containerType, 7);

  // Inside a cell the block takes the cell's width less a margin.
  BlockPlace cell{.editorWidth = 840, .cellWidth = 300};
  // The cell's 300 less 20 gives 280; the editor's width of 840 no longer counts once a cell width
  // is set.
  EXPECT_EQ(MakeTabsBlock(2, cell, sheet).table->bestWidth, 280);
  EXPECT_EQ(MakeTabsBlock(2, cell, sheet).table->cell(1, 0).bestHeight, 125);
  EXPECT_EQ(MakeListBlock(3, cell, sheet).table->cell(0, 0).bestWidth, 280);
  // On the page itself a list is 250 wide, not the 600 a three-column div block gets from the same
  // place.
  EXPECT_EQ(MakeListBlock(3, page, sheet).table->bestWidth, 250);
}

TEST(BlockInserts, TitlesAndPlaceholders) {
  const auto sheet = std::make_shared<richdoc::StyleSheet>();
  const BlockPlace page{.editorWidth = 800};

  // The four columns form two pairs, each a tab followed by its slide with the same number. The 7
  // passed in becomes the id acc_7 in the tag.
  richdoc::Item acc = MakeAccordionBlock(4, 7, page, sheet);
  EXPECT_EQ(CellText(*acc.table, 0, 0), "tab(1)");
  EXPECT_EQ(CellText(*acc.table, 0, 1), "slide(1)");
  EXPECT_EQ(CellText(*acc.table, 0, 2), "tab(2)");
  EXPECT_EQ(CellText(*acc.table, 0, 3), "slide(2)");
  EXPECT_NE(acc.tag.find("id=acc_7&"), std::string::npos);
  EXPECT_EQ(acc.table->containerType, 8);

  richdoc::Item tabs = MakeTabsBlock(3, page, sheet);
  EXPECT_EQ(CellText(*tabs.table, 0, 2), "tab 3");
  // Comparing rfind from position 0 with 0 tests for a prefix, so the rest of the placeholder text
  // may change freely.
  EXPECT_EQ(CellText(*tabs.table, 1, 0).rfind("tab 1 content area", 0), 0u);

  // Vertical tabs put the titles in column 1 and the content in column 0, the other way round from
  // what their order suggests.
  richdoc::Item vtabs = MakeVTabsBlock(1, page, sheet);
  EXPECT_EQ(vtabs.table->rowCount(), 1);
  EXPECT_EQ(CellText(*vtabs.table, 0, 1), "tab 1");
  EXPECT_EQ(CellText(*vtabs.table, 0, 0), "") << "one tab gets no placeholder";
  EXPECT_EQ(vtabs.table->cell(0, 0).bestWidth, 400);
  EXPECT_EQ(vtabs.table->containerType, 4);
}

TEST(BlockInserts, ColoursFollowThePageBackground) {
  struct Case {
    TColor page;
    const char* tabsBg;
    const char* listHeader;
  };
  // A page without a colour is treated like a white one; only black gets the dark shade among
  // these three.
  for (const Case& c :
       {Case{clBlack, "242424", "242424"}, Case{clNone, "e2e2e2", "e2e2e2"}, Case{clWhite, "e2e2e2", "e2e2e2"}}) {
    EXPECT_NE(NewTabsParams(c.page).find(std::string("background: #") + c.tabsBg + ";"), std::string::npos);
    EXPECT_NE(NewListParams(c.page).find(std::string("[1]&bg_color=") + c.listHeader + "&"), std::string::npos);
  }
  // Any other page colour is mixed; the list's header border takes the element
  // colour.
  const std::string list = NewListParams(HtmlToColor("336699"));
  const std::string element = ExtractBetween(list, "[2]&bg_color=", "&");
  EXPECT_EQ(ExtractBetween(list, "border_b_color=", "&"), element);
  // The search begins at index 1, so a percent sign that opens the parameters is not taken for an
  // unfilled placeholder.
  EXPECT_EQ(list.find('%', 1), std::string::npos) << "every placeholder is filled";
}

TEST(BlockInserts, InsertingTakesTheSelectionAndUndoesAtOnce) {
  CommandPage page;
  ASSERT_TRUE(page.editor->SetSelection({{}, 0, 0}, {{}, 0, 6}));
  // Read before the insertion, which moves this text out of the page and into the first cell.
  const std::string selected = page.editor->SelectedText();
  const std::optional<editor::Position> at =
      InsertBlockTable(*page.editor, MakeDivBlock(2, true, {.editorWidth = 640}, false, "", page.sheet));
  ASSERT_TRUE(at);
  const richdoc::Table& t = *page.editor->document().item(at->item).table;
  EXPECT_EQ(t.colCount(), 2);
  EXPECT_EQ(CellText(t, 0, 0), selected);
  EXPECT_TRUE(page.editor->SelectedCells());
  // A single undo has to remove the table and bring the selected text back, so the stored bytes
  // must match exactly.
  ASSERT_TRUE(page.editor->Undo());
  EXPECT_EQ(page.Bytes(), page.stored);
}

TEST(BlockInserts, DivPresetGivesItsColumnsAndCarriesItsSettings) {
  // The count is found with or without a leading ampersand. A missing, non-numeric or zero count
  // falls back to one column, so a block never ends up without any.
  const std::pair<const char*, int> cases[] = {
      {"&col_count=3&float=0&", 3}, {"col_count=2&", 2},  {"&div_width=100%&", 1},
      {"&col_count=x&", 1},         {"&col_count=0&", 1},
  };
  for (const auto& [params, columns] : cases) EXPECT_EQ(DivPresetColumns(params), columns) << params;
  // The preset string has no closing ampersand here; the tag must add it, or the next setting
  // would run into col_count=2.
  const richdoc::Item box =
      MakeDivPresetBlock("&bg_color=FFEEDD&col_count=2", {.editorWidth = 640}, std::make_shared<richdoc::StyleSheet>());
  EXPECT_EQ(box.table->colCount(), 2);
  EXPECT_TRUE(box.tag.starts_with("%type=div&bg_color=FFEEDD&col_count=2&")) << box.tag;
  EXPECT_EQ(box.table->containerType, 1);
}

}  // namespace
}  // namespace vlm
