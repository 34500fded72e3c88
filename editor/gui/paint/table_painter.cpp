// DocumentPainter's tables: colours, background pictures, the cells that are
// shown, borders, and grid lines where a border has no width.
#include "content/core/backgrounds/background_css.h"
#include "content/core/editor_display/cell_background.h"
#include "content/core/editor_display/grid_lines.h"
#include "content/gui/backgrounds/background_painting.h"
#include "content/gui/editor_display/paragraph_border_paint.h"
#include "foundation/core/colours/qt_color.h"
#include "editor/gui/paint/document_painter.h"

namespace vlm::editor {
namespace {

// Layout boxes count from the top-left corner of what is being painted, so the origin shifts them
// to painter coordinates.
QRect RectOf(const Box& box, QPoint origin) { return QRect(origin.x() + box.x, origin.y() + box.y, box.w, box.h); }

// The defaults give a solid border on four sides. A light of clNone is allowed and is replaced by
// light grey when drawn.
struct BorderLook {
  int width = 0;
  TColor colour = clBlack, light = clNone;
  int style = 2;  // 0 raised, 1 sunk, 3 dashed, 4 dotted, else solid
  bool top = true, right = true, bottom = true, left = true;
};

// A table's or a cell's border inside Rect, on the sides it shows: raised
// and sunk ones lit at the top left (sunk at the bottom right) in the light colour.
void DrawBorder(QPainter& painter, const QRect& rect, const BorderLook& look) {
  const QColor dark = ToQColor(look.colour == clNone ? clBlack : look.colour);
  const QColor light = look.light == clNone ? QColor(Qt::lightGray) : ToQColor(look.light);
  // With style 0, colour black and no light colour, the top and left come out light grey and the
  // bottom and right black; style 1 swaps them. For the other styles the light colour is ignored.
  const bool lit = look.style == 0 || look.style == 1;
  const QColor topLeft = look.style == 0 ? light : dark;
  const QColor bottomRight = look.style == 1 ? light : dark;
  const Qt::PenStyle line = look.style == 3 ? Qt::DashLine : look.style == 4 ? Qt::DotLine : Qt::SolidLine;
  const std::pair<bool, FrameSide> sides[] = {{look.top, FrameSide::Top},
                                              {look.right, FrameSide::Right},
                                              {look.bottom, FrameSide::Bottom},
                                              {look.left, FrameSide::Left}};
  for (const auto& [shown, side] : sides) {
    if (!shown) continue;
    const bool upper = side == FrameSide::Top || side == FrameSide::Left;
    // A flat cap ends the line exactly at its end points, so a wide side does not stick out past
    // the frame.
    painter.setPen(QPen(lit ? (upper ? topLeft : bottomRight) : dark, look.width, line, Qt::FlatCap));
    DrawFrameSide(painter, rect, side);
  }
}

}  // namespace

// Paints from back to front: table colour, table picture, then each cell with its own ground,
// content and border, and the table's border last. Cell contents go back through Paint, so a table
// nested in a cell arrives here again with its own origin.
void DocumentPainter::PaintTable(const richdoc::Item& item, const TableLayout& layout, QPoint origin,
                                 const QRect& exposed, TColor behind) {
  const richdoc::Table& table = *item.table;
  const QRect rect(origin, QSize(layout.rect.w, layout.rect.h));
  // A placeholder shows the special-pages picture in place of its cells. The picture is cropped,
  // not scaled: one 300 pixels wide in a block of 200 shows its left 200.
  if (layout.placeholder) {
    painter_.fillRect(rect.intersected(exposed), Qt::white);
    const QImage& picture = options_.specialPages;
    if (!picture.isNull())
      painter_.drawImage(
          rect.topLeft(), picture,
          QRect(0, 0, std::min(picture.width(), rect.width()), std::min(picture.height(), rect.height())));
    return;
  }
  // From here on the table's own colour is the ground that grid lines must stand out from.
  if (table.color != clNone) {
    painter_.fillRect(rect, ToQColor(table.color));
    behind = table.color;
  }
  if (!table.backgroundName.empty() && table.backgroundGraphic) {
    const QImage& picture = pictures_.Picture(*table.backgroundGraphic);
    if (!picture.isNull())
      DrawBackgroundPicture(painter_, BackgroundRepeatKind(table.backgroundRepeat),
                            BackgroundPositionCode(table.backgroundPosition), rect, picture, 0, 0);
  }
  const bool customBorder = item.tag.find("customborder=TRUE") != std::string::npos;
  const Qt::PenStyle gridStyle = customBorder ? Qt::SolidLine : Qt::DotLine;
  for (const CellBox& cell : layout.cells) {
    if (!cell.shown) continue;
    const QRect cellRect = RectOf(cell.rect, origin);
    if (!cellRect.intersects(exposed)) continue;
    const richdoc::Cell& data = table.cell(cell.row, cell.col);
    // Starts from the table's ground for each cell, so one cell's colour does not carry over to
    // the next.
    TColor cellBehind = behind;
    if (data.color != clNone) {
      painter_.fillRect(cellRect, ToQColor(data.color));
      cellBehind = data.color;
    }
    if (!data.backgroundImageFileName.empty()) {
      const QImage& picture = pictures_.Named(data.backgroundImageFileName, options_.cellBackgrounds);
      // A cell spanning down to the bottom counts as last: in a table of three rows, row 1 with a
      // span of 2 gives 3 >= 3.
      const bool lastRow = cell.row + cell.rowSpan >= table.rowCount();
      const BackgroundPlacement placement = CellBackgroundPlacement(item.tag, data, cell.row, cell.col, lastRow);
      if (!picture.isNull())
        DrawBackgroundPicture(painter_, placement.repeat, placement.position, cellRect, picture, 0, 0);
    }
    // The content is painted before the cell's border, so the border stays visible where the two
    // meet. The nested document gets the cell's colour as its ground.
    if (cell.doc && data.document)
      Paint(*data.document, *cell.doc, origin + QPoint(cell.content.x, cell.content.y), exposed, cellBehind);
    // A colour set on the cell wins over the table's, and clNone falls back to it. Width and style
    // come from the table alone; the sides shown come from the cell.
    if (table.cellBorderWidth > 0)
      DrawBorder(painter_, cellRect,
                 {table.cellBorderWidth, data.borderColor != clNone ? data.borderColor : table.cellBorderColor,
                  data.borderLightColor != clNone ? data.borderLightColor : table.cellBorderLightColor,
                  table.cellBorderStyle, data.borderTop, data.borderRight, data.borderBottom, data.borderLeft});
    else
      Outline(cellRect, 1, GridLineColour(behind), gridStyle);
  }
  // Drawn after the cells, so their backgrounds cannot cover the outer border.
  if (table.borderWidth > 0)
    DrawBorder(painter_, rect,
               {table.borderWidth, table.borderColor, table.borderLightColor, table.borderStyle, table.borderTop,
                table.borderRight, table.borderBottom, table.borderLeft});
  else
    Outline(rect, 1, GridLineColour(behind), gridStyle);
}

}  // namespace vlm::editor
