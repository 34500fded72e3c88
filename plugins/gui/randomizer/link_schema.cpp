/*
 * Paints randomizer entries and link targets as two columns joined by arrows. Show copies both
 * lists, computes the arrows, sets the height and asks for a repaint; paintEvent works from those
 * copies alone. Both use the same row steps, so a change to a step or offset has to keep text,
 * icons and arrow ends aligned.
 */
#include "plugins/gui/randomizer/link_schema.h"

#include <QPainter>

#include "foundation/core/colours/qt_color.h"
#include "foundation/gui/text/qt_strings.h"
#include "imaging/core/canvas/canvas_shapes.h"
#include "imaging/core/effects/standard_colours.h"
#include "site/core/pages/page_types.h"
#include "site/gui/page_tree_item_model.h"

namespace vlm {
namespace {

constexpr int kEntryStep = 20, kRowStep = 16;

}  // namespace

RandomizerLinkSchema::RandomizerLinkSchema(QWidget* parent) : QWidget(parent) {
  setObjectName("pb_linkschema");
  setMinimumWidth(520);
}

void RandomizerLinkSchema::Show(const std::vector<RandomizerLinkRow>& rows,
                                const std::vector<RandomizerEntry>& entries) {
  rows_ = rows;
  entries_ = entries;
  arrows_ = LinkSchemaArrows(rows_, entries_);
  const int entryCount = static_cast<int>(entries_.size()), rowCount = static_cast<int>(rows_.size());
  setMinimumHeight(entryCount > rowCount ? kEntryStep * entryCount + 30 : kRowStep * rowCount + 30);
  update();
}

void RandomizerLinkSchema::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  canvas.fillRect(rect(), Qt::white);
  QFont font("Tahoma");
  font.setPixelSize(13);
  canvas.setFont(font);
  canvas.setPen(Qt::black);
  // The text box ends at x = 15 + 130 = 145, where the arrows start.
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
    canvas.drawText(QRect(15, kEntryStep * i + 9, 130, kEntryStep), Qt::AlignLeft | Qt::AlignTop, Q(entries_[i].name));
  for (int j = 0; j < static_cast<int>(rows_.size()); ++j) {
    const RandomizerLinkRow& row = rows_[j];
    const int top = kRowStep * j + 8;
    int textLeft = 307;
    std::string text = row.text;
    if (row.kind == RandomizerLinkRow::kLanguage) {
      canvas.drawPixmap(275, top, PlaceholderTreeIcon(4).pixmap(kTreeIconSize));
    } else if (row.kind == RandomizerLinkRow::kCategory) {
      canvas.drawPixmap(285, top, PlaceholderTreeIcon(6).pixmap(kTreeIconSize));
    } else {
      // Pages at level 1 have their icon 16 pixels further right than the others, and their text
      // follows.
      const int iconLeft = row.level == 1 ? 311 : 295;
      textLeft = row.level == 1 ? 332 : 317;
      canvas.drawPixmap(iconLeft, top,
                        PlaceholderTreeIcon(GetPageTypeIcon(row.pageType, true, row.protect)).pixmap(kTreeIconSize));
      // Only the part of the link before '#' is drawn; without a '#', find returns npos and substr
      // keeps the whole link.
      text = "-" + row.Link().substr(0, row.Link().find('#'));
    }
    canvas.drawText(QRect(textLeft, kRowStep * j + 10, 507 - textLeft, kRowStep), Qt::AlignLeft | Qt::AlignVCenter,
                    Q(text));
  }
  canvas.setRenderHint(QPainter::Antialiasing);
  canvas.setPen(Qt::white);
  // For entry 0 and row 2 the arrow runs from (145, 20 * 1 - 4 = 16) to (275, 16 * 2 + 16 = 48).
  for (const auto& [entry, row] : arrows_) {
    canvas.setBrush(ToQColor(IndexToColor(entry)));
    DrawArrowLine(canvas, QPoint(145, kEntryStep * (entry + 1) - 4), QPoint(275, kRowStep * row + 16), 6, 2);
  }
}

}  // namespace vlm
