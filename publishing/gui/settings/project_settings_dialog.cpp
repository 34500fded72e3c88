/*
 * Builds the project settings window, carries values between its widgets and the project's
 * settings, and reacts to edits while it is open. Widgets are looked up by object name, so the
 * panels have to exist before rules are connected or values loaded. Values go from WebIni() into
 * model_ and on into the widgets; StoreSettingsWidgets brings them back, and Confirm validates and
 * saves the model before starting the site work that the save calls for. The field rules are
 * connected before the load, so loading_ holds them off until the widgets are filled.
 */
#include "publishing/gui/settings/project_settings_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/web/product_links.h"
#include "publishing/core/settings/settings_controls.h"
#include "publishing/gui/settings/settings_binding.h"
#include "publishing/gui/settings/settings_test_browser.h"
#include "site/core/operations/web_module.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/gui/drop_down_form.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {

constexpr int kPanelCount = 11;

// Keeps a line edit's text to what a key filter of the model lets through.
void FilterKeys(QLineEdit* edit, char (*filter)(char)) {
  // textEdited fires for typing but not for setText, so putting the filtered text back does not
  // call this handler again. The filter returns 0 to drop a character; any other result is what
  // gets kept, so it may also replace one.
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, filter](const QString& typed) {
    std::string kept;
    for (char c : typed.toStdString())
      if (const char k = filter(c)) kept += k;
    if (Q(kept) != typed) edit->setText(Q(kept));
  });
}

}  // namespace

ProjectSettingsDialog::ProjectSettingsDialog(QWidget* parent) : TfrmDefaultDialog(parent) {
  setObjectName("projectSettingsForm");
  setWindowTitle("Project Settings");
  BuildFrame();
  ConnectFieldRules();
  ConnectTools();
  ConnectEditorTools();
  LoadSettings();
  connect(btn_Ok, &QPushButton::clicked, this, &ProjectSettingsDialog::Confirm);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  // finished comes after both accept and reject, so a database script left by a test is removed
  // whichever way the dialog closes.
  connect(this, &QDialog::finished, this, [this] { ForgetMySqlScript(); });
  resize(900, 640);
}

ProjectSettingsDialog::~ProjectSettingsDialog() = default;

void ProjectSettingsDialog::BuildFrame() {
  auto* row = new QHBoxLayout(panelMain);
  auto* column = new QVBoxLayout;
  for (int number = 1; number <= kPanelCount; ++number) {
    auto* title = new QLabel(Q(ProjectSettingsPanel(number).listTitle), panelMain);
    title->setObjectName(QString("title%1").arg(number));
    title->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal; eventFilter turns mouse releases on these labels into
    // ShowPanel calls. Panel n sits at titles_[n - 1].
    title->installEventFilter(this);
    titles_.push_back(title);
    column->addWidget(title);
  }
  column->addStretch(1);
  row->addLayout(column);

  auto* right = new QVBoxLayout;
  title_ = new QLabel(Q(ProjectSettingsPanel(1).title), panelMain);
  title_->setObjectName("panelTitle");
  title_->setStyleSheet("font-weight: bold; font-size: 14pt");
  description_ = new QLabel(Q(ProjectSettingsPanel(1).description), panelMain);
  description_->setObjectName("panelDescription");
  description_->setWordWrap(true);
  right->addWidget(title_);
  right->addWidget(description_);
  panels_ = new QStackedWidget(panelMain);
  // This empty page also makes the stack index equal the panel number, which ShowPanel relies on.
  panels_->addWidget(new QWidget(panels_));  // panel 0: none shown
  for (int number = 1; number <= kPanelCount; ++number) {
    // The page comes from the panel's description; panels 1, 5, 7 and 11 then get hand-built parts
    // added. Panels 7 and 11 share one builder, with the flag telling the mobile one apart.
    QWidget* page = BuildSettingsPanel(number, panels_);
    if (number == 1) BuildMirrorPanel(page);
    if (number == 5) BuildBackupPanel(page);
    if (number == 7 || number == 11) BuildScriptsPanel(page, number == 11);
    auto* scroll = new QScrollArea(panels_);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    panels_->addWidget(scroll);
  }
  right->addWidget(panels_, 1);
  // Stays empty until a test runs; ShowBrowser then puts the browser here, below the panels.
  browserHost_ = new QVBoxLayout;
  right->addLayout(browserHost_);
  row->addLayout(right, 1);
}

// Fills the model first, then the lists whose entries come from disk or the project, and then the
// widgets from the model. The lists have to be populated before LoadSettingsWidgets so that it
// works on their final entries.
void ProjectSettingsDialog::LoadSettings() {
  const TWebIni& settings = *WebIni();
  model_.Load(settings);
  ShowSettingsRow(Field<QWidget>("playerLicense"), IsFolder(ProgramFolder() + "webtemplates/___shared/jwplayer6"));
  auto* skins = Field<QComboBox>("editorSkin");
  skins->clear();
  for (const FolderEntry& entry : ListFolderEntries(ProgramFolder() + "webtemplates/___shared/tiny_mce/skins/"))
    if (entry.isFile && entry.name.ends_with(".zip")) skins->addItem(Q(entry.name));
  auto* folders = Field<QListWidget>("optimizationExclude");
  folders->clear();
  if (Project())
    for (const std::string& name : SplitTextLines(Project()->ListWebFolders("")))
      if (!name.empty()) {
        auto* item = new QListWidgetItem(Q(name), folders);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
      }
  loading_ = true;  // the field rules store the fields; not while half of them are filled
  LoadSettingsWidgets(*this, model_);
  loading_ = false;
  FillMirrorChoice("");
  // setCurrentText does not emit activated, the signal ChooseEditor is connected to, so showing
  // the stored editor does not start an installation.
  Field<QComboBox>("editorChoice")->setCurrentText(Q(EditorChoiceFor(settings.EDITOR_TYPE)));
  ShowEditorOptions(settings.EDITOR_TYPE);
  ShowAvatar();
  // The rules were held off during the load, so they run once here to bring visibility and
  // enabling in line with the loaded values.
  UpdateFieldStates();
}

// Recomputes every dependent state from the widgets instead of tracking which field changed, so it
// can be called after any edit. It also refreshes model_ as a side effect.
void ProjectSettingsDialog::UpdateFieldStates() {
  if (loading_) return;
  auto* url = Field<QLineEdit>("projectUrl");
  MarkEditByPrefix(*url, "http://", "https://");
  Field<QLabel>("urlWarning")->setVisible(!HasWebPrefix(url->text()));
  // The account's fields take part only when the site goes by FTP; the
  // folder's stay open, as choosing a folder switches to it.
  const bool byFtp = Field<QComboBox>("uploadToFolder")->currentIndex() == 0;
  for (const char* name : {"ftpHost", "ftpRemoteFolder", "ftpUser", "ftpPassword", "ftpPassive", "ftpServerType",
                           "ftpPbsz", "ftpCaFile", "ftpCompress", "btnReuploadFtp", "btnTestUpload"})
    Field<QWidget>(name)->setEnabled(byFtp);
  const int serverType = Field<QComboBox>("ftpServerType")->currentIndex();
  // The check box belongs to server types 1 and 2; with index 0, for example, it is hidden, though
  // its value is still read by AccountCheck.
  Field<QCheckBox>("ftpPbsz")->setVisible(serverType == 1 || serverType == 2);
  ShowSettingsRow(Field<QWidget>("fullBackupDays"), Field<QComboBox>("backupType")->currentIndex() == 0);
  // The login comparison below reads model_, so the fields must be stored first or it would judge
  // the previous edit.
  StoreSettingsWidgets(*this, model_);
  const bool loginChanged = WebIni() && AdminLoginChanged(model_, *WebIni());
  Field<QLabel>("adminNote")->setVisible(loginChanged);
  // The online administration can be opened only while the login in the fields matches the saved
  // one; after a change the note is shown instead.
  Field<QPushButton>("btnOpenAdmin")->setEnabled(!loginChanged);
}

void ProjectSettingsDialog::ConnectFieldRules() {
  const auto update = [this] { UpdateFieldStates(); };
  for (const char* name : {"projectUrl", "adminUser", "adminPassword", "adminNickname", "adminEmail"})
    connect(Field<QLineEdit>(name), &QLineEdit::textChanged, this, update);
  for (const char* name : {"uploadToFolder", "ftpServerType", "backupType"})
    connect(Field<QComboBox>(name), &QComboBox::currentIndexChanged, this, update);
  FilterKeys(Field<QLineEdit>("chmod"), ChmodKeyFilter);
  FilterKeys(Field<QLineEdit>("chmodUpload"), ChmodKeyFilter);
  FilterKeys(Field<QLineEdit>("mysqlPrefix"), DatabasePrefixKeyFilter);
  FilterKeys(Field<QLineEdit>("mysqlDatabase"), DatabaseNameKeyFilter);

  // clicked is emitted for the user's action and not for setChecked, so loading the settings asks
  // nothing and unchecking the box below does not come back here.
  connect(Field<QCheckBox>("mysqlEnabled"), &QCheckBox::clicked, this, [this](bool checked) {
    if (!checked) return;
    // The MySQL fields are not among those that trigger UpdateFieldStates, so model_ may be behind
    // what was typed; the check needs the current values.
    StoreSettingsWidgets(*this, model_);
    switch (CheckMySqlEnable(model_)) {
      case MySqlEnableCheck::kMissingSettings:
        ShowMessage("Please Define MySQL settings first!", kIconWarning);
        Field<QCheckBox>("mysqlEnabled")->setChecked(false);
        break;
      case MySqlEnableCheck::kAskPrefix:
        if (!AskYesNo("Project Database Prefix is not defined!. Are you sure you will not use same database in "
                      "multiple projects?",
                      kIconWarning))
          Field<QCheckBox>("mysqlEnabled")->setChecked(false);
        break;
      case MySqlEnableCheck::kAllowed: break;
    }
  });
  connect(Field<QPushButton>("btnBrowseFolder"), &QPushButton::clicked, this, [this] {
    auto* folder = Field<QLineEdit>("uploadFolder");
    const QString chosen = QFileDialog::getExistingDirectory(this, "Select Upload Folder", folder->text());
    if (chosen.isEmpty()) return;
    // The folder is kept with a trailing slash: "D:/site" becomes "D:/site/", while a drive root
    // such as "D:/" already has one.
    folder->setText(chosen.endsWith('/') ? chosen : chosen + "/");
    // Index 1 is upload to a folder. If that changes the choice, currentIndexChanged runs
    // UpdateFieldStates, which disables the FTP fields.
    Field<QComboBox>("uploadToFolder")->setCurrentIndex(1);
  });
  connect(Field<QPushButton>("btnTimeZones"), &QPushButton::clicked, this,
          [] { OpenWebAddress("https://www.php.net/manual/en/timezones.php"); });
  auto* folders = Field<QListWidget>("optimizationExclude");
  // With this policy Qt builds the context menu from the actions added to the widget below.
  folders->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (bool on : {true, false}) {
    auto* action = new QAction(on ? "Select All" : "Deselect All", folders);
    connect(action, &QAction::triggered, folders, [folders, on] {
      for (int i = 0; i < folders->count(); ++i) folders->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    folders->addAction(action);
  }
}

void ProjectSettingsDialog::ShowPanel(int number) {
  for (QLabel* title : titles_) title->setStyleSheet("color: black; font-weight: normal; text-decoration: none");
  panel_ = number;
  // The browser shows a test started from an earlier view, so changing panels hides it; the object
  // is kept for the next test.
  if (browser_) browser_->hide();
  if (number < 1 || number > kPanelCount) {
    panels_->setCurrentIndex(0);
    return;
  }
  panels_->setCurrentIndex(number);
  const SettingsPanel& panel = ProjectSettingsPanel(number);
  title_->setText(Q(panel.title));
  description_->setText(Q(panel.description));
  titles_[static_cast<size_t>(number - 1)]->setStyleSheet("color: black; font-weight: bold");
  // The backups are read again each time the panel is shown, so the list follows changes on disk.
  if (number == 5) ListBackups();
}

void ProjectSettingsDialog::FormShow() {
  TfrmDefaultDialog::FormShow();
  // Each showing starts with no mirror switch recorded in the model.
  model_.mirrorSwitched = false;
  ShowScriptTab(false);
  ShowScriptTab(true);
}

// Nothing is saved until validation passes. A failed check brings up the panel that holds the
// problem, and a failed save leaves the dialog open with the fields as they are.
void ProjectSettingsDialog::Confirm() {
  StoreSettingsWidgets(*this, model_);
  // Validate fills this in with the number of the panel to show.
  int panel = 0;
  if (const std::string problem = model_.Validate(panel); !problem.empty()) {
    ShowPanel(panel);
    ShowMessage(problem);
    return;
  }
  TWebIni& settings = *WebIni();
  const SettingsSaveEffects effects = model_.Save(settings);
  if (!effects.saved) return;  // reported; the fields stay for another try
  if (Project()) Project()->LogHistory("backup path", Field<QLineEdit>("backupFolder")->text().toStdString());
  mainWindowPort().ShowProjectUrl(Field<QLineEdit>("projectUrl")->text().toStdString());
  TWeb_Module* module = Project() ? Project()->webModule.get() : nullptr;
  // Preparing the project takes precedence over building the site, so at most one of the two runs.
  // Without an open project or its module both are skipped, but the settings are already saved.
  if (effects.prepareProject && module) {
    module->PrepareProject({});
  } else if (effects.buildSite && module) {
    module->BuildSite({});
    buildServices().UpdateEditorLayout();
  }
  if (effects.renderMobilePages) buildServices().RenderMobilePages();
  accept();
}

// A release on a title is consumed here; other events go on to the base class. Index 0 is panel 1,
// hence the + 1.
bool ProjectSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease)
    for (size_t i = 0; i < titles_.size(); ++i)
      if (watched == titles_[i]) {
        ShowPanel(static_cast<int>(i) + 1);
        return true;
      }
  return TfrmDefaultDialog::eventFilter(watched, event);
}

void ProjectSettingsDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    OpenHelpEntry(0, ProjectSettingsPanel(panel_).helpEntry);
    return;
  }
  TfrmDefaultDialog::keyPressEvent(event);
}

}  // namespace vlm
