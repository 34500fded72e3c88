// Forms laid out by position, as designed: names a child widget and sets its box.
#pragma once
#include <QWidget>

namespace vlm {

template <class W>
W* Place(W* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(name);
  widget->setGeometry(left, top, width, height);
  return widget;
}

}  // namespace vlm
