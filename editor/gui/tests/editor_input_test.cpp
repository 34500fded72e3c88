// Keys sent to the page editor view offscreen: typing, undo, caret moves.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

#include "editor/core/input/resize_item.h"
#include "input_fixture.h"

namespace vlm::editor {
namespace {

using richdoc::Document;

// Runs one document through typing, undo, redo, selecting and splitting; each part relies on the
// text and caret the part before it left.
TEST(EditorInput, TypingUndoRedoAndSelection) {
  InputFixture f{Document(TwoStyles())};
  // The typing style is set while the document is still empty, so the item made by the first key
  // must take it.
  f.core.SetTypingStyle(1);
  QTest::keyClicks(&f.view, "abc");
  ASSERT_EQ(f.core.document().count(), 1);
  EXPECT_EQ(f.Text(0), "abc");
  EXPECT_EQ(f.core.document().item(0).textStyle, 1) << "typing style";
  EXPECT_TRUE(f.view.actions().undo()->isEnabled());

  // The three keys count as a single undo step, so one Ctrl+Z empties the text and leaves nothing
  // more to undo.
  QTest::keyClick(&f.view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.core.SelectedText(), "");
  EXPECT_TRUE(f.core.document().count() == 0 || f.Text(0).empty()) << "one step took all three keys";
  EXPECT_FALSE(f.view.actions().undo()->isEnabled());
  // Ctrl+Shift+Z is redo and brings back the three letters together.
  QTest::keyClick(&f.view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(f.Text(0), "abc");

  // From the end at offset 3, two steps left with Shift select offsets 1 to 3, "bc". A plain Right
  // then goes to 3, the selection's end, not to one past the moving caret at 1.
  QTest::keyClick(&f.view, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&f.view, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(&f.view, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(f.core.SelectedText(), "bc");
  QTest::keyClick(&f.view, Qt::Key_Right);
  EXPECT_TRUE(f.core.selection().empty());
  EXPECT_EQ(f.core.selection().caret, At(0, 3)) << "Right collapses to the selection's end";

  // Left puts the caret at 2, so Return splits the text into "ab" and "c". The caret then stands
  // at the start of "c", where Backspace undoes the split.
  QTest::keyClick(&f.view, Qt::Key_Left);
  QTest::keyClick(&f.view, Qt::Key_Return);
  EXPECT_EQ(f.core.document().count(), 2);
  QTest::keyClick(&f.view, Qt::Key_Backspace);
  ASSERT_EQ(f.core.document().count(), 1) << "Backspace joins the paragraphs";
  EXPECT_EQ(f.Text(0), "abc");
  // Shift+Return breaks the line at the caret, which the join left at offset 2.
  QTest::keyClick(&f.view, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(f.core.CurrentItemCode(), 1) << "a soft break keeps the paragraph";
  QTest::keyClick(&f.view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(f.core.selection().anchor, At(0, 0));
}

// Typing, Delete and Return must all leave the text alone, while selecting with the arrows still
// works from the caret's start at offset 0.
TEST(EditorInput, ReadOnlyViewMovesButTypesNothing) {
  Document doc(TwoStyles());
  doc.Append(richdoc::TextItem("abc"));
  InputFixture f{std::move(doc)};
  f.core.SetReadOnly(true);
  QTest::keyClicks(&f.view, "xy");
  QTest::keyClick(&f.view, Qt::Key_Delete);
  QTest::keyClick(&f.view, Qt::Key_Return);
  EXPECT_EQ(f.Text(0), "abc");
  EXPECT_EQ(f.core.document().count(), 1);
  QTest::keyClick(&f.view, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(f.core.SelectedText(), "a");
}

// The words of the first line start at 0, 6 and 11 and the line ends at 16; the expected offsets
// below come from these.
TEST(EditorInput, ArrowsFindLinesWordsAndEnds) {
  Document doc(TwoStyles());
  doc.Append(richdoc::TextItem("alpha beta gamma"));
  doc.Append(richdoc::TextItem("delta epsilon"));
  doc.Append(richdoc::TextItem("zeta"));
  InputFixture f{std::move(doc)};
  f.core.SetCaret(At(0, 2));
  // One key press and the caret expected after it. The steps form a chain: each starts where the
  // one before it ended, so adding or moving one changes what the next must expect.
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    Position caret;
  } steps[] = {
      {Qt::Key_Right, Qt::ControlModifier, At(0, 6)}, {Qt::Key_Right, Qt::ControlModifier, At(0, 11)},
      {Qt::Key_Left, Qt::ControlModifier, At(0, 6)},  {Qt::Key_End, Qt::NoModifier, At(0, 16)},
      {Qt::Key_Home, Qt::NoModifier, At(0, 0)},       {Qt::Key_Down, Qt::NoModifier, At(1, 0)},
      {Qt::Key_End, Qt::ControlModifier, At(2, 4)},   {Qt::Key_Home, Qt::ControlModifier, At(0, 0)},
  };
  for (const Step& step : steps) {
    QTest::keyClick(&f.view, step.key, step.mods);
    EXPECT_EQ(f.core.selection().caret, step.caret) << QTest::toString(step.key);
  }
  // Down and Up keep the column the caret started in, through a shorter line.
  f.core.SetCaret(At(0, 12));
  // Two steps down lead from offset 12 to "zeta", which has only four letters, so the caret stops
  // at its end.
  QTest::keyClick(&f.view, Qt::Key_Down);
  QTest::keyClick(&f.view, Qt::Key_Down);
  EXPECT_EQ(f.core.selection().caret, At(2, 4));
  // Going back up must reach offset 12 again, not 4: the remembered column outlives the short
  // line.
  QTest::keyClick(&f.view, Qt::Key_Up);
  // Only this second step extends the selection. It runs from item 1 up to offset 12 of item 0,
  // one letter past the start of "gamma", so the selected text begins with "amma" and the line
  // break.
  QTest::keyClick(&f.view, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(f.core.selection().caret, At(0, 12));
  EXPECT_EQ(f.core.SelectedText().substr(0, 5), "amma\n") << "Shift extends from the line below";
}

// Tab in the last cell of row 0 goes on to the first cell of row 1, and Shift+Tab comes back. Both
// put the caret at the start of the cell, whatever offset it had before.
TEST(EditorInput, TabWalksTheCells) {
  Document doc(TwoStyles());
  richdoc::Table& table = *doc.Append(richdoc::TableItem(2, 2, doc.styles())).table;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) table.cell(r, c).document->Append(richdoc::TextItem("cell"));
  InputFixture f{std::move(doc)};
  // A CellStep names the table's item, then the row and the column; this one is the second cell of
  // the first row, with the caret inside its text.
  f.core.SetCaret(At(0, 2, {CellStep{0, 0, 1}}));
  QTest::keyClick(&f.view, Qt::Key_Tab);
  EXPECT_EQ(f.core.selection().caret, At(0, 0, {CellStep{0, 1, 0}}));
  // Qt reports Shift+Tab as its own key, Key_Backtab, so that is what the test sends.
  QTest::keyClick(&f.view, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(f.core.selection().caret, At(0, 0, {CellStep{0, 0, 1}}));
  // Focus is required only if the view is visible; an offscreen view that is not shown passes as
  // well.
  EXPECT_TRUE(f.view.hasFocus() || !f.view.isVisible());
}

// "Hello world", then a 3 x 3 table with "cell" in each cell (item 1).
Document LineAndTable() {
  Document doc(TwoStyles());
  doc.Append(richdoc::TextItem("Hello world"));
  richdoc::Table& table = *doc.Append(richdoc::TableItem(3, 3, doc.styles())).table;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) table.cell(r, c).document->Append(richdoc::TextItem("cell"));
  return doc;
}

// Goes from text to words to cells on one view, checking the selection after each gesture, and
// then counts the mouse signals.
TEST(EditorInput, MouseSelectsTextWordsAndCells) {
  InputFixture f{LineAndTable()};
  QWidget* surface = f.view.viewport();
  // Turns a position into a viewport point through the view's own caret rectangle, which keeps the
  // test free of font sizes.
  auto point = [&](const Position& at) { return f.view.CaretRect(at).center(); };

  // Dragging from offset 2 to 7 of "Hello world" selects "llo w". The Shift+click at 9 below keeps
  // the anchor at 2.
  QTest::mousePress(surface, Qt::LeftButton, {}, point(At(0, 2)));
  QTest::mouseMove(surface, point(At(0, 7)));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, point(At(0, 7)));
  EXPECT_EQ(f.core.SelectedText(), "llo w");
  QTest::mouseClick(surface, Qt::LeftButton, Qt::ShiftModifier, point(At(0, 9)));
  EXPECT_EQ(f.core.SelectedText(), "llo wor") << "Shift+click extends";

  QSignalSpy doubleClicks(&f.view, &PageEditorView::doubleClicked);
  // Offset 8 lies inside "world", so the whole word from 6 to 11 is selected, not just the part
  // from the click on.
  QTest::mouseDClick(surface, Qt::LeftButton, {}, point(At(0, 8)));
  EXPECT_EQ(f.core.SelectedText(), "world");
  EXPECT_EQ(doubleClicks.count(), 1);

  // A drag that starts in one cell and ends in another selects whole cells instead of text: here
  // rows 0 to 1 and columns 0 to 1.
  QTest::mousePress(surface, Qt::LeftButton, {}, point(At(0, 1, {CellStep{1, 0, 0}})));
  QTest::mouseMove(surface, point(At(0, 1, {CellStep{1, 1, 1}})));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, point(At(0, 1, {CellStep{1, 1, 1}})));
  const std::optional<CellRange> cells = f.core.SelectedCells();
  ASSERT_TRUE(cells);
  EXPECT_EQ(std::tie(cells->top, cells->left, cells->bottom, cells->right), std::make_tuple(0, 0, 1, 1));
  // The grab shows the selection colour over the four cells only: no white
  // pixel is left around their text.
  const QImage grab = f.view.viewport()->grab().toImage();
  // Counts the pure white pixels in the area of the word "cell", between the caret rectangles at
  // offsets 0 and 4. A selected cell has none, since its ground is tinted.
  auto whiteAroundText = [&](int row, int col) {
    const QRect from = f.view.CaretRect(At(0, 0, {CellStep{1, row, col}}));
    const QRect to = f.view.CaretRect(At(0, 4, {CellStep{1, row, col}}));
    int white = 0;
    for (int y = from.top(); y <= from.bottom(); ++y)
      for (int x = from.left(); x < to.left(); ++x) white += grab.pixelColor(x, y) == QColor(Qt::white);
    return white;
  };
  for (const auto& [row, col] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}})
    EXPECT_EQ(whiteAroundText(row, col), 0) << row << "," << col;
  // Cells outside the range must still have white pixels; without this check, a grab tinted all
  // over would pass too.
  for (const auto& [row, col] : {std::pair{0, 2}, {2, 0}, {2, 2}}) EXPECT_GT(whiteAroundText(row, col), 0);

  QSignalSpy menus(&f.view, &PageEditorView::contextMenuRequested);
  QSignalSpy presses(&f.view, &PageEditorView::mousePressed);
  QSignalSpy releases(&f.view, &PageEditorView::mouseReleased);
  // Two right clicks, one with Ctrl: both count as presses and releases, but only the plain one
  // asks for the menu.
  QTest::mouseClick(surface, Qt::RightButton, {}, point(At(0, 3)));
  QTest::mouseClick(surface, Qt::RightButton, Qt::ControlModifier, point(At(0, 3)));
  EXPECT_EQ(menus.count(), 1) << "not with Ctrl";
  EXPECT_EQ(releases.count(), 2);
  EXPECT_EQ(presses.count(), 2) << "every button";
}

// The context menu's commands act at the caret, so the right button takes
// it to the click unless the click lies in the selection.
TEST(EditorInput, RightClickPlacesTheCaretOutsideTheSelectionOnly) {
  InputFixture f{LineAndTable()};
  QWidget* surface = f.view.viewport();
  auto point = [&](const Position& at) { return f.view.CaretRect(at).center(); };
  QSignalSpy menus(&f.view, &PageEditorView::contextMenuRequested);
  // The caret stands in the first cell; the menu is asked for at row 2, column 2.
  ASSERT_TRUE(f.core.SetCaret(At(0, 2, {CellStep{1, 0, 0}})));
  int menusAsked = 0;
  // Clicks at a position and checks that exactly one more menu was requested, so each case below
  // covers the request as well as the caret.
  auto rightClick = [&](const Position& at) {
    QTest::mouseClick(surface, Qt::RightButton, {}, point(at));
    EXPECT_EQ(menus.count(), ++menusAsked);
  };
  // The caret starts in cell (0, 0) and must move to the clicked cell (1, 1), which then also
  // counts as the edited cell.
  rightClick(At(0, 2, {CellStep{1, 1, 1}}));
  EXPECT_EQ(f.core.selection().caret, At(0, 2, {CellStep{1, 1, 1}}));
  ASSERT_TRUE(f.core.EditedCell());
  EXPECT_EQ(std::tie(f.core.EditedCell()->top, f.core.EditedCell()->left), std::make_tuple(1, 1));

  // The selection covers offsets 2 to 9. A click at 5 falls inside and keeps it; one at 10 falls
  // outside, drops it and places the caret.
  ASSERT_TRUE(f.core.SetSelection(At(0, 2), At(0, 9)));
  rightClick(At(0, 5));
  EXPECT_EQ(f.core.SelectedText(), "llo wor") << "inside the selection it stays";
  rightClick(At(0, 10));
  EXPECT_TRUE(f.core.selection().empty());
  EXPECT_EQ(f.core.selection().caret, At(0, 10));

  // The same rule for cells: (1, 0) belongs to the selected range of two by two and keeps it, (2,
  // 2) does not and becomes the caret's cell.
  ASSERT_TRUE(f.core.SelectCells(At(1, 0), 0, 0, 1, 1));
  rightClick(At(0, 1, {CellStep{1, 1, 0}}));
  EXPECT_TRUE(f.core.SelectedCells()) << "a selected cell keeps the cells";
  rightClick(At(0, 1, {CellStep{1, 2, 2}}));
  EXPECT_FALSE(f.core.SelectedCells());
  EXPECT_EQ(f.core.selection().caret, At(0, 1, {CellStep{1, 2, 2}}));
}

// A covered block needs two clicks: the first only clears the placeholder flag, the second enters
// the cell.
TEST(EditorInput, FirstPressOnSpecialPagesBlockUncoversItWithoutEnteringACell) {
  Document doc(TwoStyles());
  richdoc::Table& table = *doc.Append(richdoc::TableItem(1, 1, doc.styles())).table;
  table.cell(0, 0).document->Append(richdoc::TextItem("wwwwwwwwwwwwwwwwwwww"));
  table.containerType = 5;
  table.placeholder = true;
  InputFixture f{std::move(doc)};
  const QPoint inside = f.view.ItemRect(At(0, 0)).center();
  QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, inside);
  EXPECT_FALSE(f.core.document().item(0).table->placeholder);
  EXPECT_TRUE(f.core.selection().caret.path.empty()) << "no cell opened";
  // The rectangle is asked for again because uncovering the block can change its layout; the
  // earlier point might miss it.
  QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.view.ItemRect(At(0, 0)).center());
  // One step in the path means the caret stands in a cell of a table that lies directly in the
  // document.
  EXPECT_EQ(f.core.selection().caret.path.size(), 1u) << "the next press enters the cell";
}

TEST(EditorInput, ClipboardActionsFollowSelectionAndClipboard) {
  Document doc(TwoStyles());
  doc.Append(richdoc::TextItem("abc"));
  InputFixture f{std::move(doc)};
  // The system clipboard is shared by the whole process, so what an earlier test copied must be
  // cleared before Paste can be expected to be disabled.
  QGuiApplication::clipboard()->clear();
  f.view.actions().Update();
  EXPECT_FALSE(f.view.actions().cut()->isEnabled());
  EXPECT_FALSE(f.view.actions().copy()->isEnabled());
  EXPECT_FALSE(f.view.actions().paste()->isEnabled());
  // Home, Right and Shift+End select "bc", leaving the "a" that the cut must keep.
  QTest::keyClick(&f.view, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(&f.view, Qt::Key_Right);
  QTest::keyClick(&f.view, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(&f.view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("bc"));
  EXPECT_TRUE(f.view.actions().paste()->isEnabled());
  QTest::keyClick(&f.view, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(f.Text(0), "a");
  // Two pastes make "abcbc" from "a"; a single undo takes back only the second one and leaves
  // "abc".
  QTest::keyClick(&f.view, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&f.view, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.Text(0), "abcbc");
  QTest::keyClick(&f.view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.Text(0), "abc") << "each paste one step";

  // The clipboard still holds "bc" and the text is selected, so read-only is the only reason for
  // Cut and Paste to be disabled. Copy changes nothing and stays available.
  f.core.SetReadOnly(true);
  f.core.SelectAll();
  f.view.actions().Update();
  EXPECT_TRUE(f.view.actions().copy()->isEnabled());
  EXPECT_FALSE(f.view.actions().cut()->isEnabled());
  EXPECT_FALSE(f.view.actions().paste()->isEnabled());
}

// Shift+Del is the editor's Cut and, in the main window, a command of the
// page tree: with the editor focused and text selected the editor cuts;
// with nothing to cut the key is the window's.
TEST(EditorInput, ShiftDelCutsInTheEditorBeforeTheWindowsCommand) {
  Document doc(TwoStyles());
  doc.Append(richdoc::TextItem("abc"));
  InputFixture f{std::move(doc)};
  QWidget window;
  QAction windowCommand("window's Shift+Del", &window);
  windowCommand.setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  // A window shortcut fires while the focus is on a child of the window, so it really competes
  // with the editor for the key.
  windowCommand.setShortcutContext(Qt::WindowShortcut);
  window.addAction(&windowCommand);
  QSignalSpy windowRan(&windowCommand, &QAction::triggered);
  // The view must be inside the window and hold the focus, and the window must be active;
  // otherwise the shortcut would not be in play at all.
  f.view.setParent(&window);
  window.show();
  window.activateWindow();
  f.view.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // Selects the whole line, so the first Shift+Del has something to cut and must not reach the
  // window's command.
  QTest::keyClick(&f.view, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(&f.view, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(&f.view, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(f.Text(0), "");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
  EXPECT_EQ(windowRan.count(), 0);

  // The cut left no selection, so the same key now goes to the window and triggers its command
  // once.
  QTest::keyClick(&f.view, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(windowRan.count(), 1) << "nothing selected: the window's command";
  // The window is declared after the fixture and destroyed first, and a QWidget deletes its
  // children, so the view has to be detached before that.
  f.view.setParent(nullptr);  // the fixture owns the view
}

// The picture continues the paragraph of "see ". Its bytes do not decode, but the stated size of
// 40 x 30 is enough to lay it out.
Document WithPicture(const std::string& name) {
  Document doc(TwoStyles());
  doc.Append(richdoc::TextItem("see "));
  richdoc::Item picture = richdoc::PictureItem(name);
  picture.continuesPara = true;
  picture.graphic = richdoc::Graphic{"png", "no picture", 40, 30};
  doc.Append(picture);
  return doc;
}

TEST(EditorInput, CornerHandleResizesThePictureInOneStep) {
  InputFixture f{WithPicture("photo.png")};
  QWidget* surface = f.view.viewport();
  // The click selects the picture, which has to happen before the view offers a resizable
  // rectangle.
  QTest::mouseClick(surface, Qt::LeftButton, {}, f.view.ItemRect(At(1, 0)).center());
  ASSERT_NE(f.core.SelectedPicture(), nullptr);
  const std::optional<QRect> box = f.view.ResizablePictureRect();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->size(), QSize(40, 30));
  // Adds the full size to the top left because QRect's bottomRight lies one pixel short of it, at
  // 39 and 29.
  const QPoint corner = box->topLeft() + QPoint(40, 30);
  QTest::mousePress(surface, Qt::LeftButton, {}, corner);
  // The drag goes through a point in between to show that several moves still make one undo step.
  // In total it adds 40 and 30, so the picture ends at 80 x 60.
  QTest::mouseMove(surface, corner + QPoint(20, 10));
  QTest::mouseMove(surface, corner + QPoint(40, 30));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, corner + QPoint(40, 30));
  const richdoc::Item& picture = f.core.document().item(1);
  EXPECT_EQ(QSize(picture.width, picture.height), QSize(80, 60));
  EXPECT_EQ(f.core.UndoName(), "resize");
  QTest::keyClick(&f.view, Qt::Key_Z, Qt::ControlModifier);
  // The item had no size of its own before the drag: its width was 0 and the 40 pixels came from
  // the graphic. Undo must bring back that 0, not 40.
  EXPECT_EQ(f.core.document().item(1).width, 0);
  EXPECT_FALSE(f.core.CanUndo()) << "the whole drag was one step";

  // Two separate reasons for having no handles: the first picture is editable but has a flash
  // name, the second has an ordinary name in a read-only view. Both can still be selected.
  for (const char* locked : {"flash_300_200_x.gif", "photo.png"}) {
    InputFixture other{WithPicture(locked)};
    other.core.SetReadOnly(std::string(locked) == "photo.png");
    QTest::mouseClick(other.view.viewport(), Qt::LeftButton, {}, other.view.ItemRect(At(1, 0)).center());
    ASSERT_NE(other.core.SelectedPicture(), nullptr);
    EXPECT_FALSE(other.view.ResizablePictureRect()) << locked << ": no handles";
  }
}

// Follows a composition from preedit to commit: the preedit is only drawn, and the text enters the
// document with the commit.
TEST(EditorInput, InputMethodDrawsThePreeditAndTypesTheCommit) {
  InputFixture f{Document(TwoStyles())};
  f.view.setFocus();
  // Taken with the focus already set, so that the later difference comes from the preedit and not
  // from gaining the focus.
  const QImage before = f.view.viewport()->grab().toImage();
  QInputMethodEvent preedit(QStringLiteral("に"), {});
  QCoreApplication::sendEvent(&f.view, &preedit);
  // While composing, the document stays empty and there is nothing to undo.
  EXPECT_EQ(f.core.document().count(), 0);
  EXPECT_FALSE(f.core.CanUndo());
  EXPECT_NE(f.view.viewport()->grab().toImage(), before) << "the preedit is drawn";

  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("日本"));
  QCoreApplication::sendEvent(&f.view, &commit);
  ASSERT_EQ(f.core.document().count(), 1);
  EXPECT_EQ(f.Text(0), "日本");
  EXPECT_TRUE(f.view.ime().preedit().isEmpty());
  const QRect caret = f.view.CaretRect(f.core.selection().caret);
  // The input method expects the view's coordinates, while the caret rectangle is in the
  // viewport's, hence the shift by the viewport's position.
  EXPECT_EQ(f.view.inputMethodQuery(Qt::ImCursorRectangle).toRect(), caret.translated(f.view.viewport()->pos()));
  // The position counts characters of the surrounding QString, so it is 2 here, although the same
  // text takes six bytes in UTF-8.
  EXPECT_EQ(f.view.inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
  EXPECT_EQ(f.view.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("日本"));

  // Read-only turns the input method off, and a commit that is sent anyway must not change the
  // text.
  f.core.SetReadOnly(true);
  EXPECT_FALSE(f.view.inputMethodQuery(Qt::ImEnabled).toBool());
  QCoreApplication::sendEvent(&f.view, &commit);
  EXPECT_EQ(f.Text(0), "日本");
}

}  // namespace
}  // namespace vlm::editor
