// A glyph button whose face is drawn in a colour of its own. The glyph is a
// strip of NumGlyphs images side by side (up, disabled, pressed, down); a
// missing disabled image is made from the up image. Glyph and caption are
// placed by Layout, Margin and Spacing.
#pragma once
#include <QColor>
#include <QPixmap>
#include <QPushButton>

class QShortcut;

namespace vlm {

enum class TBitBtnWithColorKind {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TButtonStyle { bsAutoDetect, bsWin31, bsNew };

class TBitBtnWithColor : public QPushButton {
  Q_OBJECT

 public:
  explicit TBitBtnWithColor(QWidget* parent = nullptr);

  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  void SetGlyph(const QPixmap& glyph);
  int NumGlyphs() const { return numGlyphs_; }
  void SetNumGlyphs(int count);  // 1 .. 4; more counts as 4
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  int Margin() const { return margin_; }
  void SetMargin(int margin);  // -1 centres; below -1 is refused
  int Spacing() const { return spacing_; }
  TButtonStyle Style() const { return style_; }
  void SetStyle(TButtonStyle style);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool cancel);  // Escape then presses it
  int ModalResult() const { return modalResult_; }

  // A kind other than bkCustom makes a standard button: its caption, glyph,
  // modal result and default or cancel role.
  TBitBtnWithColorKind Kind() const { return kind_; }
  void SetKind(TBitBtnWithColorKind kind);

  // Where the glyph and the caption go inside `client` (for the drawing and
  // its tests).
  struct Placement {
    QRect glyph;
    QRect text;
  };
  Placement Place(const QRect& client) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QPixmap StateImage() const;
  void Clicked();

  QColor color_;
  QPixmap glyph_;
  int numGlyphs_ = 1;
  TButtonLayout layout_ = TButtonLayout::blGlyphLeft;
  int margin_ = -1;
  int spacing_ = 4;
  TButtonStyle style_ = TButtonStyle::bsAutoDetect;
  bool cancel_ = false;
  QShortcut* escape_ = nullptr;
  int modalResult_ = 0;
  TBitBtnWithColorKind kind_ = TBitBtnWithColorKind::bkCustom;
};

}  // namespace vlm
