// Paints a laid-out document with QPainter: paragraph backgrounds and
// borders, text, list markers, pictures, rules, and tables with their cells,
// borders and grid lines. Only what meets the exposed rectangle is painted.
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <vector>

#include "content/core/editor_display/item_display.h"
#include "content/gui/editor_display/template_button_paint.h"
#include "document/core/document.h"
#include "foundation/core/colours/qt_color.h"
#include "editor/core/layout/layout_model.h"
#include "editor/core/layout/text_measurer.h"
#include "editor/gui/paint/picture_cache.h"

namespace vlm::editor {

using ButtonPictures = TemplateButtonPictures;

struct PaintOptions {
  QImage specialPages;  // what a special-pages block shows
  const richdoc::Item* selectedPicture = nullptr;
  const richdoc::Item* selectedRule = nullptr;
  QColor selectionFrame{0, 120, 215};    // invalid: selected objects get no frame
  PictureCache::Loader cellBackgrounds;  // reads cells' background pictures by file name
  bool systemCharacters = false;         // page breaks and checkpoints are marked
  std::vector<QImage> bullets;           // the view's bullet pictures, by index
  TemplateButtonLook templateButtons;
  ButtonPictures buttonPictures;
};

class DocumentPainter {
 public:
  DocumentPainter(QPainter& painter, PictureCache& pictures, const PaintOptions& options);

  // Origin: where the document's top-left corner lies on the painter;
  // Behind: the colour under the document (grid lines stay visible on it).
  void Paint(const richdoc::Document& doc, const DocLayout& layout, QPoint origin, const QRect& exposed, TColor behind);

 private:
  void PaintParagraph(const richdoc::Document& doc, const ParaBox& para, QPoint origin);
  void PaintItem(const richdoc::Document& doc, const ItemBox& box, QPoint origin);
  void PaintText(const richdoc::Document& doc, const ItemBox& box, QPoint origin);
  void PaintBulletPicture(int index, QPoint topLeft, TColor frame);
  void PaintTemplateButton(const richdoc::Item& item, const QRect& box);
  // A tab's leader repeated across the room the tab takes.
  void PaintTabLeader(const richdoc::Document& doc, const richdoc::Item& item, const ItemBox& box, const QRect& rect);
  void PaintPicture(const richdoc::Item& item, const QRect& rect);
  void PaintRule(const richdoc::Document& doc, const richdoc::Item& item, const QRect& rect);
  void PaintTable(const richdoc::Item& item, const TableLayout& layout, QPoint origin, const QRect& exposed,
                  TColor behind);
  void Outline(const QRect& rect, int width, TColor colour, Qt::PenStyle style);

  QPainter& painter_;
  PictureCache& pictures_;
  const PaintOptions& options_;
};

}  // namespace vlm::editor
