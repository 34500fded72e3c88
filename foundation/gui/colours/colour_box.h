// A colour box with its button: six hex digits typed
// into the box take effect at once, "Select Color" opens the colour dialog,
// and Ctrl + press on the box picks a colour off the screen.
#pragma once
#include <functional>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vlm {

class ScreenColourPick;

struct ColourBox {
  QLineEdit* box;
  QPushButton* button;
  QHBoxLayout* row;  // the box and its button, ready for a layout
};

// Changed runs after every colour the box takes.
ColourBox MakeColourBox(QWidget* parent, const char* boxName, ScreenColourPick& pick,
                        const std::function<void()>& changed);

}  // namespace vlm
