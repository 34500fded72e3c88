/*
 * Edits a request, newsletter or login form, whose layout is drawn by a builder page in the
 * embedded browser and whose other values live in settings_. SetupForm reads a marker, numbers a
 * new form and opens the builder through LoadBuilder. The page answers only by posting, and
 * HandleBuilderPost then stores the layout file and updates settings_. OK therefore takes two
 * steps: Accept checks the identifiers and asks the page to save, and the arriving save closes the
 * dialog with a new marker. The members okPending_ and afterSave_ tell that save who is waiting
 * for it.
 */
#include "specialpages/gui/visual_forms/visual_forms_dialog.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QEventLoop>
#include <QTimer>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/web/product_links.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "generation/core/engine/template_files.h"
#include "platform/browser/browser_view.h"
#include "plugins/core/editing/plugin_editors.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/editor/editor_config.h"
#include "specialpages/core/visual_forms/form_builder_page.h"
#include "plugins/core/randomizer/edited_area.h"
#include "specialpages/core/visual_forms/visual_form_layout.h"
#include "specialpages/gui/forms/mail_message_dialog.h"
#include "specialpages/gui/forms/newsletter_labels.h"

namespace vlm {
namespace {

// Each kind has its own preset file, and every value other than login and newsletter falls to the
// general one.
std::string PresetFileOf(int kind) {
  return kind == kLoginForm        ? "visual_forms_login.ini"
         : kind == kNewsletterForm ? "visual_forms_newsletter.ini"
                                   : "visual_forms.ini";
}

}  // namespace

Tfrm_forms_visual::Tfrm_forms_visual(FormsDialogPage page, QWidget* parent)
    : TfrmDefaultDialog(parent), page_(std::move(page)) {
  setObjectName("frm_forms_visual");
  setWindowTitle("Forms");
  resize(1000, 612);
  // While no kind is chosen, OK acts like Cancel; see Accept.
  settings_.form.kind = kNoFormKind;
  themeOptions_ = ListFormThemes(ProgramFolder(), true);
  // The filled builder page goes into the project, never into the program
  // folder, which may be shared or read-only; its style sheet stays in the
  // program folder, apart from the site's own text style sheets.
  builderFile_ = page_.projectFolder + "web/documents/form_builder2.html";

  auto* column = new QVBoxLayout(panelMain);
  BuildKindChoice();
  column->addWidget(panel_selecttype);
  pc_main = Named(new QTabWidget(panelMain), "pc_main");
  tab_content = new QWidget(pc_main);
  auto* content = new QVBoxLayout(tab_content);
  chrome = Named(new browser::BrowserView(tab_content), "chrome");
  content->addWidget(chrome);
  browser::BrowserHooks hooks;
  hooks.formPost = [this](const QUrl& pageUrl, const QUrl&, const QByteArray& body) {
    // Only the builder page this dialog wrote may post to it.
    const QString posting = QFileInfo(pageUrl.toLocalFile()).canonicalFilePath();
    // Canonical paths make two spellings of the same file compare equal. A missing file gives an
    // empty path, and without the first test two missing files would count as a match.
    if (posting.isEmpty() || posting != QFileInfo(QString::fromStdString(builderFile_)).canonicalFilePath()) return;
    HandleBuilderPost(body.toStdString());
  };
  chrome->SetHooks(hooks);
  chrome->SetPostTargets({.actionFiles = {"formbuilder_save.html"}, .fields = {}});
  pc_main->addTab(tab_content, "FORM LAYOUT");
  BuildSettingsTabs();
  column->addWidget(pc_main, 1);
  // The tabs stay hidden behind the choice of kind until SetupForm knows which of them apply.
  pc_main->hide();
  Action1 = new QAction("Help", this);
  Action1->setObjectName("Action1");
  Action1->setShortcut(QKeySequence::HelpContents);
  addAction(Action1);
  connect(Action1, &QAction::triggered, this, [this] {
    // The kind is read when help is asked for, since it is not yet known while the dialog is being
    // built. Before a choice, the last entry is opened.
    const int kind = settings_.form.kind;
    OpenHelpEntry(0, kind == kLoginForm        ? 1362140047LL
                     : kind == kNewsletterForm ? 1362140029LL
                     : kind == kRequestForm    ? 1362140007LL
                                               : 1362139985LL);
  });
  connect(btn_Ok, &QPushButton::clicked, this, &Tfrm_forms_visual::Accept);
  connect(btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The builder page is a working copy filled with this form's values, so it is removed on OK and
// Cancel alike; the layout itself is kept in a separate file.
Tfrm_forms_visual::~Tfrm_forms_visual() { DeleteFiles(builderFile_); }

void Tfrm_forms_visual::BuildKindChoice() {
  panel_selecttype = Named(new QGroupBox("PLEASE SELECT FORM TYPE", panelMain), "panel_selecttype");
  const auto buttons =
      AddFormKindChoice(panel_selecttype, {"btn_ip_request", "btn_ip_newsletter", "btn_ip_login"}, [this](int kind) {
        // A new form goes through the same door as a saved one: the button makes a marker that
        // holds the mode and nothing else. Having no ID, it leaves the id at 0, and SetupForm then
        // assigns a number.
        SetupForm("&settings=" + EscapeNonWordChars("mode=" + std::to_string(kind) + "\r\n", "%") + "&");
      });
  btn_ip_request = buttons[0];
  btn_ip_newsletter = buttons[1];
  btn_ip_login = buttons[2];
}

// The controls for all kinds are built at once, before the kind is known; ShowTabsOfKind later
// hides those that do not apply.
void Tfrm_forms_visual::BuildSettingsTabs() {
  tab_settings = new QWidget(pc_main);
  auto* settingsColumn = new QVBoxLayout(tab_settings);
  gr_login = Named(new QGroupBox("LOGIN SETTINGS", tab_settings), "gr_login");
  auto* login = new QVBoxLayout(gr_login);
  login->addWidget(new QLabel("Start Page", gr_login));
  cmb_loginpage = Named(new QComboBox(gr_login), "cmb_loginpage");
  login->addWidget(cmb_loginpage);
  auto* whenLogged = new QLabel(
      "HTML when loggged (enable \"Hide Protected Pages\" in project settings to use this feature) ", gr_login);
  whenLogged->setWordWrap(true);
  login->addWidget(whenLogged);
  memo_loginhtmlwhenlogged = Named(new QPlainTextEdit(gr_login), "memo_loginhtmlwhenlogged");
  login->addWidget(memo_loginhtmlwhenlogged);
  chb_setasdefaultlogin = Named(new QCheckBox("Set as default login page", gr_login), "chb_setasdefaultlogin");
  login->addWidget(chb_setasdefaultlogin);
  settingsColumn->addWidget(gr_login);
  settingsColumn->addStretch(1);
  pc_main->addTab(tab_settings, "SETTINGS");

  tab_notifications = new QWidget(pc_main);
  auto* mails = new QVBoxLayout(tab_notifications);
  panel_request_emails = Named(new QWidget(tab_notifications), "panel_request_emails");
  auto* requestRow = new QHBoxLayout(panel_request_emails);
  btn_adminNotification_mail =
      Named(new QPushButton("Admin Notification", panel_request_emails), "btn_adminNotification_mail");
  btn_autoReply_mail = Named(new QPushButton("Auto-Reply Email", panel_request_emails), "btn_autoReply_mail");
  requestRow->addWidget(btn_adminNotification_mail);
  requestRow->addWidget(btn_autoReply_mail);
  requestRow->addStretch(1);
  panel_newsletter_emails = Named(new QWidget(tab_notifications), "panel_newsletter_emails");
  auto* newsRow = new QHBoxLayout(panel_newsletter_emails);
  btn_adminNotification_news =
      Named(new QPushButton("Admin Notification", panel_newsletter_emails), "btn_adminNotification_news");
  btn_newletter_subscribe =
      Named(new QPushButton("Subscribe Confirmation", panel_newsletter_emails), "btn_newletter_subscribe");
  btn_newletter_unsubscribe =
      Named(new QPushButton("Unsubscribe Confirmation", panel_newsletter_emails), "btn_newletter_unsubscribe");
  btn_newsletter_label = Named(new QPushButton("Validation Labels", panel_newsletter_emails), "btn_newsletter_label");
  for (QPushButton* button :
       {btn_adminNotification_news, btn_newletter_subscribe, btn_newletter_unsubscribe, btn_newsletter_label})
    newsRow->addWidget(button);
  newsRow->addStretch(1);
  mails->addWidget(panel_request_emails);
  mails->addWidget(panel_newsletter_emails);
  mails->addStretch(1);
  pc_main->addTab(tab_notifications, "NOTIFICATIONS");

  // The mail buttons keep references to strings inside settings_. That works because loading and
  // saving assign to settings_ in place, so the strings stay where they are and a button edits the
  // current text. Holding settings_ by a replaceable pointer would leave these references
  // dangling.
  FormsSettings& s = settings_.form;
  const auto mail = [this](QPushButton* button, std::string& subject, std::string& message, const char* macros) {
    connect(button, &QPushButton::clicked, this,
            [button, &subject, &message, macros] { EditMailMessage(button, subject, message, macros); });
  };
  mail(btn_adminNotification_mail, s.emailSubject, s.mainMessage, "%FORM_DATA%|%IP%|%date%|");
  mail(btn_autoReply_mail, s.autoreplySubject, s.autoreplyMessage, "");
  mail(btn_newletter_subscribe, s.emailSubject, s.subscribeMessage, "%subscriber_id%|");
  mail(btn_newletter_unsubscribe, s.emailSubjectUnsubscribe, s.unsubscribeMessage, "");
  // In a newsletter form emailSubject already belongs to the subscribe confirmation, so the admin
  // notification uses autoreplySubject. In a request form the same two fields serve the admin mail
  // and the automatic reply.
  mail(btn_adminNotification_news, s.autoreplySubject, s.mainMessage, "%FORM_DATA%|%IP%|%TYPE%|%%sitename%%|");
  connect(btn_newsletter_label, &QPushButton::clicked, this,
          [this] { EditNewsletterLabels(this, settings_.form, page_.language, page_.charset); });
}

// The layout tab is left visible for all kinds. Request and newsletter forms add the notifications
// tab, each with its own row of buttons, and a login form adds the settings tab instead.
void Tfrm_forms_visual::ShowTabsOfKind() {
  const int kind = settings_.form.kind;
  pc_main->setTabVisible(pc_main->indexOf(tab_notifications), kind == kRequestForm || kind == kNewsletterForm);
  pc_main->setTabVisible(pc_main->indexOf(tab_settings), kind == kLoginForm);
  panel_request_emails->setVisible(kind == kRequestForm);
  panel_newsletter_emails->setVisible(kind == kNewsletterForm);
  gr_login->setVisible(kind == kLoginForm);
}

void Tfrm_forms_visual::FillLoginPages() { FillStartPageList(cmb_loginpage, page_.charset, true); }

void Tfrm_forms_visual::SetupForm(const std::string& marker) {
  // This has to run first: the kind and id it reads decide the tabs, the preset file and whether
  // the form needs a number.
  LoadSettings(VisualFormSettingsOfMarker(marker), false);
  panel_selecttype->hide();
  pc_main->show();
  pc_main->setCurrentWidget(tab_content);
  ShowTabsOfKind();
  FormsSettings& s = settings_.form;
  // The bar is created once, with the preset file of the current kind. The kind stays the same
  // afterwards, as the choice is hidden by now and a loaded preset keeps the form's own kind.
  if (!presets) {
    presets = new PresetBar(
        PresetFileOf(s.kind),
        [this] {
          // GetSettings(true) takes the layout from the project's file, so the builder's unsaved
          // changes must be written there first.
          SaveBuilderNow();
          return GetSettings(true);
        },
        [this](const std::string& preset) { LoadSettings(preset, true); }, panelMain);
    static_cast<QVBoxLayout*>(panelMain->layout())->insertWidget(0, presets);
  }
  if (s.id == 0 && WebIni()) {
    // A new form: the project's next number, never used again.
    TWebIni& project = *WebIni();
    // The counter is raised before it is read: FORMS_ID 7 becomes 8 and the form gets 8. The
    // number is used up at once, even if the dialog is then cancelled.
    s.id = ++project.FORMS_ID;
    const std::string number = std::to_string(s.id);
    // For number 8, a request form gets "frm_8" and "req_8", a newsletter "ne8" and "news_8". Each
    // starts with a letter because an identifier that starts with a digit is refused on OK.
    s.formId = (s.kind == kNewsletterForm ? "ne" : "frm_") + number;
    s.formName = (s.kind == kLoginForm ? "login_" : s.kind == kNewsletterForm ? "news_" : "req_") + number;
    s.width = page_.inRandomizer ? NewFormWidthInEntry() : "400";
    // The layout must be started before the LoadBuilder call below, which reads it back by the
    // same number.
    StartVisualFormLayout(page_.projectFolder, s.kind, page_.inRandomizer, s.id);
  }
  // A stored layout may carry %CAPTCHAHIDDEN%; the builder is given %CAPTCHA% in its place, here
  // and wherever else a layout is handed to LoadBuilder.
  LoadBuilder(ReplaceFirst(LoadVisualFormLayout(page_.projectFolder, s.id), "%CAPTCHAHIDDEN%", "%CAPTCHA%"));
  setWindowTitle(s.kind == kLoginForm        ? "Login Form Widget"
                 : s.kind == kNewsletterForm ? "Newsletter Form Widget"
                                             : "Request Form Widget");
}

// Serves two sources. A marker (withLayout false) replaces everything, identity included, and
// leaves opening the builder to SetupForm. A preset (withLayout true) keeps the identity of the
// open form and reloads the builder itself, because the preset carries a layout of its own.
void Tfrm_forms_visual::LoadSettings(const std::string& text, bool withLayout) {
  VisualFormSettings read = ReadVisualFormSettings(text, page_.charset);
  FillFormTextDefaults(read.form, CurrentFormTextDefaults());
  if (withLayout) {
    // A preset brings the layout and the values, never the form's identity.
    const FormsSettings own = settings_.form;
    read.form.kind = own.kind;
    read.form.id = own.id;
    read.form.formId = own.formId;
    read.form.formName = own.formName;
    read.form.title = own.title;
    read.form.linked = own.linked;
    read.form.loginId = own.loginId;
    settings_ = read;
    LoadBuilder(ReplaceFirst(read.layout, "%CAPTCHAHIDDEN%", "%CAPTCHA%"));
    return;
  }
  settings_ = read;
  FormsSettings& s = settings_.form;
  numberText_ = GetTextValue(text, "ID", "0");
  // Only a form that already has a number is given a name here, so ID 5 without an id becomes
  // "frm_5". A new form still has 0 at this point and is named in SetupForm.
  if (s.formId.empty() && s.id > 0) s.formId = "frm_" + std::to_string(s.id);
  if (s.formName.empty() && s.id > 0) s.formName = std::to_string(s.id);
  if (s.kind != kLoginForm) return;
  FillLoginPages();
  // The entries are found by their data, the login id, with "0" standing for none. If the saved
  // page is no longer in the list, the first entry is selected.
  const int index = cmb_loginpage->findData(QString::fromStdString(s.loginId.empty() ? "0" : s.loginId));
  cmb_loginpage->setCurrentIndex(index < 0 ? 0 : index);
  memo_loginhtmlwhenlogged->setPlainText(QString::fromStdString(s.htmlWhenLogged));
  // A form in the randomizer cannot be made the default login page, so the box is hidden and
  // GetSettings skips the marking too.
  chb_setasdefaultlogin->setVisible(!page_.inRandomizer);
  const TWebIni* project = WebIni();
  chb_setasdefaultlogin->setChecked(project && project->LANG_LOGIN_FORMS.find(std::to_string(page_.pageId) + "@0|") !=
                                                   std::string::npos);
}

// More than a getter: it also records the default login page or the project's default mail
// addresses. The form's values are gathered in a copy, so settings_ stays unchanged. The default
// login page is left alone when a preset is being saved, since a preset says nothing about this
// page.
std::string Tfrm_forms_visual::GetSettings(bool forPreset) {
  VisualFormSettings v = settings_;
  FormsSettings& s = v.form;
  if (s.kind == kLoginForm) {
    s.loginId = cmb_loginpage->currentIndex() >= 0 ? cmb_loginpage->currentData().toString().toStdString() : "";
    s.htmlWhenLogged = memo_loginhtmlwhenlogged->toPlainText().toStdString();
    if (!page_.inRandomizer && !forPreset) MarkDefaultLoginPage(page_.pageId, chb_setasdefaultlogin->isChecked());
  } else if (TWebIni* project = WebIni()) {
    project->SetDefaultEmail(s.email);
    project->SetDefaultEmailFrom(s.emailFrom);
  }
  // Only a preset carries the layout in its text. A marker leaves it out, because the form's
  // layout is in the project's file under its id.
  if (forPreset) v.layout = LoadVisualFormLayout(page_.projectFolder, s.id);
  return VisualFormSettingsText(v, forPreset, page_.charset);
}

void Tfrm_forms_visual::LoadBuilder(const std::string& layout) {
  // The builder wants room, but never more than the screen has with the
  // window's frame, and the grown window stays on the screen.
  ResizeOnScreen(*this, QSize(1000, 850));
  FormBuilderValues values;
  values.settings = settings_;
  values.numberText = numberText_;
  values.themeOptions = themeOptions_;
  values.backgroundCss = DialogPageBackgroundCss();
  if (const TWebIni* project = WebIni()) {
    // An empty prefix is not copied, so the one FormBuilderValues starts with remains in force.
    if (!project->ART_PREFIX.empty()) values.artPrefix = project->ART_PREFIX;
    values.buttonHtml = project->BTN_HTML;
  }
  const std::string folder = SharedTemplateFolder(ProgramFolder()) + "formbuilder/";
  // The page is written to the project while its style sheet stays in the program folder, so the
  // placeholder needs a full file URL; a relative link would look beside the page.
  const std::string builder =
      ReplaceFirst(LoadTextFile(folder + "form_builder.html"), "%BUILDER_CSS%",
                   QUrl::fromLocalFile(QString::fromStdString(folder + "form_builder.css")).toString().toStdString());
  // If the page cannot be written, the user is told and the browser is not sent to the file, so
  // what it shows stays as it was.
  try {
    SaveTextFile(builderFile_, BuildFormBuilderPage(builder, layout, values));
  } catch (const std::exception& e) {
    ShowMessage(std::string("The form builder could not be written: ") + e.what(), kIconError);
    return;
  }
  chrome->Navigate(builderFile_, true);
}

// Returns before anything is saved. The outcome arrives later as a post to HandleBuilderPost, so
// code after this call must not count on new values.
void Tfrm_forms_visual::RequestBuilderSave() { chrome->page()->runJavaScript("save_form();"); }

// Makes the save look synchronous by running a local event loop until HandleBuilderPost calls
// afterSave_, or for five seconds at most. After a timeout the caller carries on with the values
// last saved.
void Tfrm_forms_visual::SaveBuilderNow() {
  QEventLoop wait;
  QTimer::singleShot(5000, &wait, &QEventLoop::quit);
  afterSave_ = [&wait] { wait.quit(); };
  RequestBuilderSave();
  wait.exec();
  // The callback refers to the local loop, so it must be cleared before returning; a late save
  // would otherwise call into a destroyed object.
  afterSave_ = nullptr;
}

// The id is tested first if there is one, then the name in any case, so an empty answer means that
// both passed. With the id "1abc" the message is about the id and the name is not looked at.
std::string Tfrm_forms_visual::IdentifierProblem() const {
  const FormsSettings& s = settings_.form;
  if (!s.formId.empty())
    if (std::string problem = FormIdProblem(s.formId); !problem.empty()) return problem;
  return FormIdProblem(s.formName);
}

void Tfrm_forms_visual::HandleBuilderPost(const std::string& body) {
  // The post is read into a copy of the current settings, so values it does not mention survive
  // and a post that is no save changes nothing.
  VisualFormSettings posted = settings_;
  const BuilderSave save = ReadBuilderSave(body, posted);
  if (!save.isSave) return;
  settings_ = posted;
  if (settings_.form.formName.empty()) settings_.form.formName = std::to_string(settings_.form.id);
  const std::string failure = SaveVisualFormLayout(page_.projectFolder, settings_.form.id, save.layout);
  // The pending OK is used up by this save, whatever its outcome. After a failed write or a
  // refused id, a later save from the builder does not close the dialog; OK has to be pressed
  // again.
  const bool closing = okPending_;
  okPending_ = false;
  if (!failure.empty()) return ShowMessage(failure, kIconError);  // the dialog stays open with the builder
  // Called only once settings_ and the layout file are both up to date, because the waiting preset
  // code reads the two of them.
  if (afterSave_) afterSave_();
  if (save.reload) LoadBuilder(ReplaceFirst(save.layout, "%CAPTCHAHIDDEN%", "%CAPTCHA%"));
  // A save made inside the builder without OK ends here. An id such as "9lives" is stored for now
  // and refused only when OK is pressed.
  if (!closing) return;
  // The builder may have changed the identifiers since OK was pressed.
  if (const std::string problem = IdentifierProblem(); !problem.empty()) return ShowMessage(problem, kIconWarning);
  // The marker is built only after the checks have passed, so a refused OK does not touch the
  // project's defaults through GetSettings.
  result_ = VisualFormMarker(GetSettings(false));
  accept();
}

void Tfrm_forms_visual::Accept() {
  FormsSettings& s = settings_.form;
  if (s.kind == kNoFormKind) return reject();
  if (s.formName.empty()) s.formName = std::to_string(s.id);
  // An id already known to be bad is reported at once, without a round trip to the page.
  // HandleBuilderPost checks again, as the save may bring another id.
  if (const std::string problem = IdentifierProblem(); !problem.empty()) return ShowMessage(problem, kIconWarning);
  // Set before the request, so that the save it causes is recognised as the one that closes the
  // dialog.
  okPending_ = true;
  RequestBuilderSave();
}

// Without an open project, or on Cancel, the caller gets its parameters back unchanged. Empty
// parameters mean a new form: the dialog then starts with the choice of kind, while a marker goes
// straight to the builder.
std::string EditVisualFormPlugin(const PluginEditorCall& call) {
  if (!WebIni()) return call.request.params;
  Tfrm_forms_visual dialog(FormsDialogPageOf(call));
  if (!call.request.params.empty()) dialog.SetupForm(call.request.params);
  if (dialog.exec() != QDialog::Accepted) return call.request.params;
  return dialog.Result();
}

}  // namespace vlm
