// The project settings dialog: a column of eleven panel titles, the chosen
// panel under its title and description, and OK saving the fields through
// the settings model with OK's effects. The panels' tools (mirrors, the
// connection and database tests, backups, scripts and headers, the online
// editor) act at once.
#pragma once
#include <QPointer>
#include <string>
#include <vector>

#include "foundation/gui/dialogs/default_dialog.h"
#include "publishing/core/settings/project_settings_model.h"
#include "publishing/gui/settings/settings_test_browser.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace vlm {

struct FtpAccountCheck;
class TFoldPanel;

class ProjectSettingsDialog : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit ProjectSettingsDialog(QWidget* parent = nullptr);
  ~ProjectSettingsDialog() override;

  // Shows panel 1..11; any other number shows the title column alone.
  void ShowPanel(int number);
  int PanelShown() const { return panel_; }
  // OK: checks, saves and closes, or keeps the dialog open with a message.
  void Confirm();
  ProjectSettingsModel& Model() { return model_; }

  // The tools (project_settings_tools.cpp, project_settings_tests.cpp,
  // project_settings_backups.cpp).
  void AddMirror(const std::string& answer);
  void RemoveSelectedMirror();
  void ShowMirror(const std::string& name);
  void RunUploadTest();
  void RunMySqlTest();
  void ListBackups();
  void DeleteCheckedBackups();
  void RecoverFromBackup();
  // The browser that shows the tests' pages (nullptr until a test ran).
  SettingsTestBrowser* TestBrowser() const { return browser_; }

 protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildFrame();
  void LoadSettings();
  void ConnectFieldRules();
  void BuildMirrorPanel(QWidget* panel);
  void BuildScriptsPanel(QWidget* panel, bool mobile);
  void BuildBackupPanel(QWidget* panel);
  void ConnectTools();
  void UpdateFieldStates();
  void FillMirrorChoice(const std::string& select);
  void SetMirrorField(const char* key, const std::string& value);
  void ShowScriptTab(bool mobile);
  void SaveScriptTab(bool mobile);
  void ChooseEditor(const QString& choice);
  void ShowEditorOptions(const std::string& type);
  // The user's language packs for the online editor.
  void InstallEditorLanguages();
  void ConnectEditorTools();
  void ShowAvatar();
  void ChooseAvatar();

  // Tests.
  static bool HasWebPrefix(const QString& text);
  FtpAccountCheck AccountCheck() const;
  bool UploadTestFieldsReady();
  void PlaceTestPage(const std::string& folder, const std::string& remote);
  void TestPageLoaded();
  void ShowTestError(const std::string& text, bool folderRemark);
  bool AllowTestNavigation(const std::string& url);
  void ShowBrowser();
  // Deletes the database script from where the test placed it.
  void ForgetMySqlScript();

  template <class W>
  W* Field(const char* name) const {
    return findChild<W*>(name);
  }

  ProjectSettingsModel model_;
  int panel_ = 0;
  bool loading_ = false;
  std::vector<QLabel*> titles_;
  QLabel* title_ = nullptr;
  QLabel* description_ = nullptr;
  QStackedWidget* panels_ = nullptr;
  TFoldPanel* mirrorFold_ = nullptr;
  QComboBox* mirrorChoice_ = nullptr;
  QTabBar* scriptTabs_[2] = {};
  QPlainTextEdit* scriptEditors_[2] = {};
  QListWidget* backupList_ = nullptr;
  std::string backupFolder_;  // the folder the list was read from
  QVBoxLayout* browserHost_ = nullptr;
  QPointer<SettingsTestBrowser> browser_;

  // Test state.
  std::string expectedFolder_, testedFolder_, testStamp_, testLog_;
  bool testPageShown_ = false;  // the loading page is the placed test page
  std::string mySqlOnServer_;   // the local file, or the remote folder, holding the script; "" none
  bool mySqlOverFtp_ = false;
};

}  // namespace vlm
