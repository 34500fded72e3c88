// The dialog's SETTINGS tab: the form's identity and size, the addresses and
// mail texts of request and newsletter forms, the login settings, and the
// settings text they make.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "commands/gui/mini_editor/mini_editor.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/gui/dialogs/widget_place.h"
#include "properties/gui/presets/preset_bar.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/ports/build_services.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "specialpages/gui/forms/forms_dialog.h"
#include "specialpages/gui/forms/mail_message_dialog.h"
#include "specialpages/gui/forms/newsletter_labels.h"

namespace vlm {
namespace {

// The settings hold UTF-8 strings and the controls Qt's own; Q and S convert between them wherever
// a value crosses over.
QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

constexpr char kAddressHint[] =
    "An alias is written as the alias in double quotes followed by the address in angle brackets: \"Name\" "
    "<name@example.com>. Use a From address other than the recipient, so that the mail is not taken for spam.";

QPlainTextEdit* Memo(QWidget* parent, const char* name) {
  auto* memo = Named(new QPlainTextEdit(parent), name);
  // Keeps the box a few lines high when the groups crowd the tab; the scroll area takes up the
  // rest.
  memo->setMinimumHeight(48);
  return memo;
}

QLineEdit* Address(QWidget* parent, const char* name) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setToolTip(kAddressHint);
  return edit;
}

// A template section's text with its line breaks as the message texts keep them.
std::string SectionText(const char* name) { return ReplaceAll(buildServices().GetTemplateSection(name), "\r\n", "\n"); }

}  // namespace

// Builds the groups of all three form kinds at once, before the kind is known; ShowGroupsOfKind
// later shows those that apply. So every control exists for every kind, and the other methods can
// use them without null checks. The groups sit in a scroll area because together they can be
// taller than the dialog.
void Tfrm_forms::BuildSettingsTab() {
  auto* scroll = new QScrollArea(tab_settings);
  scroll->setWidgetResizable(true);
  auto* content = new QWidget(scroll);
  auto* column = new QVBoxLayout(content);
  scroll->setWidget(content);
  auto* outer = new QVBoxLayout(tab_settings);
  outer->addWidget(scroll);

  gb_formsettings = Named(new QGroupBox("FORM SETTINGS", content), "gb_formsettings");
  auto* identity = new QFormLayout(gb_formsettings);
  ed_formName = Named(new QLineEdit(gb_formsettings), "ed_formName");
  ed_formTitle = Named(new QLineEdit(gb_formsettings), "ed_formTitle");
  ed_formId = Named(new QLineEdit(gb_formsettings), "ed_formId");
  ed_formId->setToolTip("Specifies a unique id for an element.");
  // The width and height given here last only until LoadSettings puts in those of the settings
  // text.
  ed_formWidth = Named(new QLineEdit("450", gb_formsettings), "ed_formWidth");
  ed_formHeight = Named(new QLineEdit("100", gb_formsettings), "ed_formHeight");
  cmb_formFloat = Named(new QComboBox(gb_formsettings), "cmb_formFloat");
  cmb_formFloat->addItems({"none", "left", "right"});
  identity->addRow("Name", ed_formName);
  identity->addRow("Title", ed_formTitle);
  identity->addRow("ID", ed_formId);
  identity->addRow("Width", ed_formWidth);
  identity->addRow("Height", ed_formHeight);
  identity->addRow("Float", cmb_formFloat);
  // A panel of its own, so that ShowGroupsOfKind can hide both newsletter rows with one call.
  panel_linkedto = Named(new QWidget(gb_formsettings), "panel_linkedto");
  auto* linked = new QFormLayout(panel_linkedto);
  ed_linkedTo = Named(new QLineEdit(panel_linkedto), "ed_linkedTo");
  ed_linkedTo->setToolTip("Link this widget to other newsletter widget to share database between widgets");
  lbl_widgetId = Named(new QLabel(panel_linkedto), "lbl_widgetId");
  linked->addRow("Linked to", ed_linkedTo);
  linked->addRow("This Widget Database ID is:", lbl_widgetId);
  identity->addRow(panel_linkedto);
  column->addWidget(gb_formsettings);

  gr_notification_emails = Named(new QGroupBox("NOTIFICATION EMAILS", content), "gr_notification_emails");
  auto* request = new QFormLayout(gr_notification_emails);
  ed_requestEmail = Address(gr_notification_emails, "ed_requestEmail");
  ed_requestBcc = Address(gr_notification_emails, "ed_requestBcc");
  ed_requestFrom = Address(gr_notification_emails, "ed_requestFrom");
  request->addRow("Send Notifications to", ed_requestEmail);
  request->addRow("BCC", ed_requestBcc);
  request->addRow("From (Email Address)", ed_requestFrom);
  btn_requestAdmin = Named(new QPushButton("Admin Notification", gr_notification_emails), "btn_requestAdmin");
  btn_requestAutoReply = Named(new QPushButton("Auto-Reply E-mail", gr_notification_emails), "btn_requestAutoReply");
  auto* requestButtons = new QHBoxLayout;
  requestButtons->addWidget(btn_requestAdmin);
  requestButtons->addWidget(btn_requestAutoReply);
  request->addRow(requestButtons);
  chb_autoreply = Named(new QCheckBox("Enable Auto-Reply", gr_notification_emails), "chb_autoreply");
  chb_autoreply->setToolTip("If enabled, Auto-Response email is send to form submitter.");
  chb_forbidurls = Named(new QCheckBox("Forbid url's", gr_notification_emails), "chb_forbidurls");
  chb_forbidurls->setToolTip("Forbid url's to be sent inside form");
  request->addRow(chb_autoreply);
  request->addRow(chb_forbidurls);
  column->addWidget(gr_notification_emails);
  // The mail buttons pass members of texts_ by reference, so an edited subject or message lands
  // there directly. GetSettings starts from a copy of texts_ and so picks the edits up without a
  // control for them.
  connect(btn_requestAdmin, &QPushButton::clicked, this, [this] {
    EditMailTexts(btn_requestAdmin, texts_.emailSubject, texts_.mainMessage, "%FORM_DATA%|%IP%|%date%|");
  });
  // The auto-reply has its own subject and message, and its list of macros is empty.
  connect(btn_requestAutoReply, &QPushButton::clicked, this,
          [this] { EditMailTexts(btn_requestAutoReply, texts_.autoreplySubject, texts_.autoreplyMessage, ""); });

  gr_newsletter = Named(new QGroupBox("NOTIFICATION EMAILS", content), "gr_newsletter");
  auto* news = new QFormLayout(gr_newsletter);
  ed_newsEmail = Address(gr_newsletter, "ed_newsEmail");
  ed_newsFrom = Address(gr_newsletter, "ed_newsFrom");
  news->addRow("Send Notifications to", ed_newsEmail);
  news->addRow("From (Email Address)", ed_newsFrom);
  btn_newsAdmin = Named(new QPushButton("Admin Notification", gr_newsletter), "btn_newsAdmin");
  btn_newsSubscribe = Named(new QPushButton("Subscribe Confirmation", gr_newsletter), "btn_newsSubscribe");
  btn_newsUnsubscribe = Named(new QPushButton("Unsubscribe Confirmation", gr_newsletter), "btn_newsUnsubscribe");
  btn_newsLabels = Named(new QPushButton("Validation Labels", gr_newsletter), "btn_newsLabels");
  auto* newsButtons = new QHBoxLayout;
  for (QPushButton* button : {btn_newsAdmin, btn_newsSubscribe, btn_newsUnsubscribe, btn_newsLabels})
    newsButtons->addWidget(button);
  news->addRow(newsButtons);
  column->addWidget(gr_newsletter);
  // Newsletter forms use the shared text fields differently from request forms: the admin mail's
  // subject lies in autoreplySubject, because emailSubject belongs to the subscribe confirmation.
  // Swapping them would mix up the subjects of stored widgets.
  connect(btn_newsAdmin, &QPushButton::clicked, this, [this] {
    EditMailTexts(btn_newsAdmin, texts_.autoreplySubject, texts_.mainMessage, "%FORM_DATA%|%IP%|%TYPE%|%%sitename%%|");
  });
  connect(btn_newsSubscribe, &QPushButton::clicked, this, [this] {
    EditMailTexts(btn_newsSubscribe, texts_.emailSubject, texts_.subscribeMessage, "%subscriber_id%|");
  });
  connect(btn_newsUnsubscribe, &QPushButton::clicked, this, [this] {
    EditMailTexts(btn_newsUnsubscribe, texts_.emailSubjectUnsubscribe, texts_.unsubscribeMessage, "");
  });
  // The labels too are edited in texts_, with the page's language and charset.
  connect(btn_newsLabels, &QPushButton::clicked, this,
          [this] { EditNewsletterLabels(this, texts_, page_.language, page_.charset); });

  gr_newslettermessage = Named(new QGroupBox("NEWSLETTER FORM MESSAGES", content), "gr_newslettermessage");
  auto* newsMessages = new QFormLayout(gr_newslettermessage);
  memo_subscribe = Memo(gr_newslettermessage, "memo_subscribe");
  memo_unsubscribe = Memo(gr_newslettermessage, "memo_unsubscribe");
  newsMessages->addRow("Subscribe Message", memo_subscribe);
  newsMessages->addRow("Unsubscribe Message", memo_unsubscribe);
  column->addWidget(gr_newslettermessage);

  gr_login = Named(new QGroupBox("LOGIN SETTINGS", content), "gr_login");
  auto* login = new QFormLayout(gr_login);
  cmb_startPage = Named(new QComboBox(gr_login), "cmb_startPage");
  memo_loginhtmlwhenlogged = Memo(gr_login, "memo_loginhtmlwhenlogged");
  chb_defaultLogin = Named(new QCheckBox("Set as default login page", gr_login), "chb_defaultLogin");
  login->addRow("Start Page", cmb_startPage);
  auto* whenLogged = new QLabel(
      "HTML when loggged (enable \"Hide Protected Pages\" in project settings to use this feature) ", gr_login);
  whenLogged->setWordWrap(true);
  login->addRow(whenLogged);
  login->addRow(memo_loginhtmlwhenlogged);
  login->addRow(chb_defaultLogin);
  column->addWidget(gr_login);

  gr_submitmessage = Named(new QGroupBox("SUBMIT MESSAGE", content), "gr_submitmessage");
  auto* submit = new QVBoxLayout(gr_submitmessage);
  memo_submit = Memo(gr_submitmessage, "memo_submit");
  submit->addWidget(memo_submit);
  column->addWidget(gr_submitmessage);
  column->addStretch(1);
}

void Tfrm_forms::EditMailTexts(QPushButton* below, std::string& subject, std::string& message, const char* macros) {
  EditMailMessage(below, subject, message, macros);
}

// Shows the groups that belong to kind_, so it has to run after every change of the kind. The
// submit message belongs to all three kinds and is hidden only while none is chosen.
void Tfrm_forms::ShowGroupsOfKind() {
  gr_notification_emails->setVisible(kind_ == kRequestForm);
  gr_submitmessage->setVisible(kind_ == kRequestForm || kind_ == kNewsletterForm || kind_ == kLoginForm);
  gr_newsletter->setVisible(kind_ == kNewsletterForm);
  gr_newslettermessage->setVisible(kind_ == kNewsletterForm);
  panel_linkedto->setVisible(kind_ == kNewsletterForm);
  gr_login->setVisible(kind_ == kLoginForm);
}

void Tfrm_forms::FillStartPages() { FillStartPageList(cmb_startPage, page_.charset, false); }

// Each line is "value|text": "0|Current page" becomes an entry showing "Current page" with "0" as
// its data, the value that goes into the settings.
void FillStartPageList(QComboBox* list, int charset, bool firstAvailable) {
  // A filled list is kept, so loading a preset does not add the pages twice. The other arguments
  // count only on the first call.
  if (list->count() > 0) return;
  std::string entries = "0|Current page\r\n";
  if (firstAvailable) entries += "-2|First available page\r\n";
  // Only the page list is in the page's charset; the fixed entries above are plain ASCII and need
  // no decoding.
  entries += DecodePageText(ListPages(dm()), charset);
  for (const std::string& line : SplitTextLines(entries))
    if (!line.empty()) list->addItem(Q(GetField(line, 2)), Q(GetField(line, 1)));
}

void MarkDefaultLoginPage(int pageId, bool on) {
  TWebIni* settings = WebIni();
  if (!settings) return;
  const std::string entry = std::to_string(pageId) + "@0|";
  std::string& forms = settings->LANG_LOGIN_FORMS;
  if (const size_t at = forms.find(entry); at != std::string::npos) forms.erase(at, entry.size());
  // The newly marked page goes to the front: with "7@0|12@0|" stored, marking page 12 gives
  // "12@0|7@0|".
  if (on) forms = entry + forms;
}

// Without an open project the two addresses stay empty, but the template's texts are still read.
FormTextDefaults CurrentFormTextDefaults() {
  FormTextDefaults d;
  if (const TWebIni* settings = WebIni()) {
    d.email = settings->GetDefaultEmail();
    d.emailFrom = settings->GetDefaultEmailFrom();
  }
  d.subscribeMail = SectionText("SUBSCRIBE_MAIL_MSG");
  d.unsubscribeMail = SectionText("UNSUBSCRIBE_MAIL_MSG");
  d.subscribeShown = SectionText("SUBSCRIBE_MSG");
  d.unsubscribeShown = SectionText("UNSUBSCRIBE_MSG");
  return d;
}

// Fills the controls from a settings text, in one of two ways. For a widget's own settings it also
// takes over the number, name, ID and title, and makes the preset bar. For a preset (settingsOnly)
// it stops before that, so the widget stays the same one with new values.
void Tfrm_forms::LoadSettings(const std::string& settingsText, bool settingsOnly) {
  const FormsSettings s = ReadFormsSettings(settingsText, page_.charset);
  // A copy of the old values, taken before texts_ is overwritten; the preset branch below puts the
  // widget's number back from it.
  const FormsSettings identity = texts_;
  kind_ = s.kind;
  texts_ = s;
  ed_formWidth->setText(Q(s.width));
  ed_formHeight->setText(Q(s.height));
  cmb_formFloat->setCurrentText(Q(s.floatMode));
  // The mini editor has to know about a login form before LoadForm gives it the layout.
  mini_->LoginFormHost = kind_ == kLoginForm;
  ShowGroupsOfKind();
  // Fills in the project's addresses and the template's texts. From here on texts_ holds the
  // values with defaults and s those just read, which is why the address and message controls are
  // filled from texts_.
  FillFormTextDefaults(texts_, CurrentFormTextDefaults());
  const TWebIni* settings = WebIni();
  if (kind_ == kLoginForm) {
    FillStartPages();
    // A start page that is not in the list, such as a page since deleted, leaves the selection as
    // it was.
    if (const int index = cmb_startPage->findData(Q(s.loginId)); index >= 0) cmb_startPage->setCurrentIndex(index);
    memo_loginhtmlwhenlogged->setPlainText(Q(s.htmlWhenLogged));
    // A randomizer entry is not a page of its own, so it cannot be offered as the default login
    // page.
    chb_defaultLogin->setVisible(!page_.inRandomizer);
    chb_defaultLogin->setChecked(settings && settings->LANG_LOGIN_FORMS.find(std::to_string(page_.pageId) + "@0|") !=
                                                 std::string::npos);
  } else if (kind_ == kNewsletterForm) {
    ed_linkedTo->setText(Q(s.linked));
    ed_newsEmail->setText(Q(texts_.email));
    ed_newsFrom->setText(Q(texts_.emailFrom));
    memo_subscribe->setPlainText(Q(texts_.submitSubscribe));
    memo_unsubscribe->setPlainText(Q(texts_.submitUnsubscribe));
  } else {
    ed_requestEmail->setText(Q(texts_.email));
    ed_requestFrom->setText(Q(texts_.emailFrom));
    ed_requestBcc->setText(Q(s.bcc));
    chb_autoreply->setChecked(s.autoreply);
    chb_forbidurls->setChecked(s.forbidUrls);
  }
  memo_submit->setPlainText(Q(texts_.submitBody));
  if (settingsOnly) {
    // A preset brings no identity: the widget keeps its own.
    texts_.id = identity.id;
    texts_.linked = identity.linked;
    return;
  }
  // For a new widget this is 0; LoadForm then assigns a number and overwrites the label, ID and
  // name set below.
  widgetId_ = s.id;
  lbl_widgetId->setText(QString::number(widgetId_));
  ed_formName->setText(Q(s.formName));
  // A widget stored without an ID gets one from its number: widget 5 becomes "frm_5".
  ed_formId->setText(Q(s.formId.empty() ? "frm_" + std::to_string(widgetId_) : s.formId));
  ed_formTitle->setText(Q(s.title));
  // An empty name falls back to the bare number, as it does again on OK.
  if (ed_formName->text().isEmpty()) ed_formName->setText(QString::number(widgetId_));
  // Made on the first full load and not in the constructor, because the preset file depends on the
  // form kind. Later loads keep the same bar.
  if (!presets) {
    presets = new PresetBar(
        FormsPresetFile(kind_, false), [this] { return GetSettings(true); },
        [this](const std::string& preset) {
          // Settings come first, then the question about the preset's layout, and last the
          // preview, which needs both and is written again only while it is showing.
          LoadSettings(preset, true);
          LoadPresetLayout(presets->ChosenName());
          if (pc_main->currentWidget() == tab_preview) RefreshPreview();
        },
        panelMain);
    presets->OnSaved([this](const std::string& name) { SavePresetLayout(name); });
    // Puts the bar above the tabs. The cast holds because the constructor gives panelMain a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(panelMain->layout())->insertWidget(0, presets);
  }
}

// Builds the settings text from the controls. It starts from a copy of texts_, so values without a
// control, such as mail texts and labels, pass through unchanged, and then overwrites what the
// controls of the current kind show. OK, the preview and saving a preset all call it.
std::string Tfrm_forms::GetSettings(bool forPreset) {
  FormsSettings s = texts_;
  s.kind = kind_;
  s.width = S(ed_formWidth->text());
  s.height = S(ed_formHeight->text());
  s.floatMode = S(cmb_formFloat->currentText());
  s.submitBody = S(memo_submit->toPlainText());
  TWebIni* settings = WebIni();
  if (kind_ == kLoginForm) {
    // With no entry selected the start page is stored empty.
    s.loginId = cmb_startPage->currentIndex() >= 0 ? S(cmb_startPage->currentData().toString()) : std::string();
    s.htmlWhenLogged = S(memo_loginhtmlwhenlogged->toPlainText());
    if (chb_defaultLogin->isVisible()) MarkDefaultLoginPage(page_.pageId, chb_defaultLogin->isChecked());
  } else if (kind_ == kNewsletterForm) {
    s.email = S(ed_newsEmail->text());
    s.emailFrom = S(ed_newsFrom->text());
    s.submitSubscribe = S(memo_subscribe->toPlainText());
    s.submitUnsubscribe = S(memo_unsubscribe->toPlainText());
  } else {
    s.email = S(ed_requestEmail->text());
    s.emailFrom = S(ed_requestFrom->text());
    s.bcc = S(ed_requestBcc->text());
    s.autoreply = chb_autoreply->isChecked();
    s.forbidUrls = chb_forbidurls->isChecked();
  }
  // The addresses typed here become the project's defaults, which CurrentFormTextDefaults offers
  // to the next form. This happens on every call, so for a preview or a preset as well. A login
  // form has no address controls and must leave the defaults alone.
  if (settings && kind_ != kLoginForm) {
    settings->SetDefaultEmail(s.email);
    settings->SetDefaultEmailFrom(s.emailFrom);
  }
  // Taken from widgetId_ and not from texts_: a new widget gets its number after LoadSettings has
  // filled texts_, which still holds the number from the marker.
  s.id = widgetId_;
  s.linked = S(ed_linkedTo->text());
  s.formId = S(ed_formId->text());
  s.formName = S(ed_formName->text());
  s.title = S(ed_formTitle->text());
  return FormsSettingsText(s, forPreset, page_.charset);
}

}  // namespace vlm
