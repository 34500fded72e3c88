// The Forms dialog: a request, newsletter or login form widget, its layout
// edited in the mini editor (FORM LAYOUT), its identity, size, addresses and
// messages (SETTINGS) and the form as the build writes it (PREVIEW). A new
// widget first asks for its type.
#pragma once
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "specialpages/core/forms_plugin/forms_settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vlm {

class Tfrm_FieldsWeb;

namespace browser {
class BrowserView;
}
class PresetBar;
class Tfrm_minieditor;
struct PluginEditorCall;

// Where the edited widget sits.
struct FormsDialogPage {
  std::string projectFolder;  // ends in "/"
  std::string pageFolder{};   // below web/, ending in "/"; "rnd/" in a randomizer entry
  bool inRandomizer = false;
  bool root = false;
  int charset = 0;
  int pageId = 0;
  int pageType = -1;
  std::string language{};
};

class Tfrm_forms : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_forms(FormsDialogPage page, QWidget* parent = nullptr);
  ~Tfrm_forms() override;

  // An existing widget's marker; a new widget shows the type choice instead.
  void LoadForm(const std::string& marker, bool focus);
  void LoadSettings(const std::string& settingsText, bool settingsOnly);
  // The settings text from the controls (identity left out for presets).
  std::string GetSettings(bool forPreset);
  // The widget's marker after OK, its layout files written.
  const std::string& Result() const { return result_; }
  int Kind() const { return kind_; }
  int WidgetId() const { return widgetId_; }
  void RefreshPreview();
  // The layout in the mini editor, as its file stores it.
  std::string StoredLayout() const;

  QGroupBox* GroupBox2;  // "PLEASE SELECT FORM TYPE"
  QPushButton *btn_requestForm, *btn_newsletterForm, *btn_loginForm;
  QTabWidget* pc_main;
  QWidget *tab_layout, *tab_settings, *tab_preview;
  PresetBar* presets = nullptr;
  QPushButton* btn_refresh;
  QGroupBox *gb_formsettings, *gr_notification_emails, *gr_newsletter, *gr_newslettermessage, *gr_submitmessage,
      *gr_login;
  QWidget* panel_linkedto;
  QLineEdit *ed_formName, *ed_formTitle, *ed_formId, *ed_formWidth, *ed_formHeight, *ed_linkedTo;
  QComboBox* cmb_formFloat;
  QLabel* lbl_widgetId;
  QLineEdit *ed_requestEmail, *ed_requestBcc, *ed_requestFrom, *ed_newsEmail, *ed_newsFrom;
  QPushButton *btn_requestAdmin, *btn_requestAutoReply, *btn_newsAdmin, *btn_newsSubscribe, *btn_newsUnsubscribe,
      *btn_newsLabels;
  QCheckBox *chb_autoreply, *chb_forbidurls, *chb_defaultLogin;
  QPlainTextEdit *memo_subscribe, *memo_unsubscribe, *memo_submit, *memo_loginhtmlwhenlogged;
  QComboBox* cmb_startPage;
  browser::BrowserView* chrome = nullptr;  // made when the preview is first shown

 private:
  void BuildTypeChoice();
  void BuildSettingsTab();
  void ChooseType(int kind);
  void ShowGroupsOfKind();
  void FillStartPages();
  void EditMailTexts(QPushButton* below, std::string& subject, std::string& message, const char* macros);
  void LoadLayoutFile(const std::string& file);
  // A preset's layout lies beside the presets as <name>.rvf.
  static std::string PresetLayoutFile(const std::string& name);
  void LoadPresetLayout(const std::string& presetName);
  void SavePresetLayout(const std::string& presetName);
  void Accept();
  int MiniEditorWidth() const;
  // A field palette sits beside the layout while the dialog is open,
  // listing the form kind's fields for the mini editor.
  void AddPalette();
  void ReleasePalette();

  FormsDialogPage page_;
  int kind_ = kNoFormKind;
  int widgetId_ = 0;
  FormsSettings texts_;  // the mail texts and what the controls do not show
  std::string result_;
  std::unique_ptr<Tfrm_minieditor> mini_;
  Tfrm_FieldsWeb* palette_ = nullptr;
};

// The three kind buttons in Box, each with its explanation, named by Names
// (request, newsletter, login); a click calls Choose with the kind.
std::array<QPushButton*, 3> AddFormKindChoice(QGroupBox* box, const std::array<const char*, 3>& names,
                                              std::function<void(int kind)> choose);

// The start pages of a login form: the current page, with FirstAvailable the
// first page the visitor may see, then the project's pages (W_ID as data).
void FillStartPageList(QComboBox* list, int charset, bool firstAvailable);
// Makes the page the project's default login page, or no longer.
void MarkDefaultLoginPage(int pageId, bool on);
// The project's addresses and the template's newsletter texts.
FormTextDefaults CurrentFormTextDefaults();

// Where an editor call's widget sits.
FormsDialogPage FormsDialogPageOf(const PluginEditorCall& call);

// The editor entry of the kind "forms": the dialog on the call's marker; the
// new marker on OK, the marker unchanged on Cancel.
std::string EditFormsPlugin(const PluginEditorCall& call);

}  // namespace vlm
