/*
 * Loads and saves the program's settings by walking one table, kAppKeys, so both directions use
 * the same keys in the same order. Loading takes each text from the file or the default, adjusts
 * it by the key's flags and parses it into the member; after the loop the folders are anchored and
 * the run's own state is set. The pointer behind VlmIni is set through SetVlmIni, not by the
 * constructor.
 */
#include "site/core/settings/settings_folders.h"
#include "site/core/settings/vlm_ini.h"

#include <variant>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/settings/setting_value.h"
#include "site/core/settings/settings_lines.h"
#include "site/core/settings/stored_passwords.h"
#include "vlm_version.h"

namespace vlm {
namespace {

using Member = std::variant<std::string VlmIniValues::*, bool VlmIniValues::*, std::int32_t VlmIniValues::*>;

struct AppKey {
  int group;
  std::string_view name;
  std::string_view defaultText;
  unsigned flags;
  Member member;
};

// "#key" makes the member's name the key in the file, so a renamed member no longer finds its line
// in existing files.
constexpr AppKey kAppKeys[] = {
#define VLM_APP_KEY(group, key, type, def, flags) {group, #key, def, flags, Member(&VlmIniValues::key)},
#include "site/core/settings/vlm_ini_key_list.h"
#undef VLM_APP_KEY
};

constexpr std::string_view kBoxStylesMarker = "******presets******";

TVLMIni*& Instance() {
  static TVLMIni* instance = nullptr;
  return instance;
}

}  // namespace

TVLMIni::TVLMIni(const std::string& settingsFile) : settingsFile_(settingsFile) { LoadSettings(); }

void TVLMIni::LoadSettings() {
  SettingsLines lines(LoadTextFile(settingsFile_), ' ');
  VlmIniValues& values = *this;
  for (const AppKey& key : kAppKeys) {
    std::string text(key.defaultText);
    if (!(key.flags & kAppWrittenOnly)) {
      text = lines.Value(key.name, key.defaultText);
      if ((key.flags & kAppEmptyToDefault) && TrimView(text).empty()) text = key.defaultText;
    }
    bool isText = std::holds_alternative<std::string VlmIniValues::*>(key.member);
    // An empty folder stays empty; a slash added to it would turn it into the root folder.
    if (isText && (key.flags & kAppFolder) && !text.empty()) text = IncludeTrailingSlash(ToSlashPath(text));
    // A malformed number reads as the default: IF_LEFTPANEL with "abc" gives 200.
    std::visit([&](auto member) { ParseSetting(values.*member, text, key.defaultText); }, key.member);
  }
  AnchorAppFolders(*this, settingsFile_);
  programVersion = build::kFileVersion;
  // Set after the loop, which has just put the empty default there; the next save writes this
  // version.
  VERSIONNR = programVersion;
  runStart = NowDateTime();
  templateListFetched = false;
  FreeNavigation = false;
  wizardIconCache.clear();
  wizardPageTypes = ReadFileSection(ProgramFolder() + "webtemplates/___shared/site.ini", "WIZPAGETYPES", true);
}

void TVLMIni::SaveSettings() {
  std::string text;
  int group = 1;
  const VlmIniValues& values = *this;
  for (const AppKey& key : kAppKeys) {
    // Tested before unset keys are skipped, so the blank lines appear even when a group's first
    // key is left out.
    if (key.group != group) {
      text += key.group == 5 ? "\r\n\r\n" : "\r\n";
      group = key.group;
    }
    std::string value = std::visit([&](auto member) { return SettingText(values.*member); }, key.member);
    bool isBool = std::holds_alternative<bool VlmIniValues::*>(key.member);
    // A skipped key reads as its default next time, so this flag suits only keys whose default is
    // empty or FALSE.
    if ((key.flags & kAppWrittenWhenSet) && (isBool ? value == "FALSE" : value.empty())) continue;
    if (key.name == "PHP_EXT") value = key.defaultText;
    if (key.flags & kAppPassword) value = ProtectForSave(value, PasswordLegacy::kAsEntered);
    text.append(key.name).append(" ").append(value).append("\r\n");
  }
  EnsureFileFolder(settingsFile_);
  WriteFileAtomic(settingsFile_, text);
}

std::string TVLMIni::ReadKey(std::string_view key, std::string_view defaultValue) const {
  // The file is read at each call, so unsaved changes do not show, and the key's flags are not
  // applied to the value.
  return SettingsLines(LoadTextFile(settingsFile_), ' ').Value(key, defaultValue);
}

void TVLMIni::LoadBoxStylePresets() {
  int userCount = 0;
  std::string all = LoadPresetList("boxstyles.ini", userCount, {.listOnly = true, .withBlocks = true});
  auto marker = all.find(kBoxStylesMarker);
  std::string names = marker == std::string::npos ? all : all.substr(0, marker);
  boxStylePresets = marker == std::string::npos ? std::string() : all.substr(marker + kBoxStylesMarker.size());
  // "A" and "B" on two lines become "A|B|", each name ended by a bar.
  boxStyleNames = ReplaceAll(names, "\r\n", "|") + "|";
}

MainWindowPlacement ParseMainPos(std::string_view mainPos) {
  MainWindowPlacement placement;
  // "|10|20|800|600|" has an empty first field, so left is field 2; an empty text counts as
  // maximized.
  placement.maximized = mainPos.empty() || GetField(mainPos, 1) == "MAX";
  if (placement.maximized) return placement;
  placement.left = ParseInt(GetField(mainPos, 2), 0);
  placement.top = ParseInt(GetField(mainPos, 3), 0);
  placement.width = ParseInt(GetField(mainPos, 4), 800);
  placement.height = ParseInt(GetField(mainPos, 5), 600);
  return placement;
}

std::string FormatMainPos(const MainWindowPlacement& p) {
  if (p.maximized) return "MAX|";
  return "|" + std::to_string(p.left) + "|" + std::to_string(p.top) + "|" + std::to_string(p.width) + "|" +
         std::to_string(p.height) + "|";
}

TVLMIni* VlmIni() { return Instance(); }

TVLMIni* SetVlmIni(TVLMIni* settings) {
  TVLMIni* previous = Instance();
  // Only the pointer changes: the former object is not deleted, and the caller can put it back
  // later.
  Instance() = settings;
  return previous;
}

}  // namespace vlm
