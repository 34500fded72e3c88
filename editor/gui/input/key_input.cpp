/*
 * Turns key presses into caret moves and edits. KeyPress tries Move first and Edit second, and
 * reports false for a key neither takes, so that the caller can use it elsewhere. Move finds a
 * target position, in the document for characters, words and document ends and by hit-testing the
 * view for lines and pages, and MoveCaret then moves or extends to it. Between keys goalX_ carries
 * the column that a run of vertical moves aims at.
 */
#include "editor/gui/input/key_input.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "editor/core/caret/caret_motion.h"
#include "editor/core/model/doc_path.h"
#include "editor/gui/view/page_editor_view.h"

namespace vlm::editor {

namespace {

// Typed text without control characters (a tab stays).
std::string Typed(const QString& text) {
  QString kept;
  for (const QChar c : text)
    if (c == u'\t' || (c.unicode() >= 0x20 && c.unicode() != 0x7F)) kept += c;
  return kept.toStdString();
}

// LineEndPlace hit-tests this many pixels (1048576) to either side, far outside a page's width, to
// reach the end of the caret's line.
constexpr int kFarAway = 1 << 20;

}  // namespace

bool KeyInput::KeyPress(const QKeyEvent& event) {
  const int key = event.key();
  const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
  // Any other key, handled or not, ends the run of vertical moves; the next one takes its column
  // from the caret again.
  if (!vertical) goalX_.reset();
  if (Move(event)) {
    view_.CaretMoved();
    return true;
  }
  if (!Edit(event)) return false;
  view_.CaretMoved();
  return true;
}

bool KeyInput::Type(const QString& text) {
  const std::string typed = Typed(text);
  return !typed.empty() && editor_.InsertText(typed);
}

bool KeyInput::Edit(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const bool ctrl = mods & Qt::ControlModifier;
  switch (event.key()) {
    case Qt::Key_Backspace: editor_.DeleteBackward(); return true;
    case Qt::Key_Delete: editor_.DeleteForward(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (mods & Qt::ShiftModifier)
        editor_.InsertLineBreak();
      else
        editor_.InsertParagraphBreak(editor_.CurrentParaStyle());
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (!editor_.EditedCell()) return false;
      // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift, and both go back. The key
      // counts as handled even when no further cell takes the caret.
      MoveToCell(event.key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
      return true;
    default: break;
  }
  // Ctrl with Alt is AltGr on some keyboards, which types; Alt alone or Ctrl
  // alone belongs to the window's shortcuts and menus.
  const bool alt = mods & Qt::AltModifier;
  if (ctrl != alt) return false;
  const std::string typed = Typed(event.text());
  if (typed.empty()) return false;
  editor_.InsertText(typed);
  return true;
}

bool KeyInput::Move(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const bool ctrl = mods & Qt::ControlModifier;
  const bool extend = mods & Qt::ShiftModifier;
  const Selection& sel = editor_.selection();
  const richdoc::Document& doc = editor_.currentDocument();
  std::optional<Position> to;
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const bool forward = event.key() == Qt::Key_Right;
      if (!extend && !ctrl && !sel.empty() && !sel.cells && sel.anchor.path == sel.caret.path) {
        // A selection collapses to the end the arrow points at.
        const bool caretFirst = Before(sel.caret, sel.anchor);
        // With the anchor at 2 and the caret at 7, caretFirst is false: Right picks the caret (7)
        // and Left the anchor (2). With the two swapped, the result is the same.
        to = forward == caretFirst ? sel.anchor : sel.caret;
      } else {
        to = ctrl ? NextWordPlace(doc, sel.caret, forward) : NextCharPlace(doc, sel.caret, forward);
      }
      break;
    }
    case Qt::Key_Home:
    case Qt::Key_End: {
      const bool end = event.key() == Qt::Key_End;
      to = ctrl ? (end ? DocumentEnd(doc, sel.caret.path) : DocumentStart(sel.caret.path)) : LineEndPlace(end);
      break;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: to = VerticalPlace(event.key() == Qt::Key_Down, false); break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: to = VerticalPlace(event.key() == Qt::Key_PageDown, true); break;
    default: return false;
  }
  // Without a target, as when the caret has no rectangle, the caret stays but the key is still
  // consumed.
  if (to) MoveCaret(*to, extend);
  return true;
}

std::optional<Position> KeyInput::VerticalPlace(bool down, bool page) {
  const QRect caret = view_.CaretRect(editor_.selection().caret);
  if (!caret.isValid()) return std::nullopt;
  // The goal is kept in scrolled content coordinates, so horizontal scrolling between presses does
  // not shift the column. A caret at 120 with the bar at 30 stores 150; with the bar at 50 the hit
  // test is made at 100.
  if (!goalX_) goalX_ = caret.left() + view_.horizontalScrollBar()->value();
  int y = down ? caret.bottom() + 1 : caret.top() - 1;
  if (page) {
    QScrollBar* bar = view_.verticalScrollBar();
    const int step = down ? view_.viewport()->height() : -view_.viewport()->height();
    const int before = bar->value();
    // The bar stops at the ends of its range, so the distance really scrolled is read back and the
    // rest goes into y. In a viewport 600 high with the caret at 200, a full scroll down tests at
    // 200 again; if 150 were left to scroll, it tests at 200 + 600 - 150 = 650.
    bar->setValue(before + step);
    // The page scrolls with the caret, so it keeps its place on the screen.
    y = caret.center().y() + step - (bar->value() - before);
  }
  const Hit hit = view_.HitTest(QPoint(*goalX_ - view_.horizontalScrollBar()->value(), y));
  return hit.at;
}

std::optional<Position> KeyInput::LineEndPlace(bool end) const {
  const QRect caret = view_.CaretRect(editor_.selection().caret);
  if (!caret.isValid()) return std::nullopt;
  return view_.HitTest(QPoint(end ? kFarAway : -kFarAway, caret.center().y())).at;
}

// Numbers the cells row by row and walks from the neighbour of the current one until a cell
// accepts the caret; past the first or last cell it gives up. In a table of 3 columns, Tab from
// row 1, column 2 starts at index 6, which is row 2, column 0.
bool KeyInput::MoveToCell(bool forward) {
  const std::optional<CellRange> cell = editor_.EditedCell();
  if (!cell) return false;
  const richdoc::Document* holder = ResolvePath(editor_.document(), cell->table.path);
  if (!holder || cell->table.item >= holder->count() || !holder->item(cell->table.item).table) return false;
  const richdoc::Table& table = *holder->item(cell->table.item).table;
  const int cols = table.colCount();
  const int total = table.rowCount() * cols;
  for (int index = cell->top * cols + cell->left + (forward ? 1 : -1); index >= 0 && index < total;
       index += forward ? 1 : -1) {
    Position start{cell->table.path, 0, 0};
    start.path.push_back(CellStep{cell->table.item, index / cols, index % cols});
    // Covered cells are no places and refuse the caret.
    if (editor_.SetCaret(start)) return true;
  }
  return false;
}

void KeyInput::MoveCaret(const Position& to, bool extend) {
  if (extend)
    editor_.SetSelection(editor_.selection().anchor, to);
  else
    editor_.SetCaret(to);
}

}  // namespace vlm::editor
