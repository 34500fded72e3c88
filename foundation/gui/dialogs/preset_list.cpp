/*
 * Turns each non-empty line of the preset list into an item; the signal blocker lasts until the
 * function returns, so selecting the first item stays silent too.
 */
#include "foundation/gui/dialogs/preset_list.h"

#include <QComboBox>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"

namespace vlm {

void FillPresetList(QComboBox& combo, const std::string& presetFile) {
  int userCount = 0;
  const QSignalBlocker quiet(&combo);
  combo.clear();
  for (const std::string& name : SplitTextLines(LoadPresetList(presetFile, userCount)))
    if (!name.empty()) combo.addItem(QString::fromStdString(name));
  combo.setCurrentIndex(0);
}

}  // namespace vlm
