// The track bars of the layout dialogs' global settings: a named horizontal
// slider over the range, at position 1 when created.
#pragma once
#include <QSlider>

#include "foundation/gui/dialogs/widget_place.h"

namespace vlm {

inline QSlider* LayoutTrackBar(QWidget* parent, const char* name, int minimum, int maximum) {
  auto* bar = Named(new QSlider(Qt::Horizontal, parent), name);
  bar->setRange(minimum, maximum);
  bar->setValue(1);
  return bar;
}

}  // namespace vlm
