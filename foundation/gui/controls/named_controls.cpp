/*
 * Creates controls with their name and basic settings in place; the Qt parent owns them, and
 * placing and connecting them is left to the caller.
 */
#include "foundation/gui/controls/named_controls.h"

#include <QSlider>
#include <QToolButton>

namespace vlm {

QSlider* NewTrackBar(QWidget* parent, const char* name, int low, int high) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setRange(low, high);
  return slider;
}

QToolButton* NewToggleButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setCheckable(true);
  return button;
}

}  // namespace vlm
