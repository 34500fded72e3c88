// A dialog's presets list: the names of its preset file framed by
// "select preset..." and, where the user has presets, "... Manage Presets".
#pragma once
#include <string>

class QComboBox;

namespace vlm {

// Replaces the items (signals quiet) and selects the first.
void FillPresetList(QComboBox& combo, const std::string& presetFile);

}  // namespace vlm
