// Small controls that dialogs make by the dozen, named (their objectName)
// as the dialog's tests and placement find them.
#pragma once
#include <QString>

class QSlider;
class QToolButton;
class QWidget;

namespace vlm {

// A horizontal track bar from low to high.
QSlider* NewTrackBar(QWidget* parent, const char* name, int low, int high);
// A tool button that stays down when pressed (bold, italic ...).
QToolButton* NewToggleButton(QWidget* parent, const char* name, const QString& caption);

}  // namespace vlm
