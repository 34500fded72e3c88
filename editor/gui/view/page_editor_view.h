// The page editor's view: lays out the editing core's document in the
// viewport's width, paints it over the page background, scrolls, and maps
// viewport points to places for the commands that select and type.
#pragma once
#include <QAbstractScrollArea>
#include <QImage>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "content/core/backgrounds/editor_background.h"
#include "editor/core/api/editor.h"
#include "editor/core/api/editor_view_port.h"
#include "editor/core/layout/doc_layout.h"
#include "editor/core/layout/hit_test.h"
#include "editor/gui/input/drop_input.h"
#include "editor/gui/input/edge_scroll.h"
#include "editor/gui/input/editor_actions.h"
#include "editor/gui/input/ime_input.h"
#include "editor/gui/input/key_input.h"
#include "editor/gui/input/mouse_input.h"
#include "editor/gui/measure/qt_text_measurer.h"
#include "editor/gui/paint/document_painter.h"
#include "editor/gui/paint/picture_cache.h"

namespace vlm::editor {

class PageEditorView : public QAbstractScrollArea, public EditorViewPort {
  Q_OBJECT
 public:
  explicit PageEditorView(IEditor& editor, QWidget* parent = nullptr);

  // What the page shows besides its document.
  void SetBackground(const EditorBackground& background);
  TColor BackgroundColour() const { return background_.colour; }
  void SetSpecialPagesPicture(const QImage& picture);
  void SetSystemCharacters(bool shown);
  bool SystemCharacters() const { return paintOptions_.systemCharacters; }
  // The pictures image-list bullets and picture list markers show, by index.
  void SetBulletList(std::vector<QImage> bullets);
  // How "BUTTONIMAGE" pictures show: the template's button look and its
  // picture cut into left cap, middle and right cap.
  void SetTemplateButtons(const TemplateButtonLook& look, const ButtonPictures& pictures);
  // Reads cells' background pictures (files of the site's extimages folder).
  void SetCellBackgroundSource(PictureCache::Loader load);

  // EditorViewPort.
  int clientWidth() const override;
  void Repaint() override;
  void Focus() override;

  // Lays the whole document out again (styles or display options changed).
  void Relayout();
  // Lays out again only what the editing core changed since the last layout
  // (everything when the width changed or the core forgot); Repaint and
  // painting call it, so the layout never lags behind the document.
  void UpdateLayout();
  const DocLayout& layout() const { return CurrentLayout(); }

  // Viewport coordinates.
  Hit HitTest(QPoint point) const;
  QRect ItemRect(const Position& at) const;
  QRect CaretRect(const Position& at) const;
  std::vector<QRect> SelectionRects() const;
  // Scrolls so that Rect (document coordinates, margins included) is seen.
  void EnsureVisible(const QRect& rect);

  // Input.
  EditorActions& actions() { return *actions_; }
  // Sees each key first; true swallows it (the host's key rules).
  void SetKeyDownHook(std::function<bool(QKeyEvent&)> hook) { keyDown_ = std::move(hook); }
  // After the caret moved or the document changed through this view: lays
  // out again, shows the caret and brings it into sight.
  void CaretMoved();
  KeyInput& keys() { return keys_; }
  DropInput& drops() { return drops_; }
  const ImeInput& ime() const { return ime_; }
  // The selected picture's box when it may be resized by its handles.
  std::optional<QRect> ResizablePictureRect() const;
  // Scrolls while Point (viewport) is near the top or bottom edge; none stops.
  void TrackEdge(std::optional<QPoint> point);
  // Hides the drop caret after a drag the view did not take.
  void EndDrag() { drops_.EndDrag(); }
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  // A double click; the item code at the caret afterwards (text style, picture ...).
  void doubleClicked(int itemCode);
  // Every button press, with the place under the mouse (before the view
  // acts on it): hosts start editing the record or enable their tool bars.
  void mousePressed(Qt::MouseButton button, const vlm::editor::Position& at);
  // The right button without Ctrl, at a viewport point.
  void contextMenuRequested(QPoint at);
  void mouseReleased();
  // Each move over the page: the place under the mouse and its HitZone.
  void mouseMovedOverItem(const vlm::editor::Position& at, int zone);
  // An entry of the fields palette dropped at a place (the caret is there).
  void paletteDropped(const vlm::editor::Position& at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  // The document's top-left corner in the viewport.
  QPoint Origin() const;
  void UpdateScrollBars();
  // Shows the caret's tab or row page; the tables it switched are changes too.
  void FollowCaretIntoContainers(std::vector<DocChange>& changes);
  // Brings the layout up to the document without repainting.
  void Refresh();
  const DocLayout& CurrentLayout() const;
  void PaintCaret(QPainter& painter);
  void PaintInputMarks(QPainter& painter);
  std::vector<QRect> CellSelectionRects(const CellRange& cells) const;
  const richdoc::Document* DocumentAtPath(const DocPath& path) const;
  // The horizontal line selected alone, if one is.
  const richdoc::Item* SelectedRule() const;
  // The box showing a place, its line, its document and where that lies.
  struct Located {
    const richdoc::Document* doc = nullptr;
    const LineBox* line = nullptr;
    const ItemBox* box = nullptr;
    int x = 0, y = 0;
  };
  std::optional<Located> Locate(const Position& at) const;

  IEditor& editor_;
  QtTextMeasurer measurer_;
  PictureCache pictures_;
  PaintOptions paintOptions_;
  LayoutOptions layoutOptions_;
  EditorBackground background_;
  QColor selectionColour_{51, 153, 255, 96};
  QColor inactiveSelectionColour_{160, 160, 160, 96};
  DocLayout layout_;
  long laidOutSerial_ = -1;  // the core's change serial the layout shows
  int laidOutWidth_ = -1;
  KeyInput keys_{*this, editor_};
  MouseInput mouse_{*this, editor_};
  DropInput drops_{*this, editor_};
  ImeInput ime_{*this, editor_};
  EdgeScroller edgeScroll_{*this};
  EditorActions* actions_ = nullptr;
  std::function<bool(QKeyEvent&)> keyDown_;
  QTimer caretBlink_;
  bool caretOn_ = true;
};

}  // namespace vlm::editor
