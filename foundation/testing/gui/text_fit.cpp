/*
 * Finds texts that do not fit by comparing the width a text needs with the width its widget or
 * cell offers. Labels and buttons are measured with their own font metrics, against a room worked
 * out by widget type. Cells of trees and lists are measured by their delegate, with the same
 * option the view paints with. Both checks return one line per misfit, so an empty list means none
 * was found.
 */
#include "foundation/testing/gui/text_fit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeView>

namespace vlm::testing {
namespace {

int TextWidth(const QWidget& widget, const QString& text) {
  QString shown = text;
  // The mnemonic mark takes no room on screen: "&Cancel" is measured as "Cancel".
  shown.remove('&');
  return widget.fontMetrics().horizontalAdvance(shown);
}

// The width the widget leaves for its text.
int Room(const QWidget& widget) {
  const QStyle* style = widget.style();
  // The box and the gap after it come off the width: 120 pixels with a 16 pixel box and a 6 pixel
  // gap leave 98 for the caption.
  if (qobject_cast<const QCheckBox*>(&widget))
    return widget.width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget) -
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    // The rectangle the style draws the caption into.
    QStyleOptionButton option;
    // initFrom copies only what all widgets share, such as rectangle, state and font metrics. The
    // caption and the default-button flag are set by hand, since a style may give a default button
    // a different contents rectangle.
    option.initFrom(button);
    option.text = button->text();
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  }
  if (qobject_cast<const QToolButton*>(&widget)) return widget.width();
  return widget.contentsRect().width();
}

// A text a program shortened itself: "…" after what it kept.
bool CutWithEllipsis(const QString& text) { return text.size() > 1 && text.contains(QChar(0x2026)); }

// The style option a view paints a cell with (protected in the view).
QStyleOptionViewItem CellOption(const QAbstractItemView& view) {
  // Naming the protected method through a derived class is what makes it reachable. The pointer
  // still has the base class's type, so it can be called on any view, and the virtual call reaches
  // the view's own override. No Probe is ever created.
  struct Probe : QAbstractItemView {
    static void Init(const QAbstractItemView& v, QStyleOptionViewItem* option) {
      (v.*(&Probe::initViewItemOption))(option);
    }
  };
  QStyleOptionViewItem option;
  Probe::Init(view, &option);
  return option;
}

// The cells of the rows a view shows now, top to bottom.
QList<QModelIndex> ShownCells(const QAbstractItemView& view) {
  QList<QModelIndex> cells;
  const QAbstractItemModel* model = view.model();
  if (model == nullptr) return cells;
  const QRect shown = view.viewport()->rect();
  if (const auto* tree = qobject_cast<const QTreeView*>(&view)) {
    // Starts at the item in the top left corner and goes down with indexBelow, which skips the
    // children of collapsed items. The walk ends at the first row that begins below the viewport,
    // so a partly shown last row still counts.
    for (QModelIndex row = tree->indexAt(QPoint(0, 0)); row.isValid(); row = tree->indexBelow(row)) {
      if (tree->visualRect(row).top() > shown.bottom()) break;
      for (int column = 0; column < model->columnCount(row.parent()); ++column)
        if (!tree->isColumnHidden(column)) cells << row.siblingAtColumn(column);
    }
  } else if (const auto* list = qobject_cast<const QListView*>(&view)) {
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
      // A list shows a single column of its model, below its root index, so only that cell is
      // looked at in each row.
      const QModelIndex cell = model->index(row, list->modelColumn(), list->rootIndex());
      if (!list->isRowHidden(row) && list->visualRect(cell).intersects(shown)) cells << cell;
    }
  }
  // A view that is neither a tree nor a list, such as a table, yields no cells.
  return cells;
}

}  // namespace

QStringList ElidedRows(QWidget* root) {
  QStringList elided;
  for (QAbstractItemView* view : root->findChildren<QAbstractItemView*>()) {
    // Visibility is judged relative to the root, so a window that has not been shown yet can be
    // checked too.
    if (!view->isVisibleTo(root)) continue;
    // A list of pictures shows names under them, wrapped and shortened by design.
    if (const auto* list = qobject_cast<QListView*>(view); list && list->viewMode() == QListView::IconMode) continue;
    const QStyleOptionViewItem option = CellOption(*view);
    for (const QModelIndex& cell : ShownCells(*view)) {
      const QString text = cell.data(Qt::DisplayRole).toString();
      if (text.isEmpty()) continue;
      // The size hint covers the icon and the margins besides the text, so it can exceed the cell
      // even where the bare text would fit.
      const int needs = view->itemDelegateForIndex(cell)->sizeHint(option, cell).width();
      const int room = view->visualRect(cell).width();
      if (needs > room) elided << QString("%1: %2 (%3 > %4)").arg(view->objectName(), text).arg(needs).arg(room);
    }
  }
  return elided;
}

QStringList ClippedTexts(QWidget* root) {
  QStringList clipped;
  auto check = [&](QWidget* widget, const QString& text) {
    if (!widget->isVisibleTo(root) || text.isEmpty()) return;
    // An icon-only tool button does not show its text.
    if (const auto* tool = qobject_cast<const QToolButton*>(widget);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
      return;
    // Tested before the width, because a text that was already shortened usually fits. Any text of
    // two or more characters with "…" in it is reported; a button captioned just "…" is not.
    if (CutWithEllipsis(text))
      clipped << widget->objectName() + ": " + text + " (cut short with an ellipsis)";
    else if (TextWidth(*widget, text) > Room(*widget))
      clipped << widget->objectName() + ": " + text + " (" + QString::number(TextWidth(*widget, text)) + " > " +
                     QString::number(Room(*widget)) + ")";
  };
  for (QLabel* label : root->findChildren<QLabel*>()) {
    // A wrapped label breaks its text over several lines, so the width of the whole text says
    // nothing about its fit.
    if (label->wordWrap()) continue;
    // A rich-text label shows its text without the markup.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    check(label, rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text());
  }
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) check(button, button->text());
  return clipped;
}

// Each scope keeps the font it found, so nested scales multiply: 10 pt under 1.5 and then 2
// becomes 30 pt. Scopes must end in reverse order for the first font to come back.
ScopedFontScale::ScopedFontScale(double scale) : previous_(QApplication::font()) {
  QFont larger = previous_;
  larger.setPointSizeF(previous_.pointSizeF() * scale);
  QApplication::setFont(larger);
}

ScopedFontScale::~ScopedFontScale() { QApplication::setFont(previous_); }

}  // namespace vlm::testing
