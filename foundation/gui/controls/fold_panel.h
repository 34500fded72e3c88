// A panel that folds down to a narrow strip, and unfolds again, when the user
// clicks the small button picture in one of its corners. Folded, it shows the
// strip with the button and its caption; unfolded, its content, which lives
// in Client().
#pragma once
#include <QFont>
#include <QPixmap>
#include <functional>

#include "foundation/gui/controls/tiled_panel.h"

namespace vlm {

enum class TFoldStatus { fsExpanded, fsCollapsed };
enum class TFoldPosition { fpLeftTop, fpRightTop, fpLeftBottom, fpRightBottom };
// foHorizontal folds the width (the button strip runs along the top or bottom
// edge); foVertical folds the height (the button column runs along the left
// or right edge).
enum class TFoldOrientation { foHorizontal, foVertical };

class TFoldPanel;

// The content area: it fills the panel less the room kept for the button.
class TFoldPanelClient : public TPaneles {
  Q_OBJECT

 public:
  explicit TFoldPanelClient(TFoldPanel* panel);
  int Offset() const { return offset_; }

 private:
  friend class TFoldPanel;
  TFoldPanel* panel_;
  int offset_ = 0;
  bool free_ = false;  // no room kept for the button (folding off)
};

class TFoldPanel : public TPanel {
  Q_OBJECT

 public:
  // Asked before a click on the button folds or unfolds; clearing doFold
  // keeps the status.
  using TFoldClickEvent = std::function<void(TFoldPanel* sender, TFoldStatus status, bool& doFold)>;
  using TNotifyEvent = std::function<void(TFoldPanel* sender)>;

  explicit TFoldPanel(QWidget* parent = nullptr);
  ~TFoldPanel() override;

  TFoldPanelClient* Client() const { return client_; }

  TFoldStatus FoldStatus() const { return status_; }
  void SetFoldStatus(TFoldStatus status);
  void SetFolding(bool folding);
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  QFont CaptionFont() const { return captionFont_; }
  void SetGlyphCollaps(const QPixmap& glyph);
  void SetFoldPosition(TFoldPosition position);
  TFoldOrientation Orientation() const { return orientation_; }
  void SetOrientation(TFoldOrientation orientation);

  void SetBitmap(const QPixmap& bitmap) { client_->SetBitmap(bitmap); }
  void SetBitmapHolder(TBitmapHolder* holder) { client_->SetBitmapHolder(holder); }

  // The size of the folded strip along the folding axis (without borders).
  int CollapsedHeight() const;
  int CollapsedWidth() const;

  // Where the button is, and the picture it shows now.
  QRect ButtonRect() const;
  const QPixmap& ShownGlyph() const { return *shown_; }

  TFoldClickEvent OnFoldClick;
  TNotifyEvent BeforeExpand, AfterExpand, BeforeCollaps, AfterCollaps;
  // A click on the panel that is not a fold click.
  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void BordersChanged() override;

 private:
  friend class FoldHoverTimer;
  bool Vertical() const { return orientation_ == TFoldOrientation::foVertical; }
  bool AtRight() const;
  bool AtBottom() const;
  int BevelExtent() const;
  void LoadBuiltInGlyphs();
  void ShowGlyph(bool hover);
  void LayoutClient();
  void Collapse();
  void Expand();
  void SetAxisSize(int size);
  void LockSize(bool locked);
  void EndHover();
  void PaintCaption(QPainter& painter);

  TFoldPanelClient* client_;
  TFoldStatus status_ = TFoldStatus::fsExpanded;
  bool folding_ = true;
  QString caption_;
  QFont captionFont_;
  QPixmap glyphExpand_, glyphCollaps_, hoverExpand_, hoverCollaps_;
  bool userExpand_ = false, userCollaps_ = false;
  const QPixmap* shown_ = &glyphCollaps_;
  bool hovering_ = false;
  bool seperated_ = true;
  TFoldPosition position_ = TFoldPosition::fpLeftTop;
  TFoldOrientation orientation_ = TFoldOrientation::foVertical;
  int unfoldedSize_ = 0;
  bool sizeLocked_ = false;
  bool pressed_ = false;
  bool changingSize_ = false;
};

}  // namespace vlm
