// Measures of whether a window's controls show whole, shared by the tests
// that open windows on a small screen.
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace vlm::testing {

// "objectName 'text'" of a control (its class when it has no name).
QString FitName(const QWidget* widget);
// A control that shows a caption: a button, a check box or a one-line label.
bool ShowsCaption(const QWidget* widget);
// A control a group lays out: one with a caption, a list, an edit, a number.
bool IsGroupControl(const QWidget* widget);

// The controls of a group (a ribbon group, a tab's tool bar) that cut their
// caption short, are lower than they need, or lie over another, each
// "where: fault".
QStringList GroupControlFaults(QWidget& group, const QString& where);

// Each control the window shows that reaches past one of the widgets around
// it, in a direction no scroll bar on the way reaches: "title: name (class
// 'text') at x,y w×h reaches past around, w×h".
QStringList ControlsCut(QWidget& window);

}  // namespace vlm::testing
