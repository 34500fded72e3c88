/*
 * Moves project settings between a settings object and a map of text fields keyed by control name,
 * with the control table deciding which fields exist and how each is converted. Load fills the map
 * through LoadedText and keeps a second copy of it; edits arrive through SetText, and Save turns
 * the fields back with SavedText. Save depends on its order: validation, comparison with the old
 * upload targets, storing, then the mirrors text and web.ini. The free functions answer single
 * questions about the fields or filter typed characters.
 */
#include "publishing/core/settings/project_settings_model.h"

#include <algorithm>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "publishing/core/settings/history_reset.h"
#include "publishing/core/settings/settings_controls.h"
#include "site/core/settings/stored_passwords.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string ProgramBackupFolder() { return ProgramFolder() + "backup/"; }

std::string Stored(const TWebIni& settings, std::string_view key) {
  const WebIniKey* k = FindWebIniKey(key);
  return k ? WebIniValueText(settings, *k) : "";
}

// Writes text into the settings member that the key names; an unknown key is ignored, just as
// Stored gives "" for it.
void Store(TWebIni& settings, std::string_view key, const std::string& text) {
  const WebIniKey* k = FindWebIniKey(key);
  if (!k) return;
  WebIniValues& values = settings;
  std::visit(
      [&](auto member) {
        // The key holds a pointer to a member of one of several types, and the type of that member
        // picks the conversion at compile time. For a number the current value is passed as the
        // fallback, so text that is no number leaves it as it was.
        auto& field = values.*member;
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, WebIniText>)
          field = text;
        else if constexpr (std::is_same_v<T, WebIniBool>)
          field = ParseBoolExpr(text);
        else
          field = ParseInt(text, field);
      },
      k->member);
}

// Counterpart of SavedText: a rule that changes the form of a value here needs the matching step
// there, or a value would alter with each load and save. Rules without a case are shown as stored.
std::string LoadedText(const SettingsControl& control, const std::string& stored) {
  switch (control.rule) {
    case FieldRule::kTrimmed:
    case FieldRule::kUrl:
    case FieldRule::kSessionPath: return Trim(stored);
    case FieldRule::kPassword: return RevealPassword(stored, PasswordLegacy::kShifted);
    // Undoes the saving steps in reverse: saving escapes the quotes first and the "%" form last,
    // so decoding comes first here.
    case FieldRule::kEscaped: return JsUnescapeQuotes(UrlDecode(stored));
    case FieldRule::kFirstItem: return ParseBoolExpr(stored) ? "0" : "1";
    case FieldRule::kBackupFolder: return stored.empty() ? ProgramBackupFolder() : stored;
    default: return stored;
  }
}

// The digit test comes first so that signs, spaces and letters are refused before the number is
// read. "644" passes, "555" is too low, and "7a5" fails on the letter.
bool IsChmod(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         ParseInt(text, 0) > 599;
}

// The stored text for a field; old is the stored text before.
std::string SavedText(const SettingsControl& control, const std::string& field, const std::string& old) {
  const std::string trimmed = Trim(field);
  switch (control.rule) {
    case FieldRule::kTrimmed:
    case FieldRule::kSaveTrimmed:
    case FieldRule::kSessionPath: return trimmed;
    case FieldRule::kPassword:
      // An unchanged password keeps its stored form, so saves are stable.
      return trimmed == RevealPassword(old, PasswordLegacy::kShifted) ? old : ProtectedPassword(trimmed);
    case FieldRule::kEscaped: return EscapeNonWordChars(JsEscapeQuotes(field, false), "%");
    case FieldRule::kUrl: return trimmed.empty() ? "" : NormalizeFolderUrl(trimmed, true);
    case FieldRule::kLocalFolder: return trimmed.empty() ? old : IncludeTrailingSlash(ToSlashPath(trimmed));
    case FieldRule::kChmod: return IsChmod(trimmed) ? trimmed : old;
    // The field holds the index of the chosen item, so the first item, "0", is stored as "TRUE",
    // and LoadedText turns that back into "0".
    case FieldRule::kFirstItem: return field == "0" ? "TRUE" : "FALSE";
    case FieldRule::kBackupFolder:
      // The program's own backup folder is stored as an empty text and worked out again on
      // loading, so the setting follows the program when its folder moves. Both sides get forward
      // slashes and a final slash before comparing, so another spelling of the same path still
      // matches.
      return trimmed.empty() || IncludeTrailingSlash(ToSlashPath(trimmed)) == ProgramBackupFolder()
                 ? ""
                 : IncludeTrailingSlash(ToSlashPath(trimmed));
    default: return field;
  }
}

}  // namespace

void ProjectSettingsModel::Load(const TWebIni& settings) {
  values_.clear();
  for (const SettingsControl& control : ProjectSettingsControls())
    values_[std::string(control.objectName)] = LoadedText(control, Stored(settings, control.key));
  // Save compares against this copy to find out which fields were edited since loading.
  loaded_ = values_;
  mirrorsText = kEmptyMirrors;
  ReadMirrorList(settings.ProjectFolder(), mirrorsText);
  mirrorSwitched = prepareNeeded = mobileRenderingNeeded = false;
}

std::string ProjectSettingsModel::Text(std::string_view objectName) const {
  // The map's transparent comparison lets a string_view be looked up without building a string
  // first.
  auto found = values_.find(objectName);
  return found == values_.end() ? "" : found->second;
}

void ProjectSettingsModel::SetText(std::string_view objectName, std::string value) {
  // Names missing from the control table are dropped, so the map never gains a field that Save
  // would not store.
  if (FindSettingsControl(objectName)) values_[std::string(objectName)] = std::move(value);
}

bool ProjectSettingsModel::Checked(std::string_view objectName) const { return ParseBoolExpr(Text(objectName)); }

void ProjectSettingsModel::SetChecked(std::string_view objectName, bool on) { SetText(objectName, BoolToText(on)); }

// Sets panel only together with a message; otherwise the caller's value stays as it was.
std::string ProjectSettingsModel::Validate(int& panel) const {
  if (Checked("uploadToFolder") && Trim(Text("uploadFolder")).empty()) {
    panel = 1;
    return "Upload to directory is enabled, but upload directory is not defined!";
  }
  return "";
}

SettingsSaveEffects ProjectSettingsModel::Save(TWebIni& settings) {
  SettingsSaveEffects effects;
  int panel = 0;
  if (const std::string problem = Validate(panel); !problem.empty()) {
    ShowMessage(problem);
    return effects;
  }
  const std::string project = settings.ProjectFolder();
  const std::string account = Trim(Text("ftpHost")) + Trim(Text("ftpRemoteFolder"));
  // The old target must be compared before the loop below overwrites settings with the new one.
  // After a mirror switch the main history is kept even though host and folder differ.
  if (!mirrorSwitched && settings.FTPHOST + settings.FTPHOSTSUBDIR != account) {
    DeleteUploadHistory(project, HistoryKind::kMainAccount);
    effects.mainHistoryDeleted = true;
  }
  if (IncludeTrailingSlash(ToSlashPath(Trim(Text("uploadFolder")))) != settings.UPLOADTODIR_DIR) {
    DeleteUploadHistory(project, HistoryKind::kLocalFolder);
    effects.localHistoryDeleted = true;
  }
  for (const SettingsControl& control : ProjectSettingsControls()) {
    // Read before Store, because SavedText falls back to the old text for an unchanged password,
    // an empty local folder or a refused chmod value.
    const std::string old = Stored(settings, control.key);
    const std::string field = Text(control.objectName);
    // Set on settings before TrySaveSettings runs, and read again below to decide on buildSite.
    if (control.rule == FieldRule::kSessionPath && field != old) settings.REFRESHALL = true;
    Store(settings, control.key, SavedText(control, field, old));
    // The field as loaded, not the stored text: an escaped text stored in
    // another form than the dialog writes would look changed on every OK.
    if (control.preparesProject && field != loaded_[std::string(control.objectName)]) prepareNeeded = true;
  }
  // Placed after the loop so that the check box as just saved decides, not the value from before.
  if (settings.GA_PLUGIN)
    CopyFolder(ProgramFolder() + "webtemplates/___shared/analytics/", project + "web/documents/analytics/", false, "*");
  // Written ahead of web.ini: when this fails, Save ends with saved still false and
  // TrySaveSettings is not called.
  if (!mirrorsText.empty()) {
    try {
      SaveTextFile(project + kMirrorsFile, mirrorsText);
    } catch (const FileError& e) {
      ShowMessage(e.what(), kIconError);
      return effects;
    }
  }
  // The history flags stay set in the returned effects even when saving fails, since those
  // deletions have already run.
  if (!settings.TrySaveSettings()) return effects;
  effects.saved = true;
  effects.prepareProject = prepareNeeded;
  // Preparation takes precedence over a plain build, so the two flags are never both set.
  effects.buildSite = !prepareNeeded && settings.REFRESHALL;
  effects.renderMobilePages = mobileRenderingNeeded;
  return effects;
}

std::string EditorChoiceFor(std::string_view editorType) {
  if (editorType == "TINY" || editorType == "TINY4") return "TINY_MCE";
  if (editorType == "NONE") return "NONE";
  return "INNOVA LIVE";
}

bool AdminLoginChanged(const ProjectSettingsModel& model, const TWebIni& settings) {
  // The field holds the password in plain form, so the stored one has to be revealed the same way
  // as in LoadedText before the two can be compared.
  return model.Text("adminUser") != settings.CA_USERNAME ||
         model.Text("adminPassword") != RevealPassword(settings.CA_PASSWORD, PasswordLegacy::kShifted);
}

namespace {
// The cast matters where char is signed: bytes above 127 would be negative there and pass as
// control keys. Control characters pass through the filters so that keys such as backspace keep
// working.
bool IsControlKey(char c) { return static_cast<unsigned char>(c) < 32; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
}  // namespace

// Only octal digits can be typed, as file modes are octal; the range is checked later by IsChmod.
char ChmodKeyFilter(char c) { return IsControlKey(c) || (c >= '0' && c <= '7') ? c : 0; }

char DatabasePrefixKeyFilter(char c) {
  return IsControlKey(c) || IsDigit(c) || IsLower(c) || IsUpper(c) || c == '_' ? c : 0;
}

char DatabaseNameKeyFilter(char c) {
  // Capitals are turned into small letters instead of being dropped, so typing "Shop" gives
  // "shop". The prefix filter above keeps them as typed.
  if (IsUpper(c)) return static_cast<char>(c - 'A' + 'a');
  return IsControlKey(c) || IsDigit(c) || IsLower(c) || c == '_' ? c : 0;
}

MySqlEnableCheck CheckMySqlEnable(const ProjectSettingsModel& model) {
  // All four connection fields are checked before the prefix, so the question about an empty
  // prefix comes up only once the connection is complete. Fields of blanks count as empty.
  for (const char* field : {"mysqlHost", "mysqlDatabase", "mysqlUser", "mysqlPassword"})
    if (Trim(model.Text(field)).empty()) return MySqlEnableCheck::kMissingSettings;
  return Trim(model.Text("mysqlPrefix")).empty() ? MySqlEnableCheck::kAskPrefix : MySqlEnableCheck::kAllowed;
}

}  // namespace vlm
