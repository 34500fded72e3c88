// Named sliders and spin boxes with their range and start value, as the
// image factory's dialogs lay them out.
#pragma once

class QSlider;
class QSpinBox;
class QWidget;

namespace vlm {

QSlider* RangeSlider(QWidget* parent, const char* name, int minimum, int maximum, int value);
QSpinBox* RangeSpin(QWidget* parent, const char* name, int minimum, int maximum, int value);

}  // namespace vlm
