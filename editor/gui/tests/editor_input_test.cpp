// Keys sent to the page editor view offscreen: typing, undo, caret moves.
#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QTest>

#include "editor/core/edit/editor_core.h"
#include "editor/gui/view/page_editor_view.h"
#include "foundation/testing/gui/gui_app.h"

namespace vlm::editor {
namespace {

using richdoc::Document;

richdoc::SharedStyleSheet TwoStyles() {
  auto sheet = std::make_shared<richdoc::StyleSheet>();
  sheet->textStyles.resize(2);
  sheet->textStyles[1].bold = true;
  sheet->paraStyles.resize(1);
  return sheet;
}

struct InputFixture {
  explicit InputFixture(Document doc) : core(doc.styles()), view(core) {
    core.SetDocument(std::move(doc));
    core.SetView(&view);
    view.resize(400, 300);
    view.Relayout();
  }
  std::string Text(int item) const { return core.document().item(item).text; }
  bool appReady = (testing::GuiApplication(), true);  // before any widget
  EditorCore core;
  PageEditorView view;
};

Position At(int item, int offset, DocPath path = {}) { return Position{std::move(path), item, offset}; }

TEST(EditorInput, TypingUndoRedoAndSelection) {
  InputFixture f{Document(TwoStyles())};
  f.core.SetTypingStyle(1);
  QTest::keyClicks(&f.view, "abc");
  ASSERT_EQ(f.core.document().count(), 1);
  EXPECT_EQ(f.Text(0), "abc");
  EXPECT_EQ(f.core.document().item(0).textStyle, 1) << "typing style";
  EXPECT_TRUE(f.view.actions().undo()->isEnabled());

  QTest::keyClick(&f.view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f.core.SelectedText(), "");
  EXPECT_TRUE(f.core.document().count() == 0 || f.Text(0).empty()) << "one step took all three keys";
  EXPECT_FALSE(f.view.actions().undo()->isEnabled());
  QTest::keyClick(&f.view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(f.Text(0), "abc");

  QTest::keyClick(&f.view, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(&f.view, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(&f.view, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(f.core.SelectedText(), "bc");
  QTest::keyClick(&f.view, Qt::Key_Right);
  EXPECT_TRUE(f.core.selection().empty());
  EXPECT_EQ(f.core.selection().caret, At(0, 3)) << "Right collapses to the selection's end";

  QTest::keyClick(&f.view, Qt::Key_Left);
  QTest::keyClick(&f.view, Qt::Key_Return);
  EXPECT_EQ(f.core.document().count(), 2);
  QTest::keyClick(&f.view, Qt::Key_Backspace);
  ASSERT_EQ(f.core.document().count(), 1) << "Backspace joins the paragraphs";
  EXPECT_EQ(f.Text(0), "abc");
  QTest::keyClick(&f.view, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(f.core.CurrentItemCode(), 1) << "a soft break keeps the paragraph";
  QTest::keyClick(&f.view, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(f.core.selection().anchor, At(0, 0));
}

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

TEST(EditorInput, ArrowsFindLinesWordsAndEnds) {
  Document doc(TwoStyles());
  doc.Append(richdoc::TextItem("alpha beta gamma"));
  doc.Append(richdoc::TextItem("delta epsilon"));
  doc.Append(richdoc::TextItem("zeta"));
  InputFixture f{std::move(doc)};
  f.core.SetCaret(At(0, 2));
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    Position caret;
  } steps[] = {
      {Qt::Key_Right, Qt::ControlModifier, At(0, 6)},
      {Qt::Key_Right, Qt::ControlModifier, At(0, 11)},
      {Qt::Key_Left, Qt::ControlModifier, At(0, 6)},
      {Qt::Key_End, Qt::NoModifier, At(0, 16)},
      {Qt::Key_Home, Qt::NoModifier, At(0, 0)},
      {Qt::Key_Down, Qt::NoModifier, At(1, 0)},
      {Qt::Key_End, Qt::ControlModifier, At(2, 4)},
      {Qt::Key_Home, Qt::ControlModifier, At(0, 0)},
  };
  for (const Step& step : steps) {
    QTest::keyClick(&f.view, step.key, step.mods);
    EXPECT_EQ(f.core.selection().caret, step.caret) << QTest::toString(step.key);
  }
  // Down and Up keep the column the caret started in, through a shorter line.
  f.core.SetCaret(At(0, 12));
  QTest::keyClick(&f.view, Qt::Key_Down);
  QTest::keyClick(&f.view, Qt::Key_Down);
  EXPECT_EQ(f.core.selection().caret, At(2, 4));
  QTest::keyClick(&f.view, Qt::Key_Up);
  QTest::keyClick(&f.view, Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(f.core.selection().caret, At(0, 12));
  EXPECT_EQ(f.core.SelectedText().substr(0, 5), "amma\n") << "Shift extends from the line below";
}

TEST(EditorInput, TabWalksTheCells) {
  Document doc(TwoStyles());
  richdoc::Table& table = *doc.Append(richdoc::TableItem(2, 2, doc.styles())).table;
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) table.cell(r, c).document->Append(richdoc::TextItem("cell"));
  InputFixture f{std::move(doc)};
  f.core.SetCaret(At(0, 2, {CellStep{0, 0, 1}}));
  QTest::keyClick(&f.view, Qt::Key_Tab);
  EXPECT_EQ(f.core.selection().caret, At(0, 0, {CellStep{0, 1, 0}}));
  QTest::keyClick(&f.view, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(f.core.selection().caret, At(0, 0, {CellStep{0, 0, 1}}));
  EXPECT_TRUE(f.view.hasFocus() || !f.view.isVisible());
}

TEST(EditorInput, MouseSelectsTextWordsAndCells) {
  Document doc(TwoStyles());
  doc.Append(richdoc::TextItem("Hello world"));
  richdoc::Table& table = *doc.Append(richdoc::TableItem(3, 3, doc.styles())).table;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) table.cell(r, c).document->Append(richdoc::TextItem("cell"));
  InputFixture f{std::move(doc)};
  QWidget* surface = f.view.viewport();
  auto point = [&](const Position& at) { return f.view.CaretRect(at).center(); };

  QTest::mousePress(surface, Qt::LeftButton, {}, point(At(0, 2)));
  QTest::mouseMove(surface, point(At(0, 7)));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, point(At(0, 7)));
  EXPECT_EQ(f.core.SelectedText(), "llo w");
  QTest::mouseClick(surface, Qt::LeftButton, Qt::ShiftModifier, point(At(0, 9)));
  EXPECT_EQ(f.core.SelectedText(), "llo wor") << "Shift+click extends";

  QSignalSpy doubleClicks(&f.view, &PageEditorView::doubleClicked);
  QTest::mouseDClick(surface, Qt::LeftButton, {}, point(At(0, 8)));
  EXPECT_EQ(f.core.SelectedText(), "world");
  EXPECT_EQ(doubleClicks.count(), 1);

  QTest::mousePress(surface, Qt::LeftButton, {}, point(At(0, 1, {CellStep{1, 0, 0}})));
  QTest::mouseMove(surface, point(At(0, 1, {CellStep{1, 1, 1}})));
  QTest::mouseRelease(surface, Qt::LeftButton, {}, point(At(0, 1, {CellStep{1, 1, 1}})));
  const std::optional<CellRange> cells = f.core.SelectedCells();
  ASSERT_TRUE(cells);
  EXPECT_EQ(std::tie(cells->top, cells->left, cells->bottom, cells->right), std::make_tuple(0, 0, 1, 1));

  QSignalSpy menus(&f.view, &PageEditorView::contextMenuRequested);
  QSignalSpy releases(&f.view, &PageEditorView::mouseReleased);
  QTest::mouseClick(surface, Qt::RightButton, {}, point(At(0, 3)));
  QTest::mouseClick(surface, Qt::RightButton, Qt::ControlModifier, point(At(0, 3)));
  EXPECT_EQ(menus.count(), 1) << "not with Ctrl";
  EXPECT_EQ(releases.count(), 2);
}

}  // namespace
}  // namespace vlm::editor
