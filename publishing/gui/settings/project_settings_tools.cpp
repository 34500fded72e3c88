// The settings dialog's tools that act at once: the mirror editor, the
// history resets and the page scripts and headers.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/name_prompter.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/charsets.h"
#include "foundation/gui/controls/fold_panel.h"
#include "publishing/core/mirrors/mirror_switch.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "publishing/core/settings/history_reset.h"
#include "publishing/core/settings/mirror_editor.h"
#include "publishing/core/settings/script_blocks.h"
#include "publishing/gui/settings/project_settings_dialog.h"
#include "publishing/gui/settings/settings_binding.h"
#include "site/core/settings/stored_passwords.h"
#include "site/core/settings/web_ini.h"
#include "foundation/gui/text/qt_strings.h"

namespace vlm {
namespace {

// Each caption doubles as a lookup key: ScriptBlockName turns it, with the mobile flag, into the
// name of the stored block. A caption that yields an empty name gets no tab, so changing a text
// here also changes which block is read and written.
constexpr const char* kScriptTabs[] = {"META",       "DOC_TOP",   "<HEAD>...",     "</HEAD>",
                                       "...</BODY>", "<BODY>...", "GLOBAL SCRIPTS"};

// One text row of the mirror panel. The object name finds the widget again, and the key names the
// entry within the mirror's block.
struct MirrorField {
  const char* objectName;
  const char* caption;
  const char* key;
};
// BuildMirrorPanel and ShowMirror both walk this table, so a row added here gets its line edit,
// its write on typing and its refill without further code. The server type and the two check boxes
// have their own code in both methods.
constexpr MirrorField kMirrorEdits[] = {
    {"mirrorHost", "Host Name or IP Address", "FTPHOST"},
    {"mirrorRemoteFolder", "Remote Folder (Subfolder)", "FTPHOSTSUBDIR"},
    {"mirrorUser", "User Name", "FTPUSERID"},
    {"mirrorPassword", "Password", "FTPUSERPWD"},
    {"mirrorCaFile", "Trusted certificate (PEM file)", "FTPCAFILE"},
    {"mirrorSiteUrl", "Site Url", "SITEURL"},
};

}  // namespace

// Edits here go into model_.mirrorsText as they are made, through SetMirrorField, instead of being
// collected from the widgets later. The connected signals, textEdited, activated and clicked, come
// from the user's actions and not from setText, setCurrentIndex or setChecked. That lets
// ShowMirror fill the same widgets without writing the values back.
void ProjectSettingsDialog::BuildMirrorPanel(QWidget* panel) {
  mirrorFold_ = new TFoldPanel(panel);
  mirrorFold_->setObjectName("mirrorFold");
  mirrorFold_->SetCaption("FTP ACCOUNT MIRRORS");
  auto* form = new QFormLayout(mirrorFold_->Client());
  mirrorChoice_ = new QComboBox(mirrorFold_->Client());
  mirrorChoice_->setObjectName("mirrorChoice");
  form->addRow("Mirror Name", mirrorChoice_);
  auto* buttons = new QHBoxLayout;
  // The first element spells out std::pair so that the type of the whole braced list can be
  // deduced; the others convert to it.
  for (auto [name, caption] : {std::pair{"btnAddMirror", "Add Mirror"},
                               {"btnRemoveMirror", "Remove selected mirror"},
                               {"btnResetMirror", "Reset History"},
                               {"btnSwitchMirror", "Switch Mirror"}}) {
    auto* button = new QPushButton(caption, mirrorFold_->Client());
    button->setObjectName(name);
    buttons->addWidget(button);
  }
  form->addRow(buttons);
  for (const MirrorField& field : kMirrorEdits) {
    auto* edit = new QLineEdit(mirrorFold_->Client());
    edit->setObjectName(field.objectName);
    if (std::string_view(field.key) == "FTPUSERPWD") edit->setEchoMode(QLineEdit::Password);
    form->addRow(field.caption, edit);
    // The key is copied into the lambda because the loop's reference is gone by the time the user
    // types. The copied pointer stays valid, as it points to a string literal.
    connect(edit, &QLineEdit::textEdited, this, [this, key = field.key](const QString& text) {
      const std::string typed = S(text);
      // The password is trimmed and protected at each keystroke, so the mirrors text receives the
      // protected form. The user name is trimmed too, while the other fields keep their spaces as
      // typed.
      if (std::string_view(key) == "FTPUSERPWD")
        SetMirrorField(key, ProtectedPassword(Trim(typed)));
      else
        SetMirrorField(key, std::string_view(key) == "FTPUSERID" ? Trim(typed) : typed);
    });
  }
  auto* type = new QComboBox(mirrorFold_->Client());
  type->setObjectName("mirrorServerType");
  type->addItems({"FTP", "FTPES TLS", "FTPES SSL", "FTPS"});
  form->addRow("Server Type", type);
  // The item's index is what gets stored: choosing "FTPES SSL" writes "2" and shows Pbsz, while
  // indexes 0 and 3 hide it. The Pbsz box is created further down, which works because it is
  // looked up when the lambda runs.
  connect(type, &QComboBox::activated, this, [this](int index) {
    SetMirrorField("FTPSSL", std::to_string(index));
    Field<QCheckBox>("mirrorPbsz")->setVisible(index == 1 || index == 2);
  });
  for (auto [name, caption, key] :
       {std::tuple{"mirrorPassive", "Passive Mode", "FTPPASSIVE"}, {"mirrorPbsz", "Pbsz", "FTPPBSZ"}}) {
    auto* box = new QCheckBox(caption, mirrorFold_->Client());
    box->setObjectName(name);
    form->addRow(box);
    connect(box, &QCheckBox::clicked, this, [this, key = key](bool on) { SetMirrorField(key, BoolToText(on)); });
  }
  // The height comes from the client's size hint, so this has to follow the last added row; a row
  // added later would not be counted.
  mirrorFold_->setMinimumHeight(mirrorFold_->Client()->sizeHint().height() + 30);
  mirrorFold_->SetFoldStatus(TFoldStatus::fsCollapsed);
  // The cast is unchecked: the panel must already have a QFormLayout, as the pages made by
  // BuildSettingsPanel do.
  static_cast<QFormLayout*>(panel->layout())->addRow(mirrorFold_);

  connect(mirrorChoice_, &QComboBox::activated, this, [this] { ShowMirror(S(mirrorChoice_->currentText())); });
  connect(Field<QPushButton>("btnAddMirror"), &QPushButton::clicked, this,
          [this] { AddMirror(namePrompter().AskName("mirror name?", "", "")); });
  connect(Field<QPushButton>("btnRemoveMirror"), &QPushButton::clicked, this, [this] { RemoveSelectedMirror(); });
  // The question shows the host for the user to recognise, but the history is chosen by the
  // mirror's name. With no mirror in the list the click does nothing.
  connect(Field<QPushButton>("btnResetMirror"), &QPushButton::clicked, this, [this] {
    const std::string name = S(mirrorChoice_->currentText());
    if (name.empty()) return;
    if (AskYesNo("This will reset upload history for mirror: " + S(Field<QLineEdit>("mirrorHost")->text()) +
                 ". All files will be uploaded again, including  empty data files for special pages! Continue? "))
      DeleteUploadHistory(WebIni()->ProjectFolder(), HistoryKind::kMirror, name);
  });
  // Exchanges data between the main account and the chosen mirror. The main account is read from
  // its widgets and not from WebIni, so values typed but not yet confirmed take part. When
  // SwitchMirror returns false, neither the widgets nor WebIni are touched here.
  connect(Field<QPushButton>("btnSwitchMirror"), &QPushButton::clicked, this, [this] {
    const std::string name = S(mirrorChoice_->currentText());
    if (name.empty()) return;
    // The members are filled by position: host, remote folder, user, password, passive mode and
    // server type. Reordering the struct would silently mix up the strings.
    FtpAccountFields main{
        S(Field<QLineEdit>("ftpHost")->text()),      S(Field<QLineEdit>("ftpRemoteFolder")->text()),
        S(Field<QLineEdit>("ftpUser")->text()),      S(Field<QLineEdit>("ftpPassword")->text()),
        Field<QCheckBox>("ftpPassive")->isChecked(), Field<QComboBox>("ftpServerType")->currentIndex()};
    // SwitchMirror works on a copy of the address, which reaches the settings only after it has
    // succeeded.
    std::string companyUrl = WebIni()->COMPANYURL;
    if (!SwitchMirror(WebIni()->ProjectFolder(), model_.mirrorsText, name, main, companyUrl)) return;
    WebIni()->COMPANYURL = companyUrl;
    Field<QLineEdit>("projectUrl")->setText(Q(companyUrl));
    Field<QLineEdit>("ftpHost")->setText(Q(main.host));
    Field<QLineEdit>("ftpRemoteFolder")->setText(Q(main.remoteFolder));
    Field<QLineEdit>("ftpUser")->setText(Q(main.userId));
    Field<QLineEdit>("ftpPassword")->setText(Q(main.password));
    Field<QCheckBox>("ftpPassive")->setChecked(main.passive);
    Field<QComboBox>("ftpServerType")->setCurrentIndex(main.sslType);
    // The flag is set only after a successful switch. The mirror's fields are then read again,
    // because the switch was handed the mirrors text and may have changed this block.
    model_.mirrorSwitched = true;
    ShowMirror(name);
  });
}

// Rebuilds the list from the mirrors text. Qt selects the first item added to an empty combo box,
// so an empty select leaves the first mirror chosen. Changing the box from code does not emit
// activated, which is why ShowMirror is called here directly; with no mirrors it gets an empty
// name.
void ProjectSettingsDialog::FillMirrorChoice(const std::string& select) {
  mirrorChoice_->clear();
  for (const std::string& name : MirrorNames(model_.mirrorsText)) mirrorChoice_->addItem(Q(name));
  if (!select.empty()) mirrorChoice_->setCurrentText(Q(select));
  Field<QPushButton>("btnRemoveMirror")->setEnabled(mirrorChoice_->count() > 0);
  ShowMirror(S(mirrorChoice_->currentText()));
}

// Fills the fields from the named mirror's block. An empty name is looked up in an empty block, so
// the values of a mirror just removed do not stay on screen.
void ProjectSettingsDialog::ShowMirror(const std::string& name) {
  const std::string block = name.empty() ? "" : MirrorBlock(model_.mirrorsText, name);
  for (const MirrorField& field : kMirrorEdits) {
    std::string value = MirrorValue(block, field.key);
    // Undoes the protection applied while typing, so the edit holds the real password behind its
    // dots.
    if (std::string_view(field.key) == "FTPUSERPWD") value = RevealPassword(value, PasswordLegacy::kShifted);
    Field<QLineEdit>(field.objectName)->setText(Q(value));
  }
  // Text that gives no number falls back to 0, the plain FTP item. A stored 1 or 2 also shows the
  // Pbsz box, the same condition as in the server type's handler.
  const int type = ParseInt(MirrorValue(block, "FTPSSL"), 0);
  Field<QComboBox>("mirrorServerType")->setCurrentIndex(type);
  Field<QCheckBox>("mirrorPbsz")->setVisible(type == 1 || type == 2);
  Field<QCheckBox>("mirrorPbsz")->setChecked(ParseBoolExpr(MirrorValue(block, "FTPPBSZ")));
  Field<QCheckBox>("mirrorPassive")->setChecked(ParseBoolExpr(MirrorValue(block, "FTPPASSIVE")));
}

// Replaces one value in the chosen mirror's block, in memory. Without a chosen mirror there is no
// block to write to, and the edit is dropped.
void ProjectSettingsDialog::SetMirrorField(const char* key, const std::string& value) {
  const std::string name = S(mirrorChoice_->currentText());
  if (!name.empty()) model_.mirrorsText = SetMirrorValue(model_.mirrorsText, name, key, value);
}

// The vlm:: prefix is needed because this method hides the free function of the same name. That
// function returns the name it really used, for example "backup_server_" for "Backup Server!", and
// the list must select that one and not the answer. An empty result leaves the list as it is.
void ProjectSettingsDialog::AddMirror(const std::string& answer) {
  const std::string name = vlm::AddMirror(model_.mirrorsText, answer);
  if (name.empty()) return;
  FillMirrorChoice(name);
}

// The name is taken before the text changes. Refilling with no selection then shows the first
// remaining mirror, or blank fields after the last one.
void ProjectSettingsDialog::RemoveSelectedMirror() {
  const std::string name = S(mirrorChoice_->currentText());
  if (name.empty()) return;
  RemoveMirror(model_.mirrorsText, name);
  FillMirrorChoice("");
}

// --- Scripts and headers.

void ProjectSettingsDialog::BuildScriptsPanel(QWidget* panel, bool mobile) {
  auto* tabs = new QTabBar(panel);
  tabs->setObjectName(mobile ? "mobileScriptTabs" : "scriptTabs");
  for (const char* tab : kScriptTabs)
    if (!ScriptBlockName(tab, mobile).empty()) tabs->addTab(tab);
  // One editor serves all the tabs, so changing the tab replaces its text with the new tab's
  // stored block.
  auto* editor = new QPlainTextEdit(panel);
  editor->setObjectName(mobile ? "mobileScriptEditor" : "scriptEditor");
  editor->setMinimumHeight(300);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("Save", panel);
  save->setObjectName(mobile ? "btnMobileScriptSave" : "btnScriptSave");
  auto* defaults = new QPushButton("Default", panel);
  defaults->setObjectName(mobile ? "btnMobileScriptDefault" : "btnScriptDefault");
  buttons->addWidget(save);
  buttons->addWidget(defaults);
  if (!mobile) {
    auto* presets = new QComboBox(panel);
    presets->setObjectName("scriptPresets");
    presets->addItems({"presets...", "IPad resize meta"});
    buttons->addWidget(presets);
    // Item 0 is only a title. The viewport line is appended unless the text already has one, in
    // upper or lower case, and the box returns to item 0 so that the preset can be picked again.
    connect(presets, &QComboBox::activated, this, [this, presets, editor](int index) {
      if (index == 1 && !editor->toPlainText().contains("name=\"viewport\"", Qt::CaseInsensitive))
        editor->appendPlainText("<meta name=\"viewport\" content=\"width=980,maximum-scale=1.0\" />");
      presets->setCurrentIndex(0);
    });
  }
  buttons->addStretch(1);
  auto* form = static_cast<QFormLayout*>(panel->layout());
  form->addRow(tabs);
  form->addRow(editor);
  form->addRow(buttons);
  // Slot 0 belongs to the desktop panel and slot 1 to the mobile one. The slots are filled before
  // the signal is connected, since ShowScriptTab reads them. The tabs were added earlier still, so
  // Qt's signal for the first tab does not reach it.
  const int side = mobile ? 1 : 0;
  scriptTabs_[side] = tabs;
  scriptEditors_[side] = editor;
  connect(tabs, &QTabBar::currentChanged, this, [this, mobile] { ShowScriptTab(mobile); });
  connect(save, &QPushButton::clicked, this, [this, mobile] { SaveScriptTab(mobile); });
  // Passing false to ReadScriptBlock is the one difference from the read in ShowScriptTab. The
  // result goes into the editor only and is stored when the user presses Save.
  connect(defaults, &QPushButton::clicked, this, [this, mobile, tabs, editor] {
    const std::string block = ScriptBlockName(S(tabs->tabText(tabs->currentIndex())), mobile);
    const TWebIni& settings = *WebIni();
    editor->setPlainText(
        QString::fromStdU16String(CharsetToWide(ReadScriptBlock(settings, block, false), 0, settings.UNICODE2)));
  });
}

// Converts the block from the project's charset to UTF-16 for the editor. SaveScriptTab converts
// back with the same arguments; the two must stay matched or non-ASCII text would change on a
// round trip.
void ProjectSettingsDialog::ShowScriptTab(bool mobile) {
  QTabBar* tabs = scriptTabs_[mobile ? 1 : 0];
  const std::string tab = S(tabs->tabText(tabs->currentIndex()));
  const TWebIni& settings = *WebIni();
  scriptEditors_[mobile ? 1 : 0]->setPlainText(QString::fromStdU16String(
      CharsetToWide(ReadScriptBlock(settings, ScriptBlockName(tab, mobile)), 0, settings.UNICODE2)));
  // The presets box exists on the desktop panel only, and its one preset is a meta tag, so it
  // shows with the META tab alone.
  if (!mobile) Field<QComboBox>("scriptPresets")->setVisible(tab == "META");
}

// Stores the block at once and leaves a flag in the model for the later work. A mobile block asks
// for the mobile pages, a desktop block for a preparation, and GLOBAL_JS for neither.
void ProjectSettingsDialog::SaveScriptTab(bool mobile) {
  QTabBar* tabs = scriptTabs_[mobile ? 1 : 0];
  const std::string tab = S(tabs->tabText(tabs->currentIndex()));
  const std::string block = ScriptBlockName(tab, mobile);
  if (mobile)
    model_.mobileRenderingNeeded = true;
  else if (block != "GLOBAL_JS")
    model_.prepareNeeded = true;
  TWebIni& settings = *WebIni();
  SaveScriptBlock(settings, block,
                  WideToCharset(scriptEditors_[mobile ? 1 : 0]->toPlainText().toStdU16String(), 0, settings.UNICODE2));
}

// Connects buttons that come from the layout rows, so the panels must have been built first; the
// buttons are looked up by object name.
void ProjectSettingsDialog::ConnectTools() {
  // Both re-upload buttons share this lambda, and each connection keeps its own copy, so it may
  // outlive this method. The flag picks the target named in the question as well as the history
  // that is dropped.
  const auto reupload = [this](bool local) {
    const std::string target =
        local ? "directory: " + S(Field<QLineEdit>("uploadFolder")->text()) : S(Field<QLineEdit>("ftpHost")->text());
    if (AskYesNo("This will reset data upload history for " + target +
                 ". All data files will be uploaded again, including  empty data files for special pages! "
                 "Continue? "))
      DropDataUploadHistory(WebIni()->ProjectFolder(), local);
  };
  connect(Field<QPushButton>("btnReuploadFtp"), &QPushButton::clicked, this, [reupload] { reupload(false); });
  connect(Field<QPushButton>("btnReuploadLocal"), &QPushButton::clicked, this, [reupload] { reupload(true); });
  connect(Field<QPushButton>("btnTestUpload"), &QPushButton::clicked, this, [this] { RunUploadTest(); });
  connect(Field<QPushButton>("btnTestMySql"), &QPushButton::clicked, this, [this] { RunMySqlTest(); });
}

}  // namespace vlm
