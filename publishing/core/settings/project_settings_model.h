// The project settings dialog's values without the window: loaded from the
// project settings, checked and saved back with the side effects of OK. A
// field's value is its text; check boxes hold "TRUE"/"FALSE", choices the
// item index (or for the backup type 0/1).
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace vlm {

class TWebIni;

// What OK set off beyond web.ini, for the caller to run.
struct SettingsSaveEffects {
  bool saved = false;              // web.ini written; false keeps the dialog open
  bool prepareProject = false;     // settings that pages are built from changed
  bool buildSite = false;          // REFRESHALL on and no preparation: a plain build
  bool renderMobilePages = false;  // a mobile script block was saved
  bool mainHistoryDeleted = false;
  bool localHistoryDeleted = false;
};

class ProjectSettingsModel {
 public:
  void Load(const TWebIni& settings);

  std::string Text(std::string_view objectName) const;
  void SetText(std::string_view objectName, std::string value);
  bool Checked(std::string_view objectName) const;
  void SetChecked(std::string_view objectName, bool on);

  // The message OK shows when it must keep the dialog open ("" when fine);
  // panel is the panel to show with it.
  std::string Validate(int& panel) const;

  // Stores every field, deletes the histories whose target changed, writes
  // the mirrors text and web.ini. A web.ini that cannot be written is
  // reported and saved stays false.
  SettingsSaveEffects Save(TWebIni& settings);

  // The dialog's copy of "mirrors.ini" and the flags its tools set.
  std::string mirrorsText;
  bool mirrorSwitched = false;
  bool prepareNeeded = false;
  bool mobileRenderingNeeded = false;

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> loaded_;  // the fields as Load filled them
};

// The editor choice shown for a stored EDITOR_TYPE: "INNOVA LIVE" for LIVE,
// "TINY_MCE" for TINY and TINY4, "NONE" for NONE, else "INNOVA LIVE".
std::string EditorChoiceFor(std::string_view editorType);

// The admin login note's condition: the login fields differ from the stored login.
bool AdminLoginChanged(const ProjectSettingsModel& model, const TWebIni& settings);

// Key filters of the fields: the character as typed, or 0 when dropped.
char ChmodKeyFilter(char c);
char DatabasePrefixKeyFilter(char c);
char DatabaseNameKeyFilter(char c);

enum class MySqlEnableCheck { kAllowed, kMissingSettings, kAskPrefix };
// Checking "Use MYSQL for ALL LIVE Pages": refused without host, database,
// user and password; a question when the prefix is empty.
MySqlEnableCheck CheckMySqlEnable(const ProjectSettingsModel& model);

}  // namespace vlm
