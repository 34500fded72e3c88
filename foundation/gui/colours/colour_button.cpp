/*
 * Draws a push button by hand, with its own face colour, a glyph cut from a strip and a caption,
 * and can close its window when clicked. SetKind fills in caption, glyph, modal result and
 * keyboard roles from a fixed table; the click handler later acts on the stored kind and result.
 * For painting, Place computes the two rectangles and StateImage picks or makes the picture for
 * the current state. Both divide the strip's width by the image count, so that count must match
 * the glyph.
 */
#include "foundation/gui/colours/colour_button.h"

#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <algorithm>

#include "foundation/core/ports/prompter.h"

namespace vlm {
namespace {

// Positions in the glyph strip: with images 16 pixels wide, kDown starts at x = 32.
enum GlyphState { kUp = 0, kDisabled = 1, kDown = 2 };

// A glyph drawn on a face: its bottom-left colour is see-through unless the
// picture has its own transparency.
QPixmap WithTransparentCorner(const QPixmap& glyph) {
  // A picture with an alpha channel already says what is see-through, and a null one has no corner
  // pixel to read.
  if (glyph.isNull() || glyph.hasAlphaChannel()) return glyph;
  QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
  // One corner pixel serves the whole strip, so every image in it should share the first one's
  // background colour.
  const QRgb corner = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == corner) image.setPixel(x, y, qRgba(0, 0, 0, 0));
  return QPixmap::fromImage(image);
}

// The disabled look made from the up image: its dark pixels embossed, white
// one pixel down and right under grey.
QPixmap EmbossedImage(const QPixmap& up) {
  const QImage source = up.toImage().convertToFormat(QImage::Format_ARGB32);
  QImage result(source.size(), QImage::Format_ARGB32);
  result.fill(Qt::transparent);
  // A pixel counts as ink when it is more than half opaque and darker than light grey; the rest
  // stays transparent.
  const auto ink = [&](int x, int y) {
    const QRgb p = source.pixel(x, y);
    return qAlpha(p) > 127 && qGray(p) < 192;
  };
  // White is laid first and grey second, so grey wins where they overlap. An ink pixel at (3, 5)
  // gives white at (4, 6) and grey at (3, 5); white that would fall past the right or bottom edge
  // is dropped.
  for (int pass = 0; pass < 2; ++pass) {
    const int shift = pass == 0 ? 1 : 0;
    const QRgb colour = pass == 0 ? qRgb(255, 255, 255) : qRgb(128, 128, 128);
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < source.width(); ++x)
        if (ink(x, y) && x + shift < result.width() && y + shift < result.height())
          result.setPixel(x + shift, y + shift, colour);
  }
  return QPixmap::fromImage(result);
}

struct KindLook {
  const char* caption;
  QStyle::StandardPixmap icon;
  int modalResult;
};

KindLook LookOf(TBitBtnWithColorKind kind) {
  switch (kind) {
    case TBitBtnWithColorKind::bkOK: return {"OK", QStyle::SP_DialogOkButton, mrOk};
    case TBitBtnWithColorKind::bkCancel: return {"Cancel", QStyle::SP_DialogCancelButton, mrCancel};
    case TBitBtnWithColorKind::bkHelp: return {"&Help", QStyle::SP_DialogHelpButton, mrNone};
    case TBitBtnWithColorKind::bkYes: return {"&Yes", QStyle::SP_DialogYesButton, mrYes};
    case TBitBtnWithColorKind::bkNo: return {"&No", QStyle::SP_DialogNoButton, mrNo};
    // No modal result is needed here, since Clicked checks for bkClose first and closes the window
    // itself.
    case TBitBtnWithColorKind::bkClose: return {"&Close", QStyle::SP_DialogCloseButton, mrNone};
    case TBitBtnWithColorKind::bkAbort: return {"Abort", QStyle::SP_DialogAbortButton, mrNone};
    case TBitBtnWithColorKind::bkRetry: return {"&Retry", QStyle::SP_DialogRetryButton, mrRetry};
    case TBitBtnWithColorKind::bkIgnore: return {"&Ignore", QStyle::SP_DialogIgnoreButton, mrNone};
    case TBitBtnWithColorKind::bkAll: return {"&All", QStyle::SP_DialogYesToAllButton, mrNone};
    case TBitBtnWithColorKind::bkCustom: break;
  }
  return {"", QStyle::SP_CustomBase, mrNone};
}

}  // namespace

// The face starts with the palette's button colour as it is now; later palette changes don't alter
// it.
TBitBtnWithColor::TBitBtnWithColor(QWidget* parent) : QPushButton(parent), color_(palette().color(QPalette::Button)) {
  // Connected before any outside handler can be, so for direct connections the dialog is already
  // done when those run.
  connect(this, &QPushButton::clicked, this, &TBitBtnWithColor::Clicked);
}

void TBitBtnWithColor::SetColor(const QColor& color) {
  color_ = color;
  update();
}
void TBitBtnWithColor::SetGlyph(const QPixmap& glyph) {
  glyph_ = WithTransparentCorner(glyph);
  update();
}
void TBitBtnWithColor::SetNumGlyphs(int count) {
  // At least 1, because the strip's width is divided by this count.
  numGlyphs_ = std::clamp(count, 1, 4);
  update();
}
void TBitBtnWithColor::SetLayout(TButtonLayout layout) {
  layout_ = layout;
  update();
}
void TBitBtnWithColor::SetMargin(int margin) {
  if (margin < -1) return;
  margin_ = margin;
  update();
}
void TBitBtnWithColor::SetStyle(TButtonStyle style) {
  style_ = style;
  update();
}

void TBitBtnWithColor::SetKind(TBitBtnWithColorKind kind) {
  kind_ = kind;
  // bkCustom only records the kind; caption, glyph, modal result and roles stay as they are.
  if (kind == TBitBtnWithColorKind::bkCustom) return;
  const KindLook look = LookOf(kind);
  setText(look.caption);
  SetGlyph(style()->standardIcon(look.icon).pixmap(16, 16));
  // A standard icon is a single image, so a count left from an earlier strip would cut it into
  // slices.
  SetNumGlyphs(1);
  modalResult_ = look.modalResult;
  // Both roles are set on every change of kind, so going from bkOK to bkCancel also takes the
  // default role away.
  setDefault(kind == TBitBtnWithColorKind::bkOK || kind == TBitBtnWithColorKind::bkYes);
  SetCancel(kind == TBitBtnWithColorKind::bkCancel || kind == TBitBtnWithColorKind::bkNo);
}

void TBitBtnWithColor::SetCancel(bool cancel) {
  cancel_ = cancel;
  // The shortcut is made once, on first need, and from then on only switched on and off. It
  // presses the button through animateClick, so Escape takes the same path as a mouse click.
  if (cancel && !escape_) {
    escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { animateClick(); });
    escape_->setContext(Qt::WindowShortcut);
  }
  if (escape_) escape_->setEnabled(cancel);
}

void TBitBtnWithColor::Clicked() {
  if (kind_ == TBitBtnWithColorKind::bkClose) {
    window()->close();
  } else if (modalResult_ != mrNone) {
    // In a window that isn't a QDialog the cast gives null and the modal result has no effect.
    if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->done(modalResult_);
  }
}

void TBitBtnWithColor::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange) update();
}

QPixmap TBitBtnWithColor::StateImage() const {
  if (glyph_.isNull()) return {};
  const int width = glyph_.width() / numGlyphs_;
  const auto image = [&](int index) { return glyph_.copy(index * width, 0, width, glyph_.height()); };
  // The disabled image needs a strip of two or more; with a single image the look is made from the
  // up image.
  if (!isEnabled()) return numGlyphs_ > kDisabled ? image(kDisabled) : EmbossedImage(image(kUp));
  // A pressed image needs at least three in the strip, otherwise the up image stays.
  if (isDown() && numGlyphs_ > kDown) return image(kDown);
  return image(kUp);
}

// Works in coordinates relative to client: first centres both parts on the cross axis, then sets
// them along the layout's main axis.
TBitBtnWithColor::Placement TBitBtnWithColor::Place(const QRect& client) const {
  const QSize glyphSize = glyph_.isNull() ? QSize(0, 0) : QSize(glyph_.width() / numGlyphs_, glyph_.height());
  // Measured with TextShowMnemonic, as it is drawn, so the "&" of a caption takes no width.
  const QSize textSize = text().isEmpty() ? QSize(0, 0) : fontMetrics().size(Qt::TextShowMnemonic, text());
  const bool across = layout_ == TButtonLayout::blGlyphLeft || layout_ == TButtonLayout::blGlyphRight;
  QPoint glyphPos, textPos;
  if (across) {
    // The added 1 rounds an odd remainder up: 5 spare pixels put 3 above the glyph.
    glyphPos.setY((client.height() - glyphSize.height() + 1) / 2);
    textPos.setY((client.height() - textSize.height() + 1) / 2);
  } else {
    glyphPos.setX((client.width() - glyphSize.width() + 1) / 2);
    textPos.setX((client.width() - textSize.width() + 1) / 2);
  }
  // With only a glyph or only a caption there is nothing to separate, and a leftover gap would
  // push it off centre.
  int spacing = textSize.width() == 0 || glyphSize.width() == 0 ? 0 : spacing_;
  int margin = margin_;
  const int room = across ? client.width() : client.height();
  const int glyphExtent = across ? glyphSize.width() : glyphSize.height();
  const int textExtent = across ? textSize.width() : textSize.height();
  if (margin == -1) {
    if (spacing < 0) {
      margin = (room - glyphExtent - textExtent) / 3;
      spacing = margin;
    } else {
      // Centres glyph, gap and caption as one block. With room 100, glyph 16, spacing 4 and text
      // 40 the margin is 41 / 2 = 20, so in blGlyphLeft the glyph starts at 20 and the caption at
      // 40.
      margin = (room - glyphExtent - spacing - textExtent + 1) / 2;
    }
  } else if (spacing < 0) {
    spacing = (room - margin - glyphExtent - textExtent) / 2;
  }
  switch (layout_) {
    case TButtonLayout::blGlyphLeft:
      glyphPos.setX(margin);
      textPos.setX(margin + glyphSize.width() + spacing);
      break;
    case TButtonLayout::blGlyphRight:
      // Here the margin counts from the right edge: the same numbers put the glyph at 64 and the
      // caption at 20.
      glyphPos.setX(client.width() - margin - glyphSize.width());
      textPos.setX(glyphPos.x() - spacing - textSize.width());
      break;
    case TButtonLayout::blGlyphTop:
      glyphPos.setY(margin);
      textPos.setY(margin + glyphSize.height() + spacing);
      break;
    case TButtonLayout::blGlyphBottom:
      glyphPos.setY(client.height() - margin - glyphSize.height());
      textPos.setY(glyphPos.y() - spacing - textSize.height());
      break;
  }
  // Adding client's corner lets a shifted client carry glyph and caption along, which paintEvent
  // uses for the pressed look.
  return {QRect(client.topLeft() + glyphPos, glyphSize), QRect(client.topLeft() + textPos, textSize)};
}

void TBitBtnWithColor::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect client = rect();
  const bool pressed = isDown();
  if (hasFocus() || isDefault()) {
    painter.setPen(Qt::black);
    painter.drawRect(client.adjusted(0, 0, -1, -1));
    // The face shrinks by a pixel to leave the black frame visible.
    client.adjust(1, 1, -1, -1);
  }
  painter.setBrush(color_);
  if (pressed) {
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(client.adjusted(0, 0, -1, -1));
    // Moved only after the face is drawn, so the face stays put while glyph and caption shift down
    // and right.
    client.translate(1, 1);
  } else {
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(client.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(192, 192, 192));
    painter.drawRect(client.adjusted(1, 1, -2, -2));
  }

  const Placement place = Place(client);
  const QPixmap image = StateImage();
  if (!image.isNull()) painter.drawPixmap(place.glyph.topLeft(), image);
  const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  if (isEnabled()) {
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(place.text, flags, text());
  } else {
    painter.setPen(Qt::white);
    // White goes under the grey, the same embossing that EmbossedImage gives the glyph.
    painter.drawText(place.text.translated(1, 1), flags, text());
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(place.text, flags, text());
  }
  if (hasFocus()) {
    // The face brush is still set, and without this the focus rectangle would paint over the glyph
    // and caption.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
  }
}

}  // namespace vlm
