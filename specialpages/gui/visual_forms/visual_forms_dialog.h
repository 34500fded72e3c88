// The visual Forms dialog: a request, newsletter or login form laid out in
// the form builder page of the embedded browser (FORM LAYOUT), with the
// login settings (SETTINGS) and the mail texts (NOTIFICATIONS). The builder
// posts the layout and its values back; OK asks it to, and closes when the
// post arrives.
#pragma once
#include <functional>
#include <string>

#include "foundation/gui/dialogs/default_dialog.h"
#include "specialpages/core/visual_forms/visual_form_settings.h"
#include "specialpages/gui/forms/forms_dialog.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vlm {

namespace browser {
class BrowserView;
}
class PresetBar;

class Tfrm_forms_visual : public TfrmDefaultDialog {
  Q_OBJECT

 public:
  explicit Tfrm_forms_visual(FormsDialogPage page, QWidget* parent = nullptr);
  ~Tfrm_forms_visual() override;

  // A marker (or a new form's seed text) into the dialog and the builder.
  void SetupForm(const std::string& marker);
  void LoadSettings(const std::string& settingsText, bool withLayout);
  std::string GetSettings(bool forPreset);
  // Fills the builder page with the layout and shows it.
  void LoadBuilder(const std::string& layout);
  // Runs the builder's save; its post arrives through HandleBuilderPost.
  void RequestBuilderSave();
  void HandleBuilderPost(const std::string& body);
  // Runs the builder's save and waits a few seconds at most for its post,
  // so that what follows sees the layout as the builder shows it.
  void SaveBuilderNow();

  const std::string& Result() const { return result_; }
  int Kind() const { return settings_.form.kind; }
  int FormNumber() const { return settings_.form.id; }
  const std::string& BuilderFile() const { return builderFile_; }

  QGroupBox* panel_selecttype;
  QPushButton *btn_ip_request, *btn_ip_newsletter, *btn_ip_login;
  PresetBar* presets = nullptr;
  QTabWidget* pc_main;
  QWidget *tab_content, *tab_settings, *tab_notifications;
  browser::BrowserView* chrome;
  QGroupBox* gr_login;
  QComboBox* cmb_loginpage;
  QPlainTextEdit* memo_loginhtmlwhenlogged;
  QCheckBox* chb_setasdefaultlogin;
  QWidget *panel_request_emails, *panel_newsletter_emails;
  QAction* Action1;  // Help, F1
  QPushButton *btn_adminNotification_mail, *btn_autoReply_mail, *btn_adminNotification_news, *btn_newletter_subscribe,
      *btn_newletter_unsubscribe, *btn_newsletter_label;

 private:
  void BuildKindChoice();
  void BuildSettingsTabs();
  void ShowTabsOfKind();
  void FillLoginPages();
  void Accept();
  std::string IdentifierProblem() const;

  FormsDialogPage page_;
  VisualFormSettings settings_;
  std::string numberText_ = "0";  // the number as the marker gave it
  std::string builderFile_;
  std::string themeOptions_;
  std::string result_;
  bool okPending_ = false;
  std::function<void()> afterSave_;  // while SaveBuilderNow waits
};

// The editor entry of the kind "visualforms": the dialog on the call's
// marker; the new marker on OK, the marker unchanged on Cancel.
std::string EditVisualFormPlugin(const PluginEditorCall& call);

}  // namespace vlm
