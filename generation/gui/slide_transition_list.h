// The effect drop-down of the slider settings (images wizard, slideshow
// dialog, template images editor) over a QComboBox.
#pragma once

class QComboBox;

namespace vlm {

// Clears the combo and adds the transition names; the selection is the caller's.
void FillSlideTransitionList(QComboBox& combo);

}  // namespace vlm
