// The window a dialog opened by a command belongs to.
#pragma once

class QWidget;

namespace vlm {

// Active, or for a pop-up (a drop-down, a menu: it stays the active window
// for a moment after it closes) the window it drops from. A dialog owned by
// a pop-up would belong to a closed window and take its looks, sizing its
// controls unlike the same dialog opened elsewhere.
QWidget* DialogOwnerFor(QWidget* active);
// The owner for the window active now.
QWidget* DialogOwner();

}  // namespace vlm
