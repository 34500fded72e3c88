// The project settings dialog's controls as data: a row per control with its
// panel, the object name the window gives the widget, the web.ini key and the
// rule it is loaded and saved by. The window binds widgets to the model by
// object name, so a field needs no code of its own.
#pragma once
#include <span>
#include <string_view>

namespace vlm {

enum class FieldRule {
  kAsStored,      // loaded as stored, saved as entered (also checks and numbers)
  kTrimmed,       // loaded and saved trimmed
  kSaveTrimmed,   // loaded as stored, saved trimmed
  kPassword,      // shown revealed, kept protected
  kEscaped,       // "%"-escaped 8-bit text with escaped quotes, edited plain
  kUrl,           // saved trimmed as an address ending with "/"
  kLocalFolder,   // saved trimmed with a final "/", an empty field leaves it
  kChmod,         // saved only when it reads as a number above 599
  kIndex,         // a choice's item index
  kFirstItem,     // a two-item choice: the first item means on
  kSessionPath,   // trimmed; a change asks for a full rebuild
  kBackupFolder,  // the program's backup folder when empty, and back
};

struct SettingsControl {
  int panel;  // 1..11
  std::string_view objectName;
  std::string_view key;
  FieldRule rule;
  bool preparesProject = false;  // a change needs the project prepared again
};

std::span<const SettingsControl> ProjectSettingsControls();
const SettingsControl* FindSettingsControl(std::string_view objectName);

struct SettingsPanel {
  std::string_view listTitle, title, description;
  long helpEntry;
};
// Panels 1..11; any other number gives the title column only (empty texts)
// and the general help entry.
const SettingsPanel& ProjectSettingsPanel(int number);

}  // namespace vlm
