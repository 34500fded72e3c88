/*
 * Draws a laid-out document through a QPainter. Paint goes through the paragraphs, then the
 * floats, then the tables, leaving out what lies outside the exposed area; a paragraph's boxes go
 * to PaintItem, which chooses the drawing by item kind. The layout supplies the places and the
 * document the content, joined by item index, so the layout must belong to the document as it is
 * now. Most steps leave their pen, brush and font set on the painter, so a new step has to set
 * those it uses.
 */
#include "editor/gui/paint/document_painter.h"

#include "content/core/editor_display/item_display.h"
#include "content/core/editor_display/rule_geometry.h"
#include "content/gui/editor_display/css_button_paint.h"
#include "content/gui/editor_display/item_paint.h"
#include "content/gui/editor_display/paragraph_border_paint.h"
#include "content/gui/editor_display/placeholder_paint.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/webtext_url.h"
#include "editor/core/layout/doc_layout.h"
#include "editor/core/layout/list_markers.h"
#include "editor/core/styles/style_groups.h"
#include "editor/gui/measure/qt_text_measurer.h"

namespace vlm::editor {
namespace {

QRect OnScreen(const Box& box, QPoint origin) { return QRect(origin.x() + box.x, origin.y() + box.y, box.w, box.h); }

}  // namespace

DocumentPainter::DocumentPainter(QPainter& painter, PictureCache& pictures, const PaintOptions& options)
    : painter_(painter), pictures_(pictures), options_(options) {}

void DocumentPainter::Paint(const richdoc::Document& doc, const DocLayout& layout, QPoint origin, const QRect& exposed,
                            TColor behind) {
  for (const ParaBox& para : layout.paras) {
    const QRect rect = OnScreen(para.rect, origin);
    if (rect.bottom() < exposed.top()) continue;
    // Stopping here relies on the paragraphs being ordered from top to bottom. Floats and tables
    // are tested one by one instead.
    if (rect.top() > exposed.bottom()) break;
    PaintParagraph(doc, para, origin);
  }
  // Painted after the paragraphs, so that a paragraph's background can't cover a picture beside
  // it.
  for (const FloatBox& box : layout.floats)
    if (OnScreen(box.rect, origin).intersects(exposed)) PaintPicture(doc.item(box.item), OnScreen(box.rect, origin));
  // PaintTable gets the table's own top-left corner as its origin, not the document's.
  for (const TableLayout& table : layout.tables)
    if (OnScreen(table.rect, origin).intersects(exposed))
      PaintTable(doc.item(table.item), table, origin + QPoint(table.rect.x, table.rect.y), exposed, behind);
}

void DocumentPainter::PaintParagraph(const richdoc::Document& doc, const ParaBox& para, QPoint origin) {
  const richdoc::ParaStyle& style = doc.styles()->Para(para.paraStyle);
  const QRect rect = OnScreen(para.rect, origin);
  // The background comes first, since it fills the whole rectangle and would hide the border and
  // the text.
  if (style.backgroundColor != clNone) painter_.fillRect(rect, ToQColor(style.backgroundColor));
  DrawParagraphBorder(painter_, style, rect, style.extraSettings);
  // The line lies 4 pixels above the space before the paragraph: with its top at 200 and a space
  // of 10, at 186. A negative space counts as 0.
  if (options_.systemCharacters && doc.item(para.firstItem).pageBreakBefore) {
    // The page break: a dashed line across the room it took above the paragraph.
    const int y = rect.top() - std::max(0, style.spaceBefore) - 4;
    painter_.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter_.drawLine(origin.x(), y, std::max(rect.right(), origin.x() + para.rect.right()), y);
  }
  for (const LineBox& line : para.lines)
    for (const ItemBox& box : line.items) PaintItem(doc, box, origin);
}

void DocumentPainter::PaintItem(const richdoc::Document& doc, const ItemBox& box, QPoint origin) {
  const richdoc::Item& item = doc.item(box.item);
  const QRect rect = OnScreen(box.rect, origin);
  switch (item.kind) {
    case richdoc::ItemKind::Text:
    case richdoc::ItemKind::Label: PaintText(doc, box, origin); break;
    case richdoc::ItemKind::Picture: PaintPicture(item, rect); break;
    case richdoc::ItemKind::Bullet: PaintBulletPicture(item.imageIndex, rect.topLeft(), clBlack); break;
    case richdoc::ItemKind::Break: PaintRule(doc, item, rect); break;
    case richdoc::ItemKind::ListMarker: {
      const richdoc::ListLevel& level = MarkerLevel(doc, item);
      const TColor colour = MarkerColour(*doc.styles(), level);
      if (IsPictureMarker(level)) {
        const int index = level.imageIndex;
        const bool known = index >= 0 && index < static_cast<int>(options_.bullets.size()) &&
                           !options_.bullets[static_cast<size_t>(index)].isNull();
        // 13 is the side of the square that PaintBulletPicture draws for a missing picture, so
        // both cases are placed by their real height.
        const int height = known ? options_.bullets[static_cast<size_t>(index)].height() : 13;
        // The picture stands on the baseline: with the line box at 100, an ascent of 15 and a
        // height of 13, it starts at 102 and ends at 115.
        PaintBulletPicture(level.imageIndex, QPoint(rect.left(), rect.top() + box.ascent - height), colour);
        break;
      }
      painter_.setFont(FontOfStyle(MarkerTextStyle(level)));
      painter_.setPen(ToQColor(colour));
      // drawText at a point takes y as the baseline, not the top, hence the ascent added here and
      // in the other text calls.
      painter_.drawText(QPointF(rect.left(), rect.top() + box.ascent), QString::fromStdString(box.label));
      break;
    }
    case richdoc::ItemKind::Tab: PaintTabLeader(doc, item, box, rect); break;
    // Nothing to do here: Paint draws tables from the layout's own list of them.
    case richdoc::ItemKind::Table: break;
  }
  // Text wrapped over several lines has a box for each piece; testing for the piece that starts at
  // 0 keeps the flag from being repeated on the later ones.
  if (options_.systemCharacters && item.checkpoint && box.from == 0) {
    // A checkpoint: a small flag at the corner of its item.
    const QPoint corner = rect.topLeft();
    const QPoint flag[] = {corner, corner + QPoint(6, 0), corner + QPoint(0, 6)};
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QColor(0, 128, 0));
    painter_.drawPolygon(flag, 3);
  }
}

void DocumentPainter::PaintTemplateButton(const richdoc::Item& item, const QRect& box) {
  const TemplateButtonLook& look = options_.templateButtons;
  DrawTemplateButton(painter_, look, options_.buttonPictures, FontOfStyle(look.font), GetFieldBy(item.text, 2, '|'),
                     box);
}

void DocumentPainter::PaintBulletPicture(int index, QPoint topLeft, TColor frame) {
  // An index out of range and an empty image are treated alike: both leave the square.
  const bool known = index >= 0 && index < static_cast<int>(options_.bullets.size());
  if (known && !options_.bullets[static_cast<size_t>(index)].isNull())
    painter_.drawImage(topLeft, options_.bullets[static_cast<size_t>(index)]);
  else
    Outline(QRect(topLeft, QSize(13, 13)), 1, frame, Qt::SolidLine);  // the square a missing bullet leaves
}

void DocumentPainter::PaintTabLeader(const richdoc::Document& doc, const richdoc::Item& item, const ItemBox& box,
                                     const QRect& rect) {
  if (item.text.empty()) return;  // blanks
  const richdoc::TextStyle& style = ItemTextStyle(doc, item);
  const QFont font = FontOfStyle(style);
  const QString leader = QString::fromStdString(item.text);
  const double step = QFontMetricsF(font).horizontalAdvance(leader);
  // Guards the division below, as a leader without width would repeat without end.
  if (step <= 0) return;
  painter_.setFont(font);
  painter_.setPen(ToQColor(ShownTextColour(*doc.styles(), style)));
  // Whole copies are drawn and the remainder stays blank: a tab 100 wide with a leader of 7 gets
  // 14 copies, 98 pixels.
  painter_.drawText(QPointF(rect.left(), rect.top() + box.ascent),
                    leader.repeated(static_cast<qsizetype>(rect.width() / step)));
}

void DocumentPainter::PaintText(const richdoc::Document& doc, const ItemBox& box, QPoint origin) {
  const richdoc::Item& item = doc.item(box.item);
  const richdoc::TextStyle& style = ItemTextStyle(doc, item);
  const QRect rect = OnScreen(box.rect, origin);
  if (style.backColor != clNone) painter_.fillRect(rect, ToQColor(style.backColor));
  painter_.setFont(FontOfStyle(style));
  painter_.setPen(ToQColor(ShownTextColour(*doc.styles(), style)));
  // The box holds byte offsets into the item's UTF-8 text. substr throws when from lies past the
  // end, so a layout older than the text must not be painted.
  const std::string_view text = std::string_view(item.text).substr(box.from, box.to - box.from);
  painter_.drawText(QPointF(rect.left(), rect.top() + box.ascent),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void DocumentPainter::PaintPicture(const richdoc::Item& item, const QRect& rect) {
  const int border = std::max(0, item.borderWidth);
  // Margins lie outside the border and the border outside the content. A rectangle 120 wide with
  // side margins of 5 and a border of 2 leaves 106 for the picture.
  const QRect inner = rect.adjusted(item.marginLeft + border, item.marginTop + border, -item.marginRight - border,
                                    -item.marginBottom - border);
  const std::string kind = GetFieldBy(item.text, 3, '|');
  const ItemLook look = LookOfItem(item.tag, kind);
  // The conditional makes a temporary that the reference keeps alive to the end of the function.
  // QImage shares its pixels, so this copies no picture data.
  const QImage& image = item.graphic && look == ItemLook::Picture ? pictures_.Picture(*item.graphic) : QImage();
  // The order sets the precedence: a look found from the tag and kind wins over a template button,
  // and that over the picture itself. The cross is the last resort.
  if (look == ItemLook::CssButton) {
    DrawCssButtonPlaceholder(painter_, UrlDecode(item.tag), GetFieldBy(item.text, 2, '|'), inner);
  } else if (look == ItemLook::Field) {
    DrawFieldPlaceholder(painter_, kind, GetFieldBy(item.text, 2, '|'), inner);
  } else if (look == ItemLook::Media) {
    DrawMediaPlaceholder(painter_, item.tag, inner);
  } else if (ShowsTemplateButton(options_.templateButtons, kind)) {
    PaintTemplateButton(item, inner);
  } else if (image.isNull()) {
    // A picture that cannot be shown keeps its place as a framed cross.
    painter_.setPen(QPen(Qt::gray, 1));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(inner.adjusted(0, 0, -1, -1));
    painter_.drawLine(inner.topLeft(), inner.bottomRight());
    painter_.drawLine(inner.bottomLeft(), inner.topRight());
  } else {
    painter_.drawImage(inner, image);
  }
  // Outline keeps its pen inside the rectangle, so the border fills exactly the ring left free
  // around the inner rectangle.
  if (border > 0)
    Outline(rect.adjusted(item.marginLeft, item.marginTop, -item.marginRight, -item.marginBottom), border, clBlack,
            Qt::SolidLine);
  // The selection is matched by address, so selectedPicture must point into the document being
  // painted; an equal item elsewhere does not match.
  if (&item == options_.selectedPicture) DrawSelectedObjectFrame(painter_, inner, item.tag, options_.selectionFrame);
}

void DocumentPainter::PaintRule(const richdoc::Document& doc, const richdoc::Item& item, const QRect& rect) {
  // A rule without a colour of its own takes that of text style 0; if that is clNone too, the
  // drawing below falls back to black.
  const TColor colour = item.lineColor != clNone ? item.lineColor : doc.styles()->Text(0).color;
  const RuleEnds ends = RuleEndsOf(item.tag, rect.left(), rect.left() + rect.width());
  const int width = std::max(1, item.lineWidth);
  const int y = rect.top() + 5;
  // Styles 3 and 4 pick a pen pattern. Styles 1 (a thin frame) and 2 (a raised bar) have their own
  // branches below, and other values give a solid line.
  const Qt::PenStyle style = item.lineStyle == 3 ? Qt::DotLine : item.lineStyle == 4 ? Qt::DashLine : Qt::SolidLine;
  const QRect band(ends.left, y, ends.right - ends.left, width);
  if (item.lineStyle == 1) {
    Outline(band, 1, colour, Qt::SolidLine);
  } else if (item.lineStyle == 2) {
    // Raised into the page: shadow above and left, light below and right.
    painter_.fillRect(band, Qt::white);
    painter_.fillRect(QRect(band.left(), band.top(), band.width(), 1), Qt::darkGray);
    painter_.fillRect(QRect(band.left(), band.top(), 1, band.height()), Qt::darkGray);
  } else {
    painter_.setPen(QPen(ToQColor(colour == clNone ? clBlack : colour), width, style, Qt::FlatCap));
    // The pen spreads evenly around its path, so the path runs through the middle of the band: top
    // 40 and width 3 give 41.5, covering 40 to 43. The flat cap keeps the ends from growing past
    // the band.
    painter_.drawLine(QPointF(ends.left, y + width / 2.0), QPointF(ends.right, y + width / 2.0));
  }
  // Two strips of 2 pixels, at y and y + 2, make one bar 4 pixels high over the rule. An invalid
  // frame colour turns this off.
  if (&item == options_.selectedRule && options_.selectionFrame.isValid())
    for (const int at : {y, y + 2}) painter_.fillRect(QRect(band.left(), at, band.width(), 2), options_.selectionFrame);
}

void DocumentPainter::Outline(const QRect& rect, int width, TColor colour, Qt::PenStyle style) {
  QPen pen(ToQColor(colour == clNone ? clBlack : colour), width, style);
  // Qt's default join cuts the corners off, which shows on a thick border; the miter join keeps
  // them square.
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  // The pen stays inside the rectangle, as a frame does.
  const double inset = width / 2.0;
  // Half the pen's width is taken off on each side: a pen of 4 in a 100 x 50 rectangle follows a
  // path of 96 x 46, and its outer edge is 100 x 50 again.
  painter_.drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
}

}  // namespace vlm::editor
