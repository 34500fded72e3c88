// The editing core: selection, styles, typing, deleting, undo and the
// refusal of bad input.
#include <gtest/gtest.h>

#include "document/core/vdoc_names.h"
#include "editor/core/model/doc_path.h"
#include "editor/core/text/code_points.h"
#include "editor/core/text/word_chars.h"
#include "editor_fixtures.h"

namespace vlm::editor {
namespace {

using namespace testing;
using richdoc::Document;
using richdoc::Item;
using richdoc::ItemKind;

// Gives "text:style" for each item in order. Paragraph starts and line breaks do not show here, so
// tests that care about them check continuesPara and lineBreak themselves.
std::vector<std::string> Texts(const Document& doc) {
  std::vector<std::string> texts;
  for (const Item& item : doc.items()) texts.push_back(item.text + ":" + std::to_string(item.textStyle));
  return texts;
}

// In each row, offset and bytes name the same spot, once in code points and once in bytes. For
// "Grüße", offset 3 lies after G, r and the two-byte ü, so at byte 4.
TEST(EditorCoreText, OffsetsCountCodePointsAndStrayBytes) {
  struct Case {
    std::string text;
    int count;
    int offset;
    size_t bytes;
  } cases[] = {
      {"abc", 3, 2, 2},
      {"Grüße", 5, 3, 4},
      {"日本語", 3, 1, 3},
      {"a\xE9"
       "b",
       3, 2, 2},                       // a Windows-1252 byte counts as one
      {"\xF0\x9F\x98\x80x", 2, 1, 4},  // one code point outside the BMP
      {"\xE2\x82", 2, 1, 1},           // a cut-off sequence: two stray bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodePointCount(c.text), c.count) << c.text;
    EXPECT_EQ(ByteOffset(c.text, c.offset), c.bytes) << c.text;
    // The way back from bytes to code points must give the offset the row started from.
    EXPECT_EQ(CodePointOffset(c.text, c.bytes), c.offset) << c.text;
    // Stepping back from the spot lands one code point earlier, for "Grüße" from byte 4 to byte 2.
    // The rows keep offset at 1 or more so that offset - 1 is a valid place.
    EXPECT_EQ(PreviousCodePoint(c.text, c.bytes), ByteOffset(c.text, c.offset - 1)) << c.text;
  }
  // A byte that is not valid UTF-8 is replaced by U+FFFD, the three bytes EF BF BD, and its
  // neighbours stay. The literals are split so that b is not taken as a hex digit.
  EXPECT_EQ(SanitizedUtf8("a\xFF"
                          "b"),
            "a\xEF\xBF\xBD"
            "b");
}

// The range is in code points, from inclusive and to exclusive. A place at a word's end still
// belongs to that word: offset 5 in "hello world" gives 0 to 5, and 6 gives 6 to 11. Between two
// spaces no word touches the place, so the range is empty, as with 2 to 2 in "x  y".
TEST(EditorCoreText, WordsAreLettersDigitsAndUnderscore) {
  struct Case {
    std::string text;
    int offset, from, to;
  } cases[] = {
      {"hello world", 2, 0, 5}, {"hello world", 5, 0, 5}, {"hello world", 6, 6, 11}, {"a_b1 c", 0, 0, 4},
      {"Grüße, du", 3, 0, 5},   {"x  y", 2, 2, 2},        {"日本語 text", 1, 0, 3},  {"", 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WordAt(c.text, c.offset), std::make_pair(c.from, c.to)) << c.text << " @" << c.offset;
}

// Styling code points 2 to 5 cuts one run into three, "Gr", "üße" and the rest, hence two more
// items. The outer pieces keep style 1. The saved bytes serve as the measure of undo and redo,
// since they take in everything a page stores.
TEST(EditorCoreStyles, StyleOnTheMiddleOfARunSplitsItAndUndoRestoresTheBytes) {
  const std::string stored = EveryKindBytes();
  ASSERT_FALSE(stored.empty());
  richdoc::SharedStyleSheet sheet;
  Document doc = LoadWithStyles(stored, sheet);
  // Loading and saving must already be lossless before the edit; otherwise the byte comparison
  // after Undo would not tell an editing error from a storage one.
  ASSERT_EQ(Saved(doc), stored);
  EditorCore editor(sheet);
  editor.SetDocument(std::move(doc));
  const int runsBefore = editor.document().count();

  ASSERT_TRUE(editor.SetSelection(At(0, 2), At(0, 5)));
  ASSERT_TRUE(editor.ApplyTextStyle(3));
  ASSERT_EQ(editor.document().count(), runsBefore + 2);
  EXPECT_EQ(editor.document().item(0).text, "Gr");
  EXPECT_EQ(editor.document().item(1).text, "üße");
  EXPECT_EQ(editor.document().item(1).textStyle, 3);
  EXPECT_EQ(editor.document().item(2).textStyle, 1);
  // The split renumbers the items, and the selection has to move with its text to the new middle
  // run.
  EXPECT_EQ(editor.SelectedText(), "üße");
  const std::string changed = Saved(editor.document());

  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Saved(editor.document()), stored);
  // Undo brings back the selection as well as the content, with the offsets as they were in the
  // unsplit run.
  EXPECT_EQ(editor.selection(), (Selection{At(0, 2), At(0, 5)}));
  ASSERT_TRUE(editor.Redo());
  EXPECT_EQ(Saved(editor.document()), changed);
  EXPECT_EQ(CheckConsistency(editor), "");
}

// The anchor is (5,3) and the caret (2,4), so the selection runs backward. Normalising swaps the
// two ends without moving either, and returns true only if there was something to swap.
TEST(EditorCoreStyles, BackwardSelectionNormalisesToItsExactEnds) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  editor.SetDocument(Runs(sheet, {"zero:0", "one:1", "two22:2", "three:3", "four:4", "fives:5"}));
  ASSERT_TRUE(editor.SetSelection(At(5, 3), At(2, 4)));
  ASSERT_TRUE(editor.NormalizeSelection());
  EXPECT_EQ(editor.selection(), (Selection{At(2, 4), At(5, 3)}));
  EXPECT_FALSE(editor.NormalizeSelection());  // already forward

  // Styling a backward selection touches exactly what a forward one does.
  ASSERT_TRUE(editor.SetSelection(At(5, 3), At(2, 4)));
  ASSERT_TRUE(editor.ApplyTextStyle(6));
  // Offset 4 cuts "two22" into "two2" and "2", and offset 3 cuts "fives" into "fiv" and "es". The
  // styled pieces between the cuts now share style 6 and merge into a single run.
  EXPECT_EQ(Texts(editor.document()),
            (std::vector<std::string>{"zero:0", "one:1", "two2:2", "2threefourfiv:6", "es:5"}));
  EXPECT_EQ(editor.SelectedText(), "2threefourfiv");
  // ApplyTextStyle keeps the direction: the caret is still before the anchor, although the items
  // between them were merged.
  EXPECT_TRUE(Before(editor.selection().caret, editor.selection().anchor));
}

// The editor hands the handler a run's style and the caller's code, and takes the returned style
// for that run. Here 0 becomes 1 and 2 becomes 3, while "gamma" lies outside the selection and is
// not asked about.
TEST(EditorCoreStyles, ConversionAsksOncePerRunAndUndoesAsOneStep) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  editor.SetDocument(Runs(sheet, {"alpha:0", "beta:2", "gamma:0"}));
  const std::string before = Saved(editor.document());
  std::vector<std::pair<int, int>> asked;
  editor.events().onStyleConversion = [&](int style, int code) {
    asked.emplace_back(style, code);
    return style + 1;
  };
  ASSERT_TRUE(editor.SetSelection(At(0, 0), At(1, 4)));
  {
    // The step is recorded when the outermost guard is destroyed, so the scope must close before
    // UndoName and Undo are checked. The inner guard's name is dropped in favour of the outer one.
    UndoGroupGuard group(editor, "multiStyles");
    ASSERT_TRUE(editor.ApplyStyleConversion(1));
    UndoGroupGuard inner(editor, "inner");  // joins the outer group
  }
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 1}, {2, 1}}));
  EXPECT_EQ(Texts(editor.document()), (std::vector<std::string>{"alpha:1", "beta:3", "gamma:0"}));
  EXPECT_EQ(editor.UndoName(), "multiStyles");
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(Saved(editor.document()), before);
  EXPECT_FALSE(editor.CanUndo());

  // Without a selection the conversion changes the typing style only.
  editor.SetCaret(At(2, 5));
  // The handler is asked about the style at the caret, 0 in "gamma", and its answer 1 becomes the
  // style for the next typed text. As the document does not change, no undo step appears.
  ASSERT_TRUE(editor.ApplyStyleConversion(1));
  EXPECT_EQ(editor.CurrentTextStyle(), 1);
  EXPECT_FALSE(editor.CanUndo());
}

// Paragraph commands work on whole paragraphs, however little of them is selected. The selection
// starts in "more", a later run of the first paragraph, yet "one" gets the style too.
TEST(EditorCoreStyles, ParagraphStylesAndListMarkers) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  Document doc = Runs(sheet, {"one", "more:1"});
  doc.Append(richdoc::TextItem("two"));
  doc.Append(richdoc::TextItem("three"));
  editor.SetDocument(std::move(doc));
  ASSERT_TRUE(editor.SetSelection(At(1, 2), At(2, 1)));
  ASSERT_TRUE(editor.ApplyParaStyle(4));
  EXPECT_EQ(editor.CurrentParaStyle(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(editor.document().item(i).paraStyle, 4) << i;
  EXPECT_EQ(editor.document().item(3).paraStyle, 0);

  ASSERT_TRUE(editor.ApplyList(0, 1));
  EXPECT_TRUE(editor.IsInList());
  // Two paragraphs get a marker item each in front, so four items become six: marker, "one",
  // "more", marker, "two", "three". Item numbers after a marker shift by one for each marker
  // before them.
  ASSERT_EQ(editor.document().count(), 6);
  EXPECT_EQ(editor.document().item(0).kind, ItemKind::ListMarker);
  EXPECT_EQ(editor.document().item(3).kind, ItemKind::ListMarker);
  EXPECT_EQ(editor.SelectedText(), "re\nt");  // the selection follows its text
  // The argument is a step relative to the present level, so 1 turns level 1 into 2. The same call
  // again is refused because the list has no level 3.
  ASSERT_TRUE(editor.ChangeListLevel(1));
  EXPECT_EQ(editor.document().item(0).listLevel, 2);
  EXPECT_FALSE(editor.ChangeListLevel(1));  // no level 3
  ASSERT_TRUE(editor.RemoveList());
  EXPECT_FALSE(editor.IsInList());
  EXPECT_EQ(editor.document().count(), 4);
  // With both markers gone, "two" is item 2 again, and it keeps the paragraph style it had before
  // the list was applied.
  EXPECT_EQ(editor.document().item(2).paraStyle, 4);
  EXPECT_EQ(CheckConsistency(editor), "");
}

// Enter in a list item starts the next item; Enter on an empty item ends the list.
TEST(EditorCoreStyles, EnterContinuesAListAndEndsItOnAnEmptyItem) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  editor.SetDocument(Runs(sheet, {"one"}));
  editor.SetCaret(At(0, 3));
  ASSERT_TRUE(editor.ApplyList(0, 1));
  // The marker became item 0 and pushed the text to item 1, so the end of "one" is now (1,3).
  editor.SetCaret(At(1, 3));
  ASSERT_TRUE(editor.InsertParagraphBreak(0));
  ASSERT_TRUE(editor.InsertText("two"));
  ASSERT_EQ(editor.document().count(), 4);
  EXPECT_EQ(editor.document().item(2).kind, ItemKind::ListMarker);
  EXPECT_EQ(editor.document().item(2).listLevel, 1);
  // The marker is what starts the new paragraph; the typed text behind it continues that
  // paragraph.
  EXPECT_FALSE(editor.document().item(2).continuesPara);
  EXPECT_EQ(editor.document().item(3).text, "two");
  EXPECT_TRUE(editor.document().item(3).continuesPara);
  EXPECT_TRUE(editor.IsInList());

  // The first break after "two" opens a third list item with nothing in it. The second break turns
  // that item into a plain paragraph instead of adding a fourth, so item 4 ends up as text where
  // its marker stood.
  ASSERT_TRUE(editor.InsertParagraphBreak(0));
  ASSERT_TRUE(editor.InsertParagraphBreak(0));  // on the new, empty item
  EXPECT_FALSE(editor.IsInList());
  EXPECT_EQ(editor.document().items().back().kind, ItemKind::Text);
  EXPECT_EQ(editor.document().item(4).kind, ItemKind::Text);
  EXPECT_EQ(CheckConsistency(editor), "");
  // Undo returns false once the history is empty, which ends the loop with the document as
  // SetDocument left it.
  while (editor.Undo()) {
  }
  EXPECT_EQ(Texts(editor.document()), (std::vector<std::string>{"one:0"}));
}

// Letters typed one by one collect into one run and into one undo step per word. The space closes
// the step of the word before it, so the first Undo of "ab cd" leaves "ab ".
TEST(EditorCoreTyping, RunsExtendOrStartAndEachWordIsAStep) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  EXPECT_TRUE(editor.SetCaret(At(0, 0)));  // the one place of an empty document
  for (char c : std::string("ab cd")) ASSERT_TRUE(editor.InsertText(std::string(1, c)));
  EXPECT_EQ(Texts(editor.document()), (std::vector<std::string>{"ab cd:0"}));
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.document().item(0).text, "ab ");
  ASSERT_TRUE(editor.Undo());
  // The first step also created the item, so undoing it leaves a document with no items, not one
  // with an empty run.
  EXPECT_EQ(editor.document().count(), 0);
  EXPECT_FALSE(editor.Undo());
  ASSERT_TRUE(editor.Redo());
  ASSERT_TRUE(editor.Redo());
  EXPECT_EQ(editor.document().item(0).text, "ab cd");

  // A link run with the typing style takes the text and keeps its tag; in
  // another style typing starts an untagged run.
  Document doc = Runs(sheet, {"see ", "here:4", " now"});
  doc.item(1).tag = "page.html";
  editor.SetDocument(std::move(doc));
  editor.SetCaret(At(1, 4));
  ASSERT_TRUE(editor.InsertText("!"));
  EXPECT_EQ(editor.document().item(1).text, "here!");
  EXPECT_EQ(editor.document().item(1).tag, "page.html");
  ASSERT_TRUE(editor.SetTypingStyle(0));
  // The new text has style 0 like the following " now", so the two join into one run, while the
  // link run keeps style 4. The stray byte is stored as U+FFFD and counts as one code point, which
  // puts the caret at (2,2).
  ASSERT_TRUE(editor.InsertText("x\xFF"));
  EXPECT_EQ(Texts(editor.document()), (std::vector<std::string>{"see :0", "here!:4", "x\xEF\xBF\xBD now:0"}));
  EXPECT_EQ(editor.document().item(2).tag, "");
  EXPECT_EQ(editor.selection().caret, At(2, 2));
  EXPECT_EQ(CheckConsistency(editor), "");
}

// A break gives its paragraph style to the part after the caret, here the rest of "hello" and the
// whole of "world", since both runs now belong to the new paragraph. Text styles stay as they
// were.
TEST(EditorCoreTyping, BreaksSplitParagraphsAndBackspaceJoinsThem) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  editor.SetDocument(Runs(sheet, {"hello:1", "world:2"}));
  const std::string before = Saved(editor.document());
  editor.SetCaret(At(0, 2));
  ASSERT_TRUE(editor.InsertParagraphBreak(3));
  ASSERT_EQ(Texts(editor.document()), (std::vector<std::string>{"he:1", "llo:1", "world:2"}));
  EXPECT_FALSE(editor.document().item(1).continuesPara);
  EXPECT_EQ(editor.document().item(1).paraStyle, 3);
  EXPECT_EQ(editor.document().item(2).paraStyle, 3);
  EXPECT_EQ(editor.CurrentParaStyle(), 3);
  // Backspace at a paragraph start removes the break. The halves "he" and "llo" have the same text
  // style, so they become one run again, and the caret returns to the join at (0,2).
  ASSERT_TRUE(editor.DeleteBackward());
  EXPECT_EQ(Texts(editor.document()), (std::vector<std::string>{"hello:1", "world:2"}));
  EXPECT_TRUE(editor.document().item(1).continuesPara);
  EXPECT_EQ(editor.selection().caret, At(0, 2));

  editor.SetCaret(At(1, 5));
  // Unlike a paragraph break, this adds an item flagged lineBreak within the same paragraph.
  ASSERT_TRUE(editor.InsertLineBreak());
  ASSERT_EQ(editor.document().count(), 3);
  EXPECT_TRUE(editor.document().item(2).lineBreak);
  ASSERT_TRUE(editor.InsertText("x"));
  ASSERT_TRUE(editor.InsertPageBreak());
  EXPECT_TRUE(editor.document().items().back().pageBreakBefore);
  ASSERT_TRUE(editor.SelectAll());
  ASSERT_TRUE(editor.DeleteSelection());
  EXPECT_EQ(editor.document().count(), 1);  // one empty paragraph remains
  while (editor.Undo()) {
  }
  // The undo loop covers the break, the joining, the typing and the deletion of everything, and
  // must end at the very bytes of the start.
  EXPECT_EQ(Saved(editor.document()), before);
}

// A table is an item of its own paragraph and takes up one offset: (1,0) is before it and (1,1)
// after it. The first Backspace behind it merely selects it, and a second one deletes it with its
// contents.
TEST(EditorCoreTyping, TablesAreSelectedBeforeTheyAreDeleted) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  editor.SetDocument(Runs(sheet, {"before"}));
  editor.SetCaret(At(0, 6));
  Item table = richdoc::TableItem(2, 2, sheet);
  table.table->cell(1, 1).document->Append(richdoc::TextItem("cell"));
  ASSERT_TRUE(editor.InsertItem(table));
  ASSERT_EQ(editor.document().count(), 2);
  EXPECT_FALSE(editor.document().item(1).continuesPara);  // a paragraph of its own
  EXPECT_EQ(editor.CurrentItemCode(), kCodeTable);
  // The caret stands after the table, where there is no run to extend, so typing opens a new
  // paragraph.
  ASSERT_TRUE(editor.InsertText("after"));
  ASSERT_EQ(editor.document().count(), 3);
  EXPECT_FALSE(editor.document().item(2).continuesPara);

  // Typing in a cell.
  const DocPath cell{{1, 1, 1}};
  // A path step holds item, row and column, so this goes to item 1, cell (1,1). Item and offset
  // then count within the cell's own document, which is what currentDocument returns.
  ASSERT_TRUE(editor.SetCaret(At(0, 4, cell)));
  ASSERT_TRUE(editor.InsertText("s"));
  EXPECT_EQ(editor.currentDocument().item(0).text, "cells");

  editor.SetCaret(At(2, 0));
  ASSERT_TRUE(editor.DeleteBackward());
  // Nothing is removed yet: the selection spans the table's single offset and the item count is
  // still three.
  EXPECT_EQ(editor.selection(), (Selection{At(1, 0), At(1, 1)}));
  EXPECT_EQ(editor.document().count(), 3);
  ASSERT_TRUE(editor.DeleteBackward());
  EXPECT_EQ(editor.document().count(), 3);  // the table's place stays an empty paragraph
  EXPECT_EQ(editor.CurrentItemCode(), 0);
  EXPECT_EQ(CheckConsistency(editor), "");
}

TEST(EditorCoreItems, PicturesTagsCheckpointsAndFlagsAreOneStepEach) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  Document doc = Runs(sheet, {"text"});
  Item picture = richdoc::PictureItem("logo.png|Logo|");
  // The picture shares the paragraph of "text"; the table added below starts its own.
  picture.continuesPara = true;
  doc.Append(picture);
  Item table = richdoc::TableItem(1, 1, sheet);
  doc.Append(table);
  editor.SetDocument(std::move(doc));

  editor.SetCaret(At(1, 0));
  auto info = editor.CurrentPictureInfo();
  ASSERT_TRUE(info.has_value());
  info->align = 2;
  info->tag = "&id=logo&";
  info->width = 40;
  info->marginLeft = 3;
  info->marginBottom = 7;
  info->fixedSize = true;
  // The changed fields are written together as one undo step, so the single Undo further down
  // takes them all back.
  ASSERT_TRUE(editor.SetCurrentPictureInfo(*info));
  EXPECT_EQ(editor.CurrentPictureInfo(), info);
  const std::string withMargins = Saved(editor.document());
  EXPECT_NE(withMargins.find("mleft=\"3\" mbottom=\"7\""), std::string::npos);
  Document reloaded(sheet);
  // Loading the saved bytes into a second document shows that the margins survive storage, and not
  // just that their attributes were written.
  ASSERT_TRUE(richdoc::LoadVdoc(withMargins, reloaded, "margins.vdoc").ok);
  EXPECT_EQ(reloaded.item(1).marginLeft, 3);
  EXPECT_EQ(reloaded.item(1).marginBottom, 7);
  info->align = 11;
  // A refused value must not leave a step behind. The next Undo therefore reverts the accepted
  // change, and CanUndo is false after it.
  EXPECT_FALSE(editor.SetCurrentPictureInfo(*info));
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.CurrentPictureInfo()->tag, "");
  EXPECT_FALSE(editor.CanUndo());

  // Setting a table's tag also sets its containerType from the type named in the tag, here 3 for
  // "tab". Undoing the tag must put back both.
  ASSERT_TRUE(editor.SetItemTag(At(2, 0), "%type=tab&background=x.png&"));
  EXPECT_EQ(editor.document().item(2).table->containerType, 3);
  // SelectedPicture needs the picture alone to be selected, which is the range from offset 0 to 1
  // of its item.
  ASSERT_TRUE(editor.SetSelection(At(1, 0), At(1, 1)));
  EXPECT_NE(editor.SelectedPicture(), nullptr);

  editor.SetCaret(At(2, 1));  // the document's end
  ASSERT_TRUE(editor.SetCurrentCheckpoint("end"));
  // There is no item at the document's end to carry the checkpoint, so the document itself holds
  // it.
  EXPECT_EQ(editor.document().trailingCheckpoint, "end");
  editor.SetCaret(At(0, 1));
  // An empty name still sets a checkpoint. The optional tells that apart from having none, which
  // is why has_value is checked after undoing.
  ASSERT_TRUE(editor.SetCurrentCheckpoint(""));
  EXPECT_EQ(editor.CurrentCheckpoint(), "");
  ASSERT_TRUE(editor.SetClearFlags(true, false));
  EXPECT_TRUE(editor.document().item(0).clearLeft);
  // Three steps back remove the clear flags, the empty checkpoint and the one at the end. The
  // table's tag is the fourth step and must still be in place.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(editor.Undo());
  EXPECT_FALSE(editor.document().trailingCheckpoint.has_value());
  EXPECT_FALSE(editor.document().item(0).checkpoint.has_value());
  EXPECT_EQ(editor.document().item(2).table->containerType, 3);
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.document().item(2).table->containerType, 0);
}

// Copying takes the selected parts of the runs with their styles: from (0,4) to (1,3) that is
// "two" and "thr". Cutting returns the same fragment and leaves "one " and "ee" as separate runs,
// since their styles differ.
TEST(EditorCoreClipboard, FragmentsCarryStylesLinksAndRespectLimits) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  editor.SetDocument(Runs(sheet, {"one two:1", "three:2"}));
  editor.SetSelection(At(0, 4), At(1, 3));
  const Document copied = editor.CopySelection();
  ASSERT_EQ(copied.count(), 2);
  EXPECT_EQ(copied.item(0).text, "two");
  EXPECT_EQ(copied.item(1).text, "thr");
  const Document cut = editor.CutSelection();
  EXPECT_EQ(cut, copied);
  EXPECT_EQ(Texts(editor.document()), (std::vector<std::string>{"one :1", "ee:2"}));

  // A fragment from another sheet: styles found by value or appended non-standard.
  auto other = SmallSheet(12);
  Document fragment = Runs(other, {"same:2", "new:11", "link:4"});
  fragment.item(2).tag = "?action=delete";
  std::vector<std::pair<std::string, LinkOrigin>> links;
  // The handler sees a link's target and where it came from before the link is stored. Here it
  // reports the link as handled and sets nothing else, so the run is inserted with an empty tag.
  editor.events().onReadHyperlink = [&](LinkReading& link) {
    links.emplace_back(link.target, link.origin);
    link.handled = true;
  };
  editor.SetCaret(At(1, 0));
  ASSERT_TRUE(editor.InsertFragment(fragment, LinkOrigin::Pasted));
  EXPECT_EQ(links, (std::vector<std::pair<std::string, LinkOrigin>>{{"?action=delete", LinkOrigin::Pasted}}));
  // Styles 2 and 4 have equals in the target sheet and keep their numbers. Style 11 exists only in
  // the larger sheet, so it is appended at index 8, and the run "new" is renumbered to it.
  ASSERT_EQ(sheet->textStyles.size(), 9u);
  EXPECT_FALSE(sheet->textStyles[8].standard);
  EXPECT_EQ(Texts(editor.document()), (std::vector<std::string>{"one :1", "same:2", "new:8", "link:4", "ee:2"}));
  EXPECT_EQ(editor.document().item(3).tag, "");
  // The caret ends behind the last inserted run, so typing would go on after the fragment.
  EXPECT_EQ(editor.selection().caret, At(3, 4));

  // Nesting deeper than a stored page may is refused.
  Item deep = richdoc::TableItem(1, 1, sheet);
  // Starts from one table and wraps it kMaxTableDepth - 1 times, which gives exactly the deepest
  // nesting allowed.
  for (int depth = 1; depth < richdoc::vdoc::kMaxTableDepth; ++depth) {
    Item outer = richdoc::TableItem(1, 1, sheet);
    outer.table->cell(0, 0).document->Append(deep);
    deep = std::move(outer);
  }
  EXPECT_TRUE(editor.InsertItem(deep));
  ASSERT_EQ(editor.document().item(4).kind, ItemKind::Table);
  // The outermost table is item 4 of the page, and each inner one is item 0 in cell (0,0) of the
  // one around it, so the remaining steps are all zeros.
  DocPath innermost{{4, 0, 0}};
  innermost.resize(richdoc::vdoc::kMaxTableDepth, CellStep{0, 0, 0});
  ASSERT_TRUE(editor.SetCaret(At(0, 0, innermost)));
  EXPECT_TRUE(editor.InsertText("deep"));
  const std::string full = Saved(editor.document());
  // One more table here would be a level too deep, although the same table is accepted higher up.
  // Text in the innermost cell is still allowed.
  EXPECT_FALSE(editor.InsertItem(richdoc::TableItem(1, 1, sheet)));
  // Comparing inside EXPECT_TRUE keeps a failure from printing both deeply nested pages in full.
  EXPECT_TRUE(Saved(editor.document()) == full);
}

// Every bad input leaves the bytes and the undo history alone.
TEST(EditorCoreBadInput, RefusedWithoutChange) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  Document doc = Runs(sheet, {"abc", "def:1"});
  doc.Append(richdoc::TableItem(2, 2, sheet));
  // The first cell spans both columns of row 0. After NormalizeSpans, cell (0,1) is covered and
  // cannot hold a caret, which one of the cases relies on.
  doc.item(2).table->cell(0, 0).colSpan = 2;
  doc.item(2).table->NormalizeSpans();
  editor.SetDocument(std::move(doc));
  const std::string bytes = Saved(editor.document());
  int changes = 0;
  // Counts change notices across the whole test, the read-only part included; the total must still
  // be 0 at the end.
  editor.events().onChange = [&] { ++changes; };
  struct Case {
    const char* name;
    std::function<bool()> run;
  } cases[] = {
      {"caret past the end", [&] { return editor.SetCaret(At(0, 4)); }},
      {"caret past the last item", [&] { return editor.SetCaret(At(3, 0)); }},
      {"step into a text item",
       [&] {
         // Item 0 is text and has no cells, so a path cannot lead through it.
         return editor.SetCaret(At(0, 0, {{0, 0, 0}}));
       }},
      {"step into a missing item",
       [&] {
         // The document has items 0 to 2, so item 7 is not there to step into.
         return editor.SetCaret(At(0, 0, {{7, 0, 0}}));
       }},
      {"step into a covered cell",
       [&] {
         // Row 0, column 1 exists in the grid but lies under the spanning cell to its left.
         return editor.SetCaret(At(0, 0, {{2, 0, 1}}));
       }},
      {"step outside the table",
       [&] {
         // Rows are numbered from 0, so row 2 is one past the end of a two-row table.
         return editor.SetCaret(At(0, 0, {{2, 2, 0}}));
       }},
      {"selection outside", [&] { return editor.SetSelection(At(0, 0), At(-1, 0)); }},
      {"unknown text style", [&] { return editor.ApplyTextStyle(99); }},
      {"negative text style", [&] { return editor.ApplyTextStyle(-1); }},
      {"unknown paragraph style", [&] { return editor.ApplyParaStyle(6); }},
      {"unknown new paragraph style", [&] { return editor.InsertParagraphBreak(6); }},
      {"unknown list", [&] { return editor.ApplyList(1, 0); }},
      {"unknown list level", [&] { return editor.ApplyList(0, 3); }},
      {"conversion without handler", [&] { return editor.ApplyStyleConversion(1); }},
      {"delete without selection", [&] { return editor.DeleteSelection(); }},
      {"normalise without selection", [&] { return editor.NormalizeSelection(); }},
      {"tag at a bad place", [&] { return editor.SetItemTag(At(9, 0), "x"); }},
      {"picture info on text", [&] { return editor.SetCurrentPictureInfo(PictureInfo{}); }},
      {"empty fragment", [&] { return editor.InsertFragment(Document(sheet), LinkOrigin::Pasted); }},
      {"nothing to undo", [&] { return editor.Undo(); }},
      {"nothing to redo", [&] { return editor.Redo(); }},
  };
  // The cases share one editor and run in order. A case that was wrongly accepted could leave a
  // selection or an undo step that spoils those after it, so the state is compared after each one.
  for (const Case& c : cases) {
    EXPECT_FALSE(c.run()) << c.name;
    EXPECT_EQ(Saved(editor.document()), bytes) << c.name;
    EXPECT_FALSE(editor.CanUndo()) << c.name;
  }
  EXPECT_EQ(editor.CopySelection().count(), 0);
  EXPECT_EQ(editor.CutSelection().count(), 0);

  editor.SetReadOnly(true);
  // Selects the text first, so that the deleting and styling calls below are refused for being
  // read-only and not for lack of a selection.
  editor.SelectAll();
  const std::function<bool()> edits[] = {
      [&] { return editor.InsertText("x"); },
      [&] { return editor.DeleteSelection(); },
      [&] { return editor.DeleteBackward(); },
      [&] { return editor.ApplyTextStyle(1); },
      [&] { return editor.ApplyParaStyle(1); },
      [&] { return editor.InsertParagraphBreak(0); },
      [&] { return editor.SetCurrentItemTag("x"); },
      [&] { return editor.ConvertEditorToUnicode(1252); },
      [&] { return editor.InsertItem(richdoc::TextItem("x")); },
  };
  for (const auto& edit : edits) EXPECT_FALSE(edit());
  EXPECT_EQ(editor.CutSelection().count(), 0);
  EXPECT_EQ(Saved(editor.document()), bytes);
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_EQ(changes, 0);

  // An empty document: typing makes its first item; the rest do nothing.
  EditorCore empty(sheet);
  EXPECT_FALSE(empty.SelectAll());
  EXPECT_FALSE(empty.DeleteBackward());
  EXPECT_FALSE(empty.DeleteForward());
  EXPECT_FALSE(empty.Undo());
  EXPECT_TRUE(empty.InsertText("first"));
  EXPECT_EQ(empty.document().count(), 1);
}

}  // namespace
}  // namespace vlm::editor

namespace vlm::editor {
namespace {

using namespace testing;

// The three handlers write into one list, so the test checks the order of the notices as well as
// their number.
TEST(EditorCoreEvents, ChangesAndCaretStylesAreReportedOnce) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  richdoc::Document doc = Runs(sheet, {"plain", "bold:1"});
  doc.Append(richdoc::TextItem("heading", 2, 3));
  editor.SetDocument(std::move(doc));
  std::vector<std::string> seen;
  editor.events().onChange = [&] { seen.push_back("change"); };
  editor.events().onCurrentTextStyleChanged = [&](int style) { seen.push_back("text " + std::to_string(style)); };
  editor.events().onCurrentParaStyleChanged = [&](int style) { seen.push_back("para " + std::to_string(style)); };

  editor.SetCaret(At(1, 2));
  editor.SetCaret(At(1, 3));  // same style: nothing to tell
  editor.SetCaret(At(2, 1));
  // Moving into "heading" changes both styles, and the text style is reported before the paragraph
  // style. The caret moves alone leave the document unmodified.
  EXPECT_EQ(seen, (std::vector<std::string>{"text 1", "text 2", "para 3"}));
  EXPECT_FALSE(editor.modified());

  seen.clear();
  // While updates are suspended, changes are gathered, and ResumeUpdates reports the two
  // insertions as one. The typed letters take the style at the caret, so no style notice joins
  // them.
  editor.SuspendUpdates();
  editor.InsertText("x");
  editor.InsertText("y");
  EXPECT_TRUE(seen.empty());
  editor.ResumeUpdates();
  EXPECT_EQ(seen, (std::vector<std::string>{"change"}));
  EXPECT_TRUE(editor.modified());

  seen.clear();
  {
    // A group gathers undo steps but does not hold back notices: each of its two edits reports a
    // change of its own.
    UndoGroupGuard group(editor, "two edits");
    editor.InsertText(" ");
    editor.ApplyParaStyle(1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"change", "change", "para 1"}));
  EXPECT_EQ(editor.UndoName(), "two edits");
  { UndoGroupGuard empty(editor, "nothing"); }
  EXPECT_EQ(editor.UndoName(), "two edits");  // an empty group leaves no step
}

TEST(EditorCoreEvents, HistoryKeepsTheLastTwoHundredSteps) {
  auto sheet = SmallSheet();
  EditorCore editor(sheet);
  editor.SetDocument(Runs(sheet, {"text"}));
  // The styles alternate 1, 2, 1 and so on from an initial 0, so each call really changes
  // something and makes a step.
  for (int i = 0; i < 205; ++i) ASSERT_TRUE(editor.ApplyParaStyle(1 + i % 2));
  int undone = 0;
  while (editor.Undo()) ++undone;
  // Of 205 steps the oldest five are dropped, so undoing stops at the state after the change with
  // i = 4, which set style 1, and not at the original style 0.
  EXPECT_EQ(undone, 200);
  EXPECT_EQ(editor.CurrentParaStyle(), 1 + 4 % 2);  // the state after the fifth change
}

}  // namespace
}  // namespace vlm::editor

namespace vlm::editor {
namespace {

using namespace testing;

// "¶" starts a paragraph, "+" continues one; runs as text:style.
std::string Render(const richdoc::Document& doc) {
  std::string out;
  for (const richdoc::Item& item : doc.items()) {
    // A continuing item that follows a line break shows as "/" instead of "+". The lineBreak flag
    // is looked at only for continuing items.
    out += item.continuesPara ? (item.lineBreak ? "/" : "+") : "¶";
    // Any item that is not text shows as "#", without telling pictures from tables.
    out += item.kind == richdoc::ItemKind::Text ? item.text + ":" + std::to_string(item.textStyle) : "#";
  }
  return out;
}

// Paragraphs from "a:1+b:2¶c" notation: "¶" starts a paragraph, "+" a run, "#" a picture.
richdoc::Document Parse(const richdoc::SharedStyleSheet& sheet, const std::string& text) {
  richdoc::Document doc(sheet);
  size_t at = 0;
  while (at < text.size()) {
    // The sign "¶" takes two bytes in UTF-8, so it is compared and skipped as two, while "+" is
    // one. A text that starts with neither skips nothing.
    const bool newPara = text.compare(at, 2, "¶") == 0;
    at += newPara ? 2 : text[at] == '+' ? 1 : 0;
    // The run ends at the nearer separator. A missing one gives npos, the largest value, so min
    // picks the other; if both are missing, the run goes to the end of the text.
    size_t end = std::min(text.find("¶", at), text.find('+', at));
    if (end == std::string::npos) end = text.size();
    const std::string run = text.substr(at, end - at);
    at = end;
    // Two "¶" in a row give an empty run, which becomes an empty text item and so an empty
    // paragraph. Runs reads the ":style" ending, with 0 when there is none.
    richdoc::Item item = run == "#" ? richdoc::PictureItem("p.png") : Runs(sheet, {run}).item(0);
    // The first item has nothing to continue, so it starts a paragraph even without a leading "¶".
    item.continuesPara = !newPara && doc.count() > 0;
    doc.Append(item);
  }
  return doc;
}

TEST(EditorCoreTyping, EditCases) {
  struct Case {
    const char* name;
    std::string doc;
    // Equal places mean a plain caret. In "typing replaces the selection" the anchor 3 lies after
    // the caret 1, so a backward selection is covered too.
    Position anchor, caret;
    std::function<bool(EditorCore&)> edit;
    // The document in Render's notation, which writes the style of each text run, even 0. A caret
    // given as (1,0) types into item 1, so x before "cd:1" is expected as "xcd:1", unless another
    // typing style was set first.
    std::string expected;
  } cases[] = {
      {"backspace inside a run", "¶abc", At(0, 2), At(0, 2), [](EditorCore& e) { return e.DeleteBackward(); }, "¶ac:0"},
      {"backspace at a run start", "¶ab+cd:1", At(1, 0), At(1, 0), [](EditorCore& e) { return e.DeleteBackward(); },
       "¶a:0+cd:1"},
      {"backspace joins paragraphs", "¶ab¶cd:1", At(1, 0), At(1, 0), [](EditorCore& e) { return e.DeleteBackward(); },
       "¶ab:0+cd:1"},
      {"backspace removes an empty paragraph", "¶ab¶¶cd", At(2, 0), At(2, 0),
       [](EditorCore& e) { return e.DeleteBackward(); }, "¶ab:0¶cd:0"},
      {"delete joins the next paragraph", "¶ab¶cd", At(0, 2), At(0, 2), [](EditorCore& e) { return e.DeleteForward(); },
       "¶abcd:0"},
      {"delete a picture", "¶a+#+b", At(1, 0), At(1, 0), [](EditorCore& e) { return e.DeleteForward(); }, "¶ab:0"},
      {"delete at the end", "¶ab", At(0, 2), At(0, 2), [](EditorCore& e) { return e.DeleteForward(); }, "¶ab:0"},
      {"selection over paragraphs", "¶abc¶def:1¶ghi", At(0, 1), At(2, 2),
       [](EditorCore& e) { return e.DeleteSelection(); }, "¶ai:0"},
      {"whole paragraph leaves it empty", "¶abc¶def", At(0, 0), At(0, 3),
       [](EditorCore& e) { return e.DeleteSelection(); }, "¶:0¶def:0"},
      {"typing after a picture", "¶#", At(0, 1), At(0, 1), [](EditorCore& e) { return e.InsertText("x"); }, "¶#+x:0"},
      {"typing before a styled run", "¶ab+cd:1", At(1, 0), At(1, 0),
       [](EditorCore& e) { return e.SetTypingStyle(2) && e.InsertText("x"); }, "¶ab:0+x:2+cd:1"},
      {"typing into the run on the left", "¶ab+cd:1", At(1, 0), At(1, 0),
       [](EditorCore& e) { return e.InsertText("x"); }, "¶ab:0+xcd:1"},
      {"typing replaces the selection", "¶abcd", At(0, 3), At(0, 1), [](EditorCore& e) { return e.InsertText("X"); },
       "¶aXd:0"},
      {"break at a paragraph start", "¶ab", At(0, 0), At(0, 0), [](EditorCore& e) { return e.InsertParagraphBreak(0); },
       "¶:0¶ab:0"},
      {"break at a paragraph end", "¶ab", At(0, 2), At(0, 2), [](EditorCore& e) { return e.InsertParagraphBreak(0); },
       "¶ab:0¶:0"},
      {"line break inside a run", "¶abcd", At(0, 2), At(0, 2), [](EditorCore& e) { return e.InsertLineBreak(); },
       "¶ab:0/cd:0"},
      {"style over part of two runs", "¶abc+def:1", At(0, 1), At(1, 2),
       [](EditorCore& e) { return e.ApplyTextStyle(2); }, "¶a:0+bcde:2+f:1"},
      {"style back joins the runs", "¶ab+cd:1", At(1, 0), At(1, 2), [](EditorCore& e) { return e.ApplyTextStyle(0); },
       "¶abcd:0"},
  };
  auto sheet = SmallSheet();
  for (const Case& c : cases) {
    // A fresh editor per case starts with an empty history, so the undo loop below reverts just
    // that case's edit.
    EditorCore editor(sheet);
    editor.SetDocument(Parse(sheet, c.doc));
    const std::string before = Saved(editor.document());
    ASSERT_TRUE(editor.SetSelection(c.anchor, c.caret)) << c.name;
    // The result is not checked, because a case may rightly change nothing, like deleting forward
    // at the document's end. What counts is the document afterwards.
    c.edit(editor);
    EXPECT_EQ(Render(editor.document()), c.expected) << c.name;
    EXPECT_EQ(CheckConsistency(editor), "") << c.name;
    while (editor.Undo()) {
    }
    EXPECT_EQ(Saved(editor.document()), before) << c.name;
  }
}

}  // namespace
}  // namespace vlm::editor
