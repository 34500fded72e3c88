// DocumentPainter's tables: colours, background pictures, the cells that are
// shown, borders, and grid lines where a border has no width.
#include "content/core/backgrounds/background_css.h"
#include "content/core/editor_display/grid_lines.h"
#include "content/gui/backgrounds/background_painting.h"
#include "editor/gui/paint/document_painter.h"

namespace vlm::editor {
namespace {

QRect RectOf(const Box& box, QPoint origin) { return QRect(origin.x() + box.x, origin.y() + box.y, box.w, box.h); }

}  // namespace

void DocumentPainter::PaintTable(const richdoc::Item& item, const TableLayout& layout, QPoint origin,
                                 const QRect& exposed, TColor behind) {
  const richdoc::Table& table = *item.table;
  const QRect rect(origin, QSize(layout.rect.w, layout.rect.h));
  if (layout.placeholder) {
    painter_.fillRect(rect.intersected(exposed), Qt::white);
    const QImage& picture = options_.specialPages;
    if (!picture.isNull())
      painter_.drawImage(rect.topLeft(), picture, QRect(0, 0, std::min(picture.width(), rect.width()),
                                                        std::min(picture.height(), rect.height())));
    return;
  }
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
    TColor cellBehind = behind;
    if (data.color != clNone) {
      painter_.fillRect(cellRect, ToQColor(data.color));
      cellBehind = data.color;
    }
    if (cell.doc && data.document)
      Paint(*data.document, *cell.doc, origin + QPoint(cell.content.x, cell.content.y), exposed, cellBehind);
    if (table.cellBorderWidth > 0)
      Outline(cellRect, table.cellBorderWidth, table.cellBorderColor, Qt::SolidLine);
    else
      Outline(cellRect, 1, GridLineColour(behind), gridStyle);
  }
  if (table.borderWidth > 0)
    Outline(rect, table.borderWidth, table.borderColor, Qt::SolidLine);
  else
    Outline(rect, 1, GridLineColour(behind), gridStyle);
}

}  // namespace vlm::editor
