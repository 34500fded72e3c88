// Seeded random editing of real documents: after every operation the owner
// links, spans and the caret hold; undoing everything gives the loaded bytes
// back, redoing everything the edited ones.
#include <gtest/gtest.h>

#include <random>

#include "document/testing/large_document.h"
#include "editor/core/find/item_walk.h"
#include "editor/core/model/doc_path.h"
#include "editor_fixtures.h"

namespace vlm::editor {
namespace {

using namespace testing;
using richdoc::Document;

// Applies random operations to one editor. Choices come from a seeded generator through Pick, so a
// seed that fails can be run again in the same build.
class Replay {
 public:
  Replay(EditorCore& editor, unsigned seed) : editor_(editor), rng_(seed) {}

  // Gives 0 to n - 1, or 0 when n is not positive, so an empty list of styles causes no division
  // by zero. Pick(2) also serves as a coin toss.
  int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  // A random place: the page or, now and then, a cell down some tables.
  Position RandomPlace(const DocPath& in) {
    Position at;
    at.path = in;
    // The path must lead to an existing document; the callers pass the page, the caret's path or
    // one built from a table just found.
    const Document* doc = ResolvePath(editor_.document(), in);
    if (doc->count() == 0) return at;
    at.item = Pick(doc->count());
    const richdoc::Item& item = doc->item(at.item);
    // One time in three a table is entered instead of being the place itself, so deep cells come
    // up less often.
    if (item.table && Pick(3) == 0) {
      const int row = Pick(item.table->rowCount()), col = Pick(item.table->colCount());
      // A covered cell is swapped for the cell that spans it, so the path names the cell that
      // holds the place.
      const auto [orow, ocol] = item.table->OriginOf(row, col);
      DocPath deeper = in;
      deeper.push_back(CellStep{at.item, orow, ocol});
      return RandomPlace(deeper);
    }
    // The extra 1 allows the position after the last character: a length of 5 gives offsets 0 to
    // 5.
    at.offset = Pick(ItemLength(item) + 1);
    return at;
  }

  void Step() {
    const Position here = RandomPlace(Pick(2) ? editor_.selection().caret.path : DocPath{});
    // Mixes plain words, spaces, multi-byte characters and a byte that is not valid UTF-8, all of
    // which must survive saving and undo.
    static const char* words[] = {"a", "word ", "Grüße", " ", "日本", "x_y", "\xFF", ", "};
    switch (Pick(18)) {
      case 0: editor_.SetCaret(here); break;
      case 1: {
        // Mostly short selections, so the document keeps most of its content.
        Position other = RandomPlace(here.path);
        const int reach = Pick(8) == 0 ? 40 : 2;
        if (here.path == other.path && std::abs(other.item - here.item) > reach)
          other = Position{here.path, here.item, 0};
        // The other end may lie in a cell deeper than this one. The editor has to settle on one
        // document for both ends, as the consistency check requires.
        editor_.SetSelection(here, other);
        break;
      }
      case 2:
      case 3: editor_.InsertText(words[Pick(8)]); break;
      case 4: editor_.DeleteBackward(); break;
      case 5: editor_.DeleteForward(); break;
      case 6: editor_.ApplyTextStyle(Pick(static_cast<int>(editor_.styles()->textStyles.size()))); break;
      case 7: editor_.ApplyParaStyle(Pick(static_cast<int>(editor_.styles()->paraStyles.size()))); break;
      case 8: editor_.InsertParagraphBreak(0); break;
      case 9: editor_.InsertLineBreak(); break;
      case 10: clip_ = Pick(2) ? editor_.CutSelection() : editor_.CopySelection(); break;
      // Pastes what the last cut or copy left, possibly many steps ago; before the first one the
      // clip is an empty document.
      case 11: editor_.InsertFragment(clip_, LinkOrigin::Pasted); break;
      case 12: editor_.SelectWord() || editor_.SelectItem(); break;
      case 13: editor_.SetCurrentItemTag("&id=" + std::to_string(Pick(100)) + "&"); break;
      case 14: editor_.SetCurrentCheckpoint(Pick(2) ? std::optional<std::string>("cp") : std::nullopt); break;
      case 15: Pick(2) ? editor_.ApplyList(0, 0) : editor_.RemoveList(); break;
      case 16: {
        // Cells of a random table, at any depth.
        std::vector<Position> tables;
        for (const Position& at : ItemPositions(editor_.document()))
          if (ItemAt(editor_.document(), at)->table) tables.push_back(at);
        if (!tables.empty()) {
          const Position table = tables[static_cast<size_t>(Pick(static_cast<int>(tables.size())))];
          // The corners run from 0 to 2 and may lie outside a smaller table.
          editor_.SelectCells(table, Pick(3), Pick(3), Pick(3), Pick(3));
          StructureEdit();
        }
        break;
      }
      case 17: StructureEdit(); break;
    }
  }

  // Runs on whatever is selected: cells just chosen by Step, or any caret or selection when called
  // on its own.
  void StructureEdit() {
    switch (Pick(9)) {
      case 0: editor_.InsertRows(1 + Pick(2), Pick(2)); break;
      case 1: editor_.InsertColumns(1, Pick(2)); break;
      case 2: editor_.MergeSelectedCells(); break;
      case 3: editor_.SplitSelected(Pick(2), 2 + Pick(2)); break;
      case 4: editor_.UnmergeSelected(true, true); break;
      case 5: editor_.DeleteSelectedRows(); break;
      case 6: editor_.DeleteSelectedColumns(); break;
      case 7: editor_.DuplicateSelectedRows(); break;
      case 8: editor_.ApplyTextStyle(Pick(static_cast<int>(editor_.styles()->textStyles.size()))); break;
    }
  }

 private:
  EditorCore& editor_;
  std::mt19937 rng_;
  Document clip_;
};

void RunReplay(Document doc, const richdoc::SharedStyleSheet& sheet, unsigned seed) {
  EditorCore editor(sheet);
  editor.SetDocument(std::move(doc));
  // Saved from the editor and not from the source file, so both sides of the later comparison are
  // written the same way.
  const std::string loaded = Saved(editor.document());
  Replay replay(editor, seed);
  // Groups of twenty keep the history within its depth, so all of it can be undone.
  for (int group = 0; group < 100; ++group) {
    editor.BeginUndoGroup("replay");
    for (int i = 0; i < 20; ++i) {
      replay.Step();
      // Checked after every step, inside the open group, so a failure names the step that caused
      // it.
      const std::string problems = CheckConsistency(editor);
      ASSERT_EQ(problems, "") << "group " << group << " step " << i;
    }
    editor.EndUndoGroup();
    if (replay.Pick(8) == 0) editor.Undo();
    if (replay.Pick(16) == 0) editor.Redo();
  }
  const std::string edited = Saved(editor.document());
  int steps = 0;
  while (editor.Undo()) ++steps;
  EXPECT_GT(steps, 50);  // the replay edited in most groups
  EXPECT_EQ(Saved(editor.document()), loaded);
  // Redoes exactly as many steps as were undone. Going on until Redo fails could pass the edited
  // state, if the last group had been undone and could still be redone.
  for (int i = 0; i < steps; ++i) ASSERT_TRUE(editor.Redo());
  EXPECT_EQ(Saved(editor.document()), edited);
  EXPECT_EQ(CheckConsistency(editor), "");
}

TEST(EditorCoreReplay, EveryKindDocument) {
  richdoc::SharedStyleSheet sheet;
  Document doc = LoadWithStyles(EveryKindBytes(), sheet);
  // Each seed gets its own clone because the replay consumes the document; the sheet is shared by
  // all three.
  for (unsigned seed : {1u, 2u, 3u}) RunReplay(doc.Clone(), sheet, seed);
}

TEST(EditorCoreReplay, LargeBenchDocument) {
  Document doc = richdoc::LargeDocument();
  // The sheet is taken before the document is moved away.
  const auto sheet = doc.styles();
  RunReplay(std::move(doc), sheet, 7);
}

}  // namespace
}  // namespace vlm::editor
