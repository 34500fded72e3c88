/*
 * Compares laid-out widgets with their size hints, their neighbours and the widgets around them,
 * and returns each misfit as a line of text. One check takes a group, drops controls nested in
 * other controls, then measures the rest singly and in pairs. The other walks from each control of
 * a window up through its parents to the first one whose edge it crosses. Both read the geometry
 * as it stands, so layouts must have settled before the call.
 */
#include "program/tests/sweep/controls_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <vector>

namespace vlm::testing {
namespace {

// Takes in buttons without text and wrapped labels, which ShowsCaption turns down.
bool IsControl(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         (label && !label->text().isEmpty());
}

QString FitText(const QWidget* widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* list = qobject_cast<const QComboBox*>(widget)) return list->currentText();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  return {};
}

}  // namespace

// Only buttons and labels add their text; a list or an edit ends in empty quotes. A nameless
// QPushButton reading OK gives "QPushButton 'OK'".
QString FitName(const QWidget* widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(widget);
  const auto* label = qobject_cast<const QLabel*>(widget);
  const QString text = button ? button->text() : label ? label->text() : QString();
  return QString("%1 '%2'").arg(
      widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName(), text);
}

bool ShowsCaption(const QWidget* widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return !button->text().isEmpty();
  // A wrapped label can use more lines when narrow, so a width below its hint need not mean lost
  // text.
  if (const auto* label = qobject_cast<const QLabel*>(widget))
    return !label->text().isEmpty() && !label->wordWrap() && label->pixmap().isNull();
  return false;
}

bool IsGroupControl(const QWidget* widget) {
  return ShowsCaption(widget) || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget);
}

QStringList GroupControlFaults(QWidget& group, const QString& where) {
  QStringList faults;
  std::vector<QWidget*> controls;
  for (QWidget* widget : group.findChildren<QWidget*>()) {
    // isVisible also needs the group and its window to be shown, so a hidden group yields no
    // faults.
    if (!widget->isVisible() || !IsGroupControl(widget)) continue;
    bool inner = false;  // the line edit of a combo box, the buttons of a spin box
    for (QWidget* up = widget->parentWidget(); up && up != &group; up = up->parentWidget())
      inner = inner || IsGroupControl(up);
    if (inner) continue;
    if (ShowsCaption(widget) && widget->width() < widget->sizeHint().width())
      faults << QString("%1: %2 is %3 px wide, its text needs %4")
                    .arg(where, FitName(widget))
                    .arg(widget->width())
                    .arg(widget->sizeHint().width());
    // A page too low for its controls squeezes them below what they need.
    if (widget->height() < widget->minimumSizeHint().height())
      faults << QString("%1: %2 is %3 px high, it needs %4")
                    .arg(where, FitName(widget))
                    .arg(widget->height())
                    .arg(widget->minimumSizeHint().height());
    controls.push_back(widget);
  }
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) continue;
      // Controls may have different parents, so both rectangles are mapped to the group. Touching
      // is no overlap: a control at x 0, 50 wide, covers 0 to 49, and the next may start at 50.
      const QRect a(controls[i]->mapTo(&group, QPoint(0, 0)), controls[i]->size());
      const QRect b(controls[j]->mapTo(&group, QPoint(0, 0)), controls[j]->size());
      if (a.intersects(b))
        faults << QString("%1: %2 overlaps %3").arg(where, FitName(controls[i]), FitName(controls[j]));
    }
  return faults;
}

QStringList ControlsCut(QWidget& window) {
  QStringList cut;
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window) || !IsControl(control)) continue;
    if (control->parentWidget() && IsControl(control->parentWidget())) continue;  // a combo box's own edit
    bool acrossScrolls = false, downScrolls = false;
    // Goes from the innermost parent outwards. A scroll direction found on the way excuses the
    // view itself and the parents beyond it, but not a container inside the view, which was
    // checked before.
    for (QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
      // A scroll area's view reaches what lies past it in the directions it scrolls.
      if (auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget()); area && area->viewport() == up) {
        acrossScrolls = acrossScrolls || area->horizontalScrollBar()->isVisible();
        downScrolls = downScrolls || area->verticalScrollBar()->isVisible();
      }
      const QRect at(control->mapTo(up, QPoint(0, 0)), control->size());
      // QRect::right() is left + width - 1. In a parent 100 wide, a control 10 wide at x 90 ends
      // at 99 and fits; at x 91 it ends at 100 and is reported.
      const bool pastSide = at.left() < 0 || at.right() >= up->width();
      const bool pastEnd = at.top() < 0 || at.bottom() >= up->height();
      if ((pastSide && !acrossScrolls) || (pastEnd && !downScrolls)) {
        cut << QString("%1: %2 (%3 '%4') at %5,%6 %7x%8 reaches past %9, %10x%11")
                   .arg(window.windowTitle(), control->objectName(), control->metaObject()->className(),
                        FitText(control))
                   .arg(at.x())
                   .arg(at.y())
                   .arg(at.width())
                   .arg(at.height())
                   .arg(up->objectName().isEmpty() ? up->metaObject()->className() : up->objectName())
                   .arg(up->width())
                   .arg(up->height());
        // The innermost parent crossed is enough: one line for each control.
        break;
      }
      if (up == &window) break;
    }
  }
  return cut;
}

}  // namespace vlm::testing
