// TVLMIni: the program's own settings in "vlm.ini" (data/ of the program
// folder): "KEY value" lines, written whole in a fixed order.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/core/text/dates/datetime.h"

namespace vlm {

enum VlmIniKeyFlag : unsigned {
  kAppWrittenWhenSet = 1,  // written only when not empty / true
  kAppWrittenOnly = 2,     // written from the program, never read
  kAppEmptyToDefault = 4,  // an empty value reads as the default
  kAppFolder = 8,          // a folder: "\" read as "/", ends with "/" when set
  kAppPassword = 16,       // kept protected; an older value is as entered
};

struct VlmIniValues {
#define VLM_APP_KEY(group, key, type, def, flags) VlmIni##type key{};
  using VlmIniText = std::string;
  using VlmIniBool = bool;
  using VlmIniInt = std::int32_t;
#include "site/core/settings/vlm_ini_key_list.h"
#undef VLM_APP_KEY
};

class TVLMIni : public VlmIniValues {
 public:
  // Loads at once; a missing file gives every default without a message.
  explicit TVLMIni(const std::string& settingsFile);
  TVLMIni(const TVLMIni&) = delete;
  TVLMIni& operator=(const TVLMIni&) = delete;

  void LoadSettings();
  // Throws FileError when the file cannot be written.
  void SaveSettings();
  // The value of the key's line in the file, or the default.
  std::string ReadKey(std::string_view key, std::string_view defaultValue) const;
  // Fills the box style names and presets from the "boxstyles.ini" presets.
  void LoadBoxStylePresets();

  TDateTime runStart = 0;       // when the settings were loaded
  std::string programVersion;   // written as VERSIONNR
  std::string wizardPageTypes;  // [WIZPAGETYPES] of the shared site.ini
  std::string wizardIconCache;
  bool templateListFetched = false;
  bool FreeNavigation = false;
  std::string boxStyleNames;    // field list
  std::string boxStylePresets;  // the preset blocks

 private:
  std::string settingsFile_;
};

// The main window's placement kept in MAINPOS: "MAX|" or "|left|top|width|height|".
struct MainWindowPlacement {
  bool maximized = true;
  int left = 0, top = 0, width = 800, height = 600;
};
MainWindowPlacement ParseMainPos(std::string_view mainPos);
std::string FormatMainPos(const MainWindowPlacement& placement);

// The program's settings; nullptr before the main window created them.
TVLMIni* VlmIni();
// Returns the instance that was set before.
TVLMIni* SetVlmIni(TVLMIni* settings);

}  // namespace vlm
