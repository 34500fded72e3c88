/*
 * Shows an editor's document in a scrolling viewport and passes keys, mouse, drags and input
 * method events on to helper objects. The layout is kept between paints along with the change
 * serial and width it was made for; painting and position queries first compare these and bring it
 * up to date, by the recorded edits where possible and from scratch otherwise. Layout coordinates
 * start at the content's corner inside the margins, and Origin turns them into viewport
 * coordinates. Settings that alter sizes go to both the layout and the paint options and force a
 * new layout, while purely visual ones just repaint.
 */
#include "editor/gui/view/page_editor_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "content/core/editor_display/tab_pages.h"
#include "content/gui/backgrounds/background_painting.h"
#include "editor/core/input/resize_item.h"
#include "editor/core/layout/relayout.h"
#include "editor/core/text/code_points.h"
#include "editor/gui/input/picture_handles.h"

namespace vlm::editor {

// The view refers to the editor without owning it, so the editor must outlive it. Its document
// must already be readable, since the constructor ends with a full layout.
PageEditorView::PageEditorView(IEditor& editor, QWidget* parent) : QAbstractScrollArea(parent), editor_(editor) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Qt no longer clears the viewport before a paint, so paintEvent has to fill the whole exposed
  // area itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  // When the view scrolls by itself at an edge, the pointer may rest while the text moves under
  // it. The selection, and the drop caret if there is one, are therefore moved to the place now
  // under the point.
  connect(&edgeScroll_, &EdgeScroller::scrolled, this, [this](QPoint point) {
    mouse_.SelectTo(point);
    if (drops_.dropCaret()) drops_.MoveDropCaret(point);
  });
  actions_ = new EditorActions(*this, editor_);
  connect(actions_, &EditorActions::changed, this, &PageEditorView::CaretMoved);
  connect(actions_->selectAll(), &QAction::triggered, this, &PageEditorView::CaretMoved);
  // The flash time covers one whole on and off cycle, so each phase takes half: 1000 gives 500 ms.
  // Zero or less falls back to 500.
  caretBlink_.setInterval(QApplication::cursorFlashTime() > 0 ? QApplication::cursorFlashTime() / 2 : 500);
  connect(&caretBlink_, &QTimer::timeout, this, [this] {
    caretOn_ = !caretOn_;
    viewport()->update();
  });
  Relayout();
}

void PageEditorView::SetBackground(const EditorBackground& background) {
  background_ = background;
  viewport()->update();
}

// The picture takes no part in layout, so a repaint is enough.
void PageEditorView::SetSpecialPagesPicture(const QImage& picture) {
  paintOptions_.specialPages = picture;
  viewport()->update();
}

// Both option sets must agree, or text would be painted with other characters than it was measured
// with.
void PageEditorView::SetSystemCharacters(bool shown) {
  layoutOptions_.systemCharacters = shown;
  paintOptions_.systemCharacters = shown;
  Relayout();
}

// Layout needs only the sizes, painting the images. A null image counts as 13 by 13. The sizes are
// read before the vector is moved into the paint options.
void PageEditorView::SetBulletList(std::vector<QImage> bullets) {
  layoutOptions_.bullets.clear();
  for (const QImage& bullet : bullets)
    layoutOptions_.bullets.emplace_back(bullet.isNull() ? 13 : bullet.width(), bullet.isNull() ? 13 : bullet.height());
  paintOptions_.bullets = std::move(bullets);
  Relayout();
}

void PageEditorView::SetTemplateButtons(const TemplateButtonLook& look, const ButtonPictures& pictures) {
  layoutOptions_.templateButtons = look;
  paintOptions_.templateButtons = look;
  paintOptions_.buttonPictures = pictures;
  Relayout();
}

void PageEditorView::SetCellBackgroundSource(PictureCache::Loader load) {
  paintOptions_.cellBackgrounds = std::move(load);
  // Pictures loaded through the former source must not be shown for the new one.
  pictures_.Clear();
  viewport()->update();
}

// The width text may fill: a viewport of 800 with side margins of 10 gives 780. It never drops
// below 1, so layout gets a positive width even when the margins take up everything.
int PageEditorView::clientWidth() const {
  const richdoc::Document& doc = editor_.document();
  return std::max(1, viewport()->width() - doc.leftMargin - doc.rightMargin);
}

void PageEditorView::Repaint() { UpdateLayout(); }

void PageEditorView::Focus() { setFocus(); }

// Lays out the whole document. The caret's tab page is selected first, because that decides which
// cells are shown; the changes this reports are dropped, as everything is laid out anyway. The
// serial and width stored here are what Refresh later compares against.
void PageEditorView::Relayout() {
  std::vector<DocChange> ignored;
  FollowCaretIntoContainers(ignored);
  layout_ = LayoutDocument(editor_.document(), clientWidth(), measurer_, layoutOptions_);
  laidOutSerial_ = editor_.changes().serial();
  laidOutWidth_ = clientWidth();
  // New ranges can show or hide a scroll bar, which resizes the viewport and may come back into
  // Relayout through resizeEvent.
  UpdateScrollBars();
  viewport()->update();
}

void PageEditorView::UpdateLayout() {
  Refresh();
  viewport()->update();
}

// Brings the layout up to date as cheaply as it can: nothing if serial, width and shown tabs are
// unchanged, a full layout if the width differs or the change list cannot tell what happened since
// the last one, otherwise just the changed places. It does not ask for a repaint; UpdateLayout
// adds that.
void PageEditorView::Refresh() {
  std::vector<DocChange> changes;
  FollowCaretIntoContainers(changes);
  const long serial = editor_.changes().serial();
  if (serial == laidOutSerial_ && changes.empty() && laidOutWidth_ == clientWidth()) return;
  std::optional<std::vector<DocChange>> edits = editor_.changes().Since(laidOutSerial_);
  if (!edits || laidOutWidth_ != clientWidth()) {
    Relayout();
    return;
  }
  // Tab switches are not among the recorded edits. They go last because their paths and item
  // numbers refer to the document as it is now, after those edits.
  edits->insert(edits->end(), changes.begin(), changes.end());
  RelayoutChanges(layout_, editor_.document(), *edits, clientWidth(), measurer_, layoutOptions_);
  laidOutSerial_ = serial;
  UpdateScrollBars();
}

// Returns the member itself, so references and pointers into it hold only until the next layout.
const DocLayout& PageEditorView::CurrentLayout() const {
  // Queries between a change and the next paint still see the document as it
  // is, with the caret's tab page shown.
  const_cast<PageEditorView*>(this)->Refresh();
  return layout_;
}

// Walks the caret's path from the page inwards and selects the tab or row the caret stands in at
// each container table. A table whose selection really changed is added to changes, so that it is
// laid out again. The walk ends quietly at a step that no longer fits the document.
void PageEditorView::FollowCaretIntoContainers(std::vector<DocChange>& changes) {
  // The selected tab and row are display state the table carries but never
  // stores, so showing the caret's page may change them on a shown document.
  const richdoc::Document* doc = &editor_.document();
  DocPath path;
  for (const CellStep& step : editor_.selection().caret.path) {
    if (step.item < 0 || step.item >= doc->count() || !doc->item(step.item).table) return;
    richdoc::Table& table = *doc->item(step.item).table;
    if (step.row >= table.rowCount() || step.col >= table.colCount()) return;
    if (table.containerType != 0) {
      const int tab = table.selectedTab, row = table.selectedRow;
      FollowEnteredCell(table, step.row, step.col);
      if (tab != table.selectedTab || row != table.selectedRow) changes.push_back({path, step.item, 1, 1});
    }
    // Added after the table is handled, so a reported change carries the path of the document that
    // holds the table, not of the cell inside it.
    path.push_back(step);
    doc = table.cell(step.row, step.col).document.get();
    if (!doc) return;
  }
}

// The viewport point where layout coordinate (0, 0) falls. With a top margin of 20 and a scroll of
// 50 its y is -30. Rectangles for painting add it and HitTest subtracts it, so the two directions
// must stay in step.
QPoint PageEditorView::Origin() const {
  const richdoc::Document& doc = editor_.document();
  return QPoint(doc.leftMargin - horizontalScrollBar()->value(), doc.topMargin - verticalScrollBar()->value());
}

void PageEditorView::UpdateScrollBars() {
  const richdoc::Document& doc = editor_.document();
  const int width = doc.leftMargin + layout_.width + doc.rightMargin;
  const int height = doc.topMargin + layout_.height + doc.bottomMargin;
  // The range ends where the last content pixel reaches the viewport's edge: a height of 1600 in a
  // viewport of 600 scrolls up to 1000. Content that fits gives a range of 0.
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setSingleStep(20);
}

// Paints from back to front: background, document, selection, input marks, caret. Refresh comes
// first so that the layout matches the document being painted.
void PageEditorView::paintEvent(QPaintEvent* event) {
  Refresh();
  QPainter painter(viewport());
  const QRect exposed = event->rect();
  painter.fillRect(exposed, Qt::white);
  const richdoc::Document& doc = editor_.document();
  EditorBackground background = background_;
  // The view's own background colour wins; without one the document's is used, and if that is
  // unset too, the painter is told that white lies behind.
  if (background.colour == clNone) background.colour = doc.color;
  PaintEditorBackground(painter, background, viewport()->size(), verticalScrollBar()->value());
  const TColor behind = background.colour == clNone ? clWhite : background.colour;
  const QColor selection = hasFocus() ? selectionColour_ : inactiveSelectionColour_;
  // Set anew at each paint, because these point at items inside the document and an edit may have
  // removed or moved them.
  paintOptions_.selectedPicture = editor_.SelectedPicture();
  paintOptions_.selectedRule = SelectedRule();
  // Rebuilding the colour from its RGB value drops the alpha, so frames are solid even where the
  // selection fill is translucent.
  paintOptions_.selectionFrame = selection.isValid() ? QColor(selection.rgb()) : QColor();
  DocumentPainter(painter, pictures_, paintOptions_).Paint(doc, layout_, Origin(), exposed, behind);
  // The fill goes over the finished text, so the selection colour needs some transparency for the
  // text to stay readable.
  if (selection.isValid())
    for (const QRect& rect : SelectionRects())
      if (rect.intersects(exposed)) painter.fillRect(rect, selection);
  PaintInputMarks(painter);
  PaintCaret(painter);
}

void PageEditorView::PaintInputMarks(QPainter& painter) {
  if (const std::optional<QRect> box = ResizablePictureRect()) PaintHandles(painter, *box);
  if (const std::optional<QRect> outline = mouse_.resizeOutline()) PaintResizeOutline(painter, *outline);
  if (const std::optional<Position>& drop = drops_.dropCaret()) {
    const QRect caret = CaretRect(*drop);
    if (caret.isValid()) painter.fillRect(QRect(caret.topLeft(), QSize(2, caret.height())), Qt::darkGray);
  }
  ime_.PaintPreedit(painter);
}

// The caret shows only with focus, in the on phase of its blinking and with nothing selected.
void PageEditorView::PaintCaret(QPainter& painter) {
  if (!hasFocus() || !caretOn_ || !editor_.selection().empty()) return;
  QRect caret = CaretRect(editor_.selection().caret);
  if (!caret.isValid()) return;
  caret.setWidth(std::max(1, caret.width()));
  painter.fillRect(caret, Qt::black);
}

// The layout is updated first, so the caret's rectangle and the scroll ranges already fit the
// edited document when scrolling to it. Blinking restarts in the on phase, which keeps the caret
// visible while typing or moving.
void PageEditorView::CaretMoved() {
  UpdateLayout();
  actions_->Update();
  const QRect caret = CaretRect(editor_.selection().caret);
  // CaretRect answers in viewport coordinates while EnsureVisible expects unscrolled ones, so the
  // scroll values are added back.
  if (caret.isValid()) EnsureVisible(caret.translated(horizontalScrollBar()->value(), verticalScrollBar()->value()));
  caretOn_ = true;
  if (hasFocus()) caretBlink_.start();
}

bool PageEditorView::event(QEvent* event) {
  // A key the editor's own command holds (Shift+Del cuts the selection) is
  // the editor's while it has the focus, also where a command of the window
  // shares it.
  if (event->type() == QEvent::ShortcutOverride && actions_->ActionFor(static_cast<QKeyEvent&>(*event))) {
    // Accepting the override makes Qt send the key on as an ordinary key press, which
    // keyPressEvent then hands to the action, instead of triggering a window shortcut.
    event->accept();
    return true;
  }
  return QAbstractScrollArea::event(event);
}

// The order sets who wins a key: the installed hook, then the editor's actions, then the typing
// and movement keys, and last the scroll area's own handling.
void PageEditorView::keyPressEvent(QKeyEvent* event) {
  if (keyDown_ && keyDown_(*event)) return;
  if (actions_->TriggerFor(*event) || keys_.KeyPress(*event)) {
    event->accept();
    return;
  }
  QAbstractScrollArea::keyPressEvent(event);
}

void PageEditorView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  caretOn_ = true;
  caretBlink_.start();
  viewport()->update();
}

// The repaint removes the caret and changes the selection to its inactive colour.
void PageEditorView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  caretBlink_.stop();
  viewport()->update();
}

void PageEditorView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  mouse_.Press(*event);
}

void PageEditorView::mouseMoveEvent(QMouseEvent* event) { mouse_.Move(*event); }

void PageEditorView::mouseReleaseEvent(QMouseEvent* event) { mouse_.Release(*event); }

void PageEditorView::mouseDoubleClickEvent(QMouseEvent* event) { mouse_.DoubleClick(*event); }

void PageEditorView::dragEnterEvent(QDragEnterEvent* event) { drops_.Move(*event); }

void PageEditorView::dragMoveEvent(QDragMoveEvent* event) { drops_.Move(*event); }

void PageEditorView::dragLeaveEvent(QDragLeaveEvent*) { drops_.EndDrag(); }

void PageEditorView::dropEvent(QDropEvent* event) { drops_.Drop(*event); }

void PageEditorView::inputMethodEvent(QInputMethodEvent* event) { ime_.Event(*event); }

QVariant PageEditorView::inputMethodQuery(Qt::InputMethodQuery query) const {
  const QVariant answer = ime_.Query(query);
  return answer.isValid() ? answer : QAbstractScrollArea::inputMethodQuery(query);
}

void PageEditorView::TrackEdge(std::optional<QPoint> point) { edgeScroll_.Track(point); }

// The picture proper, without the margins and border its item box includes: a box 100 wide with
// margins of 5 and a border of 2 on both sides leaves 86. Empty for a read-only editor or a
// picture without handles. Offset 0 is used whichever side of the picture the caret is on.
std::optional<QRect> PageEditorView::ResizablePictureRect() const {
  const richdoc::Item* picture = editor_.SelectedPicture();
  if (editor_.readOnly() || !picture || !HasResizeHandles(*picture)) return std::nullopt;
  const Position& caret = editor_.selection().caret;
  const QRect box = ItemRect(Position{caret.path, caret.item, 0});
  if (!box.isValid()) return std::nullopt;
  const int border = std::max(0, picture->borderWidth);
  return box.adjusted(picture->marginLeft + border, picture->marginTop + border, -picture->marginRight - border,
                      -picture->marginBottom - border);
}

// Returning false keeps the focus here, and Qt then delivers the Tab to keyPressEvent.
bool PageEditorView::focusNextPrevChild(bool next) {
  // Tab moves between cells while the caret stands in one.
  if (editor_.EditedCell()) return false;
  return QAbstractScrollArea::focusNextPrevChild(next);
}

void PageEditorView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Relayout();
}

void PageEditorView::scrollContentsBy(int, int) { viewport()->update(); }

Hit PageEditorView::HitTest(QPoint point) const {
  const QPoint at = point - Origin();
  return editor::HitTest(editor_.document(), CurrentLayout(), measurer_, at.x(), at.y());
}

// Finds a rule that is exactly what is selected: both ends in the same item, at offsets 0 and 1 in
// either order. A wider selection or a cell range gives null.
const richdoc::Item* PageEditorView::SelectedRule() const {
  const Selection& sel = editor_.selection();
  if (sel.empty() || sel.cells || sel.anchor.path != sel.caret.path || sel.anchor.item != sel.caret.item ||
      std::min(sel.anchor.offset, sel.caret.offset) != 0 || std::max(sel.anchor.offset, sel.caret.offset) != 1)
    return nullptr;
  const richdoc::Document* doc = DocumentAtPath(sel.caret.path);
  if (!doc || sel.caret.item >= doc->count()) return nullptr;
  const richdoc::Item& item = doc->item(sel.caret.item);
  return item.kind == richdoc::ItemKind::Break ? &item : nullptr;
}

// An empty path means the page itself. Null is returned when a step names an item that is no table
// or a cell beyond the table's size.
const richdoc::Document* PageEditorView::DocumentAtPath(const DocPath& path) const {
  const richdoc::Document* doc = &editor_.document();
  for (const CellStep& step : path) {
    if (step.item < 0 || step.item >= doc->count() || !doc->item(step.item).table) return nullptr;
    const richdoc::Table& table = *doc->item(step.item).table;
    if (step.row >= table.rowCount() || step.col >= table.colCount()) return nullptr;
    doc = table.cell(step.row, step.col).document.get();
    if (!doc) return nullptr;
  }
  return doc;
}

// Finds the layout and the document for the same path, plus the box of the place within them.
// LayoutAtPath fills x and y with the offset of a nested layout, which callers add to the box. The
// result points into the document and layout, so use it before the next change.
std::optional<PageEditorView::Located> PageEditorView::Locate(const Position& at) const {
  Located found;
  const DocLayout* layout = LayoutAtPath(CurrentLayout(), at.path, found.x, found.y);
  found.doc = DocumentAtPath(at.path);
  if (!layout || !found.doc) return std::nullopt;
  found.box = BoxOfPlace(*found.doc, *layout, at.item, at.offset, &found.line);
  if (!found.box) return std::nullopt;
  return found;
}

QRect PageEditorView::ItemRect(const Position& at) const {
  const std::optional<Located> found = Locate(at);
  if (!found) return {};
  const editor::Box& box = found->box->rect;
  return QRect(Origin() + QPoint(found->x + box.x, found->y + box.y), QSize(box.w, box.h));
}

QRect PageEditorView::CaretRect(const Position& at) const {
  const std::optional<Located> found = Locate(at);
  if (!found) {
    // An empty page or cell still shows where typing goes: its first line.
    int x = 0, y = 0;
    const DocLayout* layout = LayoutAtPath(CurrentLayout(), at.path, x, y);
    const richdoc::Document* doc = DocumentAtPath(at.path);
    if (!layout || !doc || doc->count() > 0) return {};
    const richdoc::TextStyle& style = doc->styles()->Text(editor_.CurrentTextStyle());
    const int height = static_cast<int>(std::ceil(measurer_.Ascent(style) + measurer_.Descent(style)));
    return QRect(Origin() + QPoint(x, y), QSize(1, std::max(1, height)));
  }
  const editor::Box caret =
      CaretBox(*found->doc, *found->box, found->line->y, found->line->height, at.offset, measurer_);
  return QRect(Origin() + QPoint(found->x + caret.x, found->y + caret.y), QSize(caret.w, caret.h));
}

// One rectangle for each selected stretch of a line. From item 2 offset 3 to item 4 offset 1, it
// covers item 2 from offset 3, all of item 3, and item 4 up to offset 1. Ends lying in different
// cells give none unless a cell range is set.
std::vector<QRect> PageEditorView::SelectionRects() const {
  std::vector<QRect> rects;
  const Selection& selection = editor_.selection();
  if (selection.cells) return CellSelectionRects(*selection.cells);
  if (selection.empty() || selection.anchor.path != selection.caret.path) return rects;
  Position from = selection.anchor, to = selection.caret;
  // The anchor may come after the caret when selecting backwards, so the ends are put in document
  // order.
  if (std::tie(to.item, to.offset) < std::tie(from.item, from.offset)) std::swap(from, to);
  int x = 0, y = 0;
  const DocLayout* layout = LayoutAtPath(CurrentLayout(), from.path, x, y);
  const richdoc::Document* doc = DocumentAtPath(from.path);
  if (!layout || !doc) return rects;
  for (const ParaBox& para : layout->paras) {
    if (para.lastItem < from.item || para.firstItem > to.item) continue;
    for (const LineBox& line : para.lines)
      for (const ItemBox& box : line.items) {
        if (box.item < from.item || box.item > to.item) continue;
        const editor::Box start =
            CaretBox(*doc, box, line.y, line.height, box.item == from.item ? from.offset : 0, measurer_);
        int right = box.rect.right();
        if (box.item == to.item) {
          right = CaretBox(*doc, box, line.y, line.height, to.offset, measurer_).x;
          const richdoc::Item& item = doc->item(box.item);
          // A long text has a box on each line it spans. Boxes that start beyond the selection's
          // end are skipped. Offsets count code points but box.from counts bytes, so the end is
          // converted first: after one two-byte letter, offset 1 is byte 2.
          if (item.kind == richdoc::ItemKind::Text && ByteOffset(item.text, to.offset) < static_cast<size_t>(box.from))
            continue;
        }
        // In a continued box the start of the item lies on an earlier line, so the left edge is
        // held at the box's own. Stretches without width are dropped.
        const int left = std::max(box.rect.x, start.x);
        if (right > left) rects.emplace_back(Origin() + QPoint(x + left, y + line.y), QSize(right - left, line.height));
      }
  }
  return rects;
}

// The range includes its last row and column. Cells that are not shown, such as those of
// unselected tab pages, get no rectangle. Each cell's box is relative to its table, the table to
// its layout and that layout to the page, so all the offsets are added up.
std::vector<QRect> PageEditorView::CellSelectionRects(const CellRange& cells) const {
  std::vector<QRect> rects;
  int x = 0, y = 0;
  const DocLayout* layout = LayoutAtPath(CurrentLayout(), cells.table.path, x, y);
  const TableLayout* table = layout ? layout->TableOf(cells.table.item) : nullptr;
  if (!table) return rects;
  for (const CellBox& cell : table->cells) {
    if (!cell.shown || cell.row < cells.top || cell.row > cells.bottom || cell.col < cells.left ||
        cell.col > cells.right)
      continue;
    const editor::Box& box = cell.rect;
    rects.emplace_back(Origin() + QPoint(x + table->rect.x + box.x, y + table->rect.y + box.y), QSize(box.w, box.h));
  }
  return rects;
}

// Scrolls no further than needed. With a viewport 600 high at value 0, a bottom of 700 sets 101,
// which puts that row on the last visible line, 599. A rectangle already in view leaves the scroll
// bars alone.
void PageEditorView::EnsureVisible(const QRect& rect) {
  QScrollBar* vertical = verticalScrollBar();
  if (rect.top() < vertical->value())
    vertical->setValue(rect.top());
  else if (rect.bottom() > vertical->value() + viewport()->height())
    vertical->setValue(rect.bottom() - viewport()->height() + 1);
  QScrollBar* horizontal = horizontalScrollBar();
  if (rect.left() < horizontal->value())
    horizontal->setValue(rect.left());
  else if (rect.right() > horizontal->value() + viewport()->width())
    horizontal->setValue(rect.right() - viewport()->width() + 1);
}

}  // namespace vlm::editor
