/*
 * Joins Qt's input method events to the editor. An event replaces the stored preedit and sends
 * committed text through the view's KeyInput, then asks for a repaint in which the preedit can be
 * drawn over the page. Query answers from the one item at the caret, so the surrounding text,
 * cursor and anchor all refer to that item's string, counted in UTF-16 units.
 */
#include "editor/gui/input/ime_input.h"

#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QPainter>

#include "editor/core/text/code_points.h"
#include "editor/gui/measure/qt_text_measurer.h"
#include "editor/gui/view/page_editor_view.h"

namespace vlm::editor {
namespace {

// The text of the item at the caret, when it holds text.
const std::string* CaretText(const IEditor& editor) {
  const Position& caret = editor.selection().caret;
  const richdoc::Document& doc = editor.currentDocument();
  if (caret.item < 0 || caret.item >= doc.count()) return nullptr;
  const richdoc::Item& item = doc.item(caret.item);
  return item.kind == richdoc::ItemKind::Text ? &item.text : nullptr;
}

// Code point offset into UTF-16 units of the same text.
int Utf16Offset(const std::string& text, int offset) {
  // The prefix before the offset is converted and its length taken. A letter followed by a
  // character outside the 16-bit range has code point offset 2 after it, which gives 3 units,
  // since that character is a surrogate pair.
  return static_cast<int>(QString::fromStdString(text.substr(0, ByteOffset(text, offset))).size());
}

}  // namespace

void ImeInput::Event(QInputMethodEvent& event) {
  if (editor_.readOnly()) {
    preedit_.clear();
    event.ignore();
    return;
  }
  preedit_ = event.preeditString();
  // Type is false when nothing printable is left or the editor refuses the text; the caret then
  // counts as unmoved.
  if (!event.commitString().isEmpty() && view_.keys().Type(event.commitString())) view_.CaretMoved();
  view_.viewport()->update();
  event.accept();
}

QVariant ImeInput::Query(Qt::InputMethodQuery query) const {
  const std::string* text = CaretText(editor_);
  const Selection& selection = editor_.selection();
  switch (query) {
    case Qt::ImEnabled: return !editor_.readOnly();
    case Qt::ImCursorRectangle: return view_.CaretRect(selection.caret).translated(view_.viewport()->pos());
    case Qt::ImSurroundingText: return text ? QString::fromStdString(*text) : QString();
    case Qt::ImCursorPosition: return text ? Utf16Offset(*text, selection.caret.offset) : 0;
    case Qt::ImAnchorPosition: {
      if (!text) return 0;
      const bool sameItem =
          selection.anchor.path == selection.caret.path && selection.anchor.item == selection.caret.item;
      // An anchor in another item has no offset in this text; the caret's own offset stands in,
      // which reports no selection.
      return Utf16Offset(*text, sameItem ? selection.anchor.offset : selection.caret.offset);
    }
    case Qt::ImCurrentSelection: return QString::fromStdString(editor_.SelectedText());
    case Qt::ImFont: return FontOfStyle(editor_.document().styles()->Text(editor_.CurrentTextStyle()));
    default: return {};
  }
}

void ImeInput::PaintPreedit(QPainter& painter) const {
  if (preedit_.isEmpty()) return;
  const QRect caret = view_.CaretRect(editor_.selection().caret);
  if (!caret.isValid()) return;
  QFont font = FontOfStyle(editor_.document().styles()->Text(editor_.CurrentTextStyle()));
  font.setUnderline(true);
  const QFontMetrics metrics(font);
  // QRect::bottom() is the last row inside, so 1 is added. A caret from 100 with height 20 and a
  // font 16 high gives a box from 104 to 120, level with the caret's foot.
  const QRect box(caret.left(), caret.bottom() + 1 - metrics.height(), metrics.horizontalAdvance(preedit_),
                  metrics.height());
  painter.save();
  painter.fillRect(box, Qt::white);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, preedit_);
  painter.restore();
}

}  // namespace vlm::editor
