/*
 * Creates sliders and spin boxes with name, range and start value in one call.
 */
#include "imaging/gui/factory/factory_controls.h"

#include <QSlider>
#include <QSpinBox>

#include "foundation/gui/dialogs/widget_place.h"

namespace vlm {

QSlider* RangeSlider(QWidget* parent, const char* name, int minimum, int maximum, int value) {
  auto* slider = Named(new QSlider(Qt::Horizontal, parent), name);
  // The range must precede the value: under Qt's default range of 0 to 99, a value of 150 would be
  // cut to 99.
  slider->setRange(minimum, maximum);
  slider->setValue(value);
  return slider;
}

QSpinBox* RangeSpin(QWidget* parent, const char* name, int minimum, int maximum, int value) {
  auto* box = Named(new QSpinBox(parent), name);
  box->setRange(minimum, maximum);
  box->setValue(value);
  return box;
}

}  // namespace vlm
