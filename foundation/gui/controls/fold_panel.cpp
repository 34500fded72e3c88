/*
 * Folds a panel by hiding its client and fixing its size along one axis, and unfolds it by lifting
 * the limit and restoring the remembered size. Clicks and SetFoldStatus both end in Collapse or
 * Expand, which call the Before and After handlers around the change. Vertical() selects the axis
 * throughout, so a lock must be released under the orientation it was set in. shown_ points at one
 * of the panel's four pictures, and the button's rectangle and the client's offset are computed
 * from that picture's size.
 */
#include "foundation/gui/controls/fold_panel.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "foundation/gui/controls/fold_glyphs.h"

namespace vlm {

// One 300 ms timer for all fold panels: while a panel shows its hover
// picture, each tick checks that the mouse is still over that panel. It is
// made on the first hover and goes with the last panel.
class FoldHoverTimer {
 public:
  static void PanelCreated() { ++State().panels; }
  static void PanelDestroyed(TFoldPanel* panel) {
    // The pointer must leave the list here, or a later tick would use a destroyed panel.
    State().hovering.removeAll(panel);
    if (--State().panels == 0) {
      delete State().timer;
      State().timer = nullptr;
    }
  }
  static void Watch(TFoldPanel* panel) {
    if (!State().timer) {
      State().timer = new QTimer;
      State().timer->setInterval(300);
      QObject::connect(State().timer, &QTimer::timeout, [] { Tick(); });
    }
    // A panel is listed once however often it is hovered; leaving the button by a mouse move does
    // not remove it, the next tick off the panel does.
    if (!State().hovering.contains(panel)) State().hovering.append(panel);
    State().timer->start();
  }
  static void Tick() {
    // Iterates over a copy because the loop removes entries from the shared list.
    const QList<TFoldPanel*> watched = State().hovering;
    for (TFoldPanel* panel : watched) {
      // widgetAt gives the innermost widget, so a mouse over the client also ends the hover.
      if (QApplication::widgetAt(QCursor::pos()) == panel) continue;
      State().hovering.removeAll(panel);
      panel->EndHover();
    }
    if (State().hovering.isEmpty() && State().timer) State().timer->stop();
  }

 private:
  struct Shared {
    int panels = 0;
    QTimer* timer = nullptr;
    QList<TFoldPanel*> hovering;
  };
  static Shared& State() {
    static Shared shared;
    return shared;
  }
};

TFoldPanelClient::TFoldPanelClient(TFoldPanel* panel) : TPaneles(panel), panel_(panel) {
  SetBevelOuter(TBevelCut::bvNone);
  SetBevelInner(TBevelCut::bvNone);
}

// client_ is the first member to be initialised, so the client's constructor may keep the panel
// pointer but must not read the panel's other fields.
TFoldPanel::TFoldPanel(QWidget* parent) : TPanel(parent), client_(new TFoldPanelClient(this)) {
  FoldHoverTimer::PanelCreated();
  captionFont_ = font();
  captionFont_.setPointSize(7);
  // Without tracking, move events would come only with a button held, and there would be no hover.
  setMouseTracking(true);
  // The pictures must be loaded before LayoutClient, which reads the size of the shown one.
  LoadBuiltInGlyphs();
  unfoldedSize_ = Vertical() ? height() : width();
  LayoutClient();
}

TFoldPanel::~TFoldPanel() { FoldHoverTimer::PanelDestroyed(this); }

bool TFoldPanel::AtRight() const {
  return position_ == TFoldPosition::fpRightTop || position_ == TFoldPosition::fpRightBottom;
}
bool TFoldPanel::AtBottom() const {
  return position_ == TFoldPosition::fpLeftBottom || position_ == TFoldPosition::fpRightBottom;
}

// The width taken by the panel's own bevels on one side.
int TFoldPanel::BevelExtent() const {
  return (BevelInner() != TBevelCut::bvNone ? BevelWidth() : 0) +
         (BevelOuter() != TBevelCut::bvNone ? BevelWidth() : 0);
}

// A picture set by the caller survives a reload, while the hover pictures are replaced each time.
// ShowGlyph at the end picks the right one again for the present status.
void TFoldPanel::LoadBuiltInGlyphs() {
  const bool vertical = Vertical();
  if (!userExpand_) glyphExpand_ = FoldGlyph(vertical ? "EXPAND_V" : "EXPAND_H");
  if (!userCollaps_) glyphCollaps_ = FoldGlyph(vertical ? "COLLAPS_V" : "COLLAPS_H");
  hoverExpand_ = FoldGlyph(vertical ? "COLLAPS_H" : "COLLAPS_V");
  hoverCollaps_ = FoldGlyph(vertical ? "EXPAND_H" : "EXPAND_V");
  ShowGlyph(hovering_);
}

void TFoldPanel::ShowGlyph(bool hover) {
  hovering_ = hover;
  if (status_ == TFoldStatus::fsCollapsed)
    shown_ = hover ? &hoverExpand_ : &glyphExpand_;
  else
    shown_ = hover ? &hoverCollaps_ : &glyphCollaps_;
  update();
}

void TFoldPanel::EndHover() { ShowGlyph(false); }

// The button sits in the corner given by the position, moved in by the inner bevel. In a panel 200
// wide, a 22-pixel picture at the right starts at x = 178, or at 176 with an inner bevel of width
// 2.
QRect TFoldPanel::ButtonRect() const {
  const QSize size = shown_->size();
  QPoint at(AtRight() ? width() - size.width() : 0, AtBottom() ? height() - size.height() : 0);
  if (BevelInner() != TBevelCut::bvNone) {
    const int inset = BevelWidth();
    at += QPoint(AtRight() ? -inset : inset, AtBottom() ? -inset : inset);
  }
  return QRect(at, size);
}

void TFoldPanel::LayoutClient() {
  const int glyphExtent = Vertical() ? shown_->width() : shown_->height();
  // A vertical panel with a 22-pixel picture and no bevels keeps 22 + 0 + 2 = 24 pixels free
  // beside the client.
  client_->offset_ = glyphExtent + BevelExtent() + (folding_ && seperated_ ? 2 : 0);
  QRect area = InnerRect();
  // With folding off the client takes the whole inner area, though offset_ is still updated.
  if (!client_->free_) {
    const int offset = client_->offset_;
    if (Vertical())
      AtRight() ? area.setRight(area.right() - offset) : area.setLeft(area.left() + offset);
    else
      AtBottom() ? area.setBottom(area.bottom() - offset) : area.setTop(area.top() + offset);
  }
  client_->setGeometry(area);
}

int TFoldPanel::CollapsedHeight() const {
  // Across the folding axis nothing shrinks, so the current height is returned, but at least 12.
  if (!Vertical()) return std::max(12, height());
  return glyphExpand_.isNull() ? 12 : std::max(12, glyphExpand_.height());
}

int TFoldPanel::CollapsedWidth() const {
  if (Vertical()) return std::max(12, width());
  return glyphExpand_.isNull() ? 12 : std::max(12, glyphExpand_.width());
}

// Sizes the panel along its folding axis, keeping its right or bottom edge
// when the button sits there.
void TFoldPanel::SetAxisSize(int size) {
  QRect g = geometry();
  if (Vertical()) {
    // bottom() is top + height - 1, hence the + 1. With top 100 and height 200, shrinking to 16
    // moves the top to 299 + 1 - 16 = 284 and the bottom stays at 299.
    if (AtBottom()) g.setTop(g.bottom() + 1 - size);
    g.setHeight(size);
  } else {
    if (AtRight()) g.setLeft(g.right() + 1 - size);
    g.setWidth(size);
  }
  setGeometry(g);
}

// While folded, the size along the folding axis is fixed, so resizing the
// panel along it has no effect.
void TFoldPanel::LockSize(bool locked) {
  sizeLocked_ = locked;
  // Locking fixes whatever size the panel has at this moment, so the folded size must be set
  // first.
  const int size = locked ? (Vertical() ? height() : width()) : 0;
  if (Vertical()) {
    setMinimumHeight(locked ? size : 0);
    setMaximumHeight(locked ? size : QWIDGETSIZE_MAX);
  } else {
    setMinimumWidth(locked ? size : 0);
    setMaximumWidth(locked ? size : QWIDGETSIZE_MAX);
  }
}

void TFoldPanel::Collapse() {
  // With folding off, or when already folded, nothing happens and no handler is called.
  if (!folding_ || status_ == TFoldStatus::fsCollapsed) return;
  if (BeforeCollaps) BeforeCollaps(this);
  client_->hide();
  status_ = TFoldStatus::fsCollapsed;
  ShowGlyph(false);
  int size = Vertical() ? CollapsedHeight() : CollapsedWidth();
  if (BorderStyle() == TBorderStyle::bsSingle) size += 2;
  // Borders come on top of the strip: a 12-pixel picture with one bevel of width 1 gives 12 + 2 =
  // 14, or 16 with a single-line border.
  size += 2 * BevelExtent();
  sizeLocked_ = true;  // the shrinking below is no new unfolded size
  SetAxisSize(size);
  LockSize(true);
  update();
  if (AfterCollaps) AfterCollaps(this);
}

void TFoldPanel::Expand() {
  if (status_ == TFoldStatus::fsExpanded) return;
  if (BeforeExpand) BeforeExpand(this);
  // The fixed minimum and maximum must go first, or they would hold the panel at its folded size.
  LockSize(false);
  status_ = TFoldStatus::fsExpanded;
  ShowGlyph(false);
  SetAxisSize(unfoldedSize_);
  // The client is placed before it is shown, so it does not appear in its old position.
  LayoutClient();
  client_->show();
  update();
  if (AfterExpand) AfterExpand(this);
}

void TFoldPanel::SetFoldStatus(TFoldStatus status) { status == TFoldStatus::fsCollapsed ? Collapse() : Expand(); }

void TFoldPanel::SetFolding(bool folding) {
  folding_ = folding;
  client_->free_ = !folding;
  // A folded panel is opened, since without its button the user could not unfold it.
  if (!folding) Expand();
  LayoutClient();
  update();
}

void TFoldPanel::SetCaption(const QString& caption) {
  // This caption is separate from the one TPanel draws in its centre; it appears only on the
  // folded strip.
  caption_ = caption;
  update();
}

void TFoldPanel::SetGlyphCollaps(const QPixmap& glyph) {
  // A null picture brings back the built-in one. The new picture may have another size, so the
  // client is laid out again.
  userCollaps_ = !glyph.isNull();
  if (userCollaps_) glyphCollaps_ = glyph;
  LoadBuiltInGlyphs();
  LayoutClient();
}

void TFoldPanel::SetFoldPosition(TFoldPosition position) {
  position_ = position;
  LayoutClient();
  update();
}

void TFoldPanel::SetOrientation(TFoldOrientation orientation) {
  if (orientation == orientation_) return;
  const bool wasFolded = status_ == TFoldStatus::fsCollapsed;
  // Taken before unfolding: a 200 x 100 panel turned from vertical to horizontal remembers 200 as
  // its unfolded size.
  const int newAxisSize = orientation == TFoldOrientation::foVertical ? height() : width();
  // Unfolding comes before the change of orientation_, because LockSize frees only the current
  // axis. A panel that was folded therefore runs both the expand and the collapse handlers.
  Expand();
  orientation_ = orientation;
  unfoldedSize_ = newAxisSize;
  LoadBuiltInGlyphs();
  if (wasFolded) Collapse();
  LayoutClient();
}

void TFoldPanel::BordersChanged() {
  LayoutClient();
  update();
}

void TFoldPanel::resizeEvent(QResizeEvent* event) {
  TPanel::resizeEvent(event);
  // While unfolded, each resize becomes the size to return to; the lock keeps the strip's size out
  // of it.
  if (!sizeLocked_) unfoldedSize_ = Vertical() ? height() : width();
  LayoutClient();
}

void TFoldPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && folding_ && ButtonRect().contains(event->position().toPoint())) {
    pressed_ = true;
    update();
  }
  TPanel::mousePressEvent(event);
}

void TFoldPanel::mouseMoveEvent(QMouseEvent* event) {
  const bool overButton = folding_ && ButtonRect().contains(event->position().toPoint());
  if (overButton && !hovering_) {
    ShowGlyph(true);
    // Move events stop when the mouse leaves the panel, so the timer has to notice that case.
    FoldHoverTimer::Watch(this);
  } else if (!overButton && hovering_) {
    EndHover();
  }
  TPanel::mouseMoveEvent(event);
}

void TFoldPanel::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const bool wasPressed = pressed_;
  pressed_ = false;
  update();
  // A fold needs both press and release on the button. A press there released elsewhere on the
  // panel counts as a plain click.
  if (wasPressed && folding_ && ButtonRect().contains(at)) {
    bool doFold = true;
    // The handler gets the status before the change and may clear doFold to keep it.
    if (OnFoldClick) OnFoldClick(this, status_, doFold);
    if (doFold) SetFoldStatus(status_ == TFoldStatus::fsCollapsed ? TFoldStatus::fsExpanded : TFoldStatus::fsCollapsed);
  } else if (rect().contains(at) && OnClick) {
    OnClick(this);
  }
  TPanel::mouseReleaseEvent(event);
}

void TFoldPanel::paintEvent(QPaintEvent* event) {
  TPanel::paintEvent(event);
  if (!folding_) return;
  QPainter painter(this);
  const bool folded = status_ == TFoldStatus::fsCollapsed;
  // A folded panel without bevels of its own gets a thin sunken frame to make the strip visible.
  // DrawBevel shrinks the rectangle it is given, hence the copy.
  if (folded && BevelInner() == TBevelCut::bvNone && BevelOuter() == TBevelCut::bvNone) {
    QRect frame = rect();
    DrawBevel(painter, frame, TBevelCut::bvLowered, 1);
  }
  // The picture moves one pixel down and right while pressed.
  painter.drawPixmap(ButtonRect().topLeft() + (pressed_ ? QPoint(1, 1) : QPoint()), *shown_);
  if (folded && !caption_.isEmpty()) PaintCaption(painter);
}

void TFoldPanel::PaintCaption(QPainter& painter) {
  painter.setFont(captionFont_);
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(captionFont_);
  const int textWidth = metrics.horizontalAdvance(caption_);
  const int textHeight = metrics.height();
  const QRect button = ButtonRect();
  if (Vertical()) {
    // The text starts 4 pixels after a left button, at x = 26 for one covering 0 to 21, or ends 10
    // pixels before a right one.
    const int x = AtRight() ? button.left() - 10 - textWidth : button.right() + 1 + 4;
    painter.drawText(QRect(x, button.top(), textWidth, button.height()), Qt::AlignLeft | Qt::AlignVCenter, caption_);
    return;
  }
  // Along the strip: downward below a top button, upward above a bottom one.
  painter.translate(button.center().x() + 1, AtBottom() ? button.top() - 10 : button.bottom() + 1 + 10);
  painter.rotate(AtBottom() ? -90 : 90);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // After the turn, x runs along the strip and y across it, so starting at minus half the text
  // height centres the line on the button.
  painter.drawText(QRect(0, -textHeight / 2, textWidth, textHeight), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

}  // namespace vlm
