// Child widgets carry the names the forms give them, so tests and stored
// placements find them; layouts, not positions, give them their place.
#pragma once
#include <QWidget>

namespace vlm {

template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace vlm
