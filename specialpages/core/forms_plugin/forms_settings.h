// The settings of a forms widget (a request, newsletter or login form laid
// out in a mini editor): their text of KEY=value lines, the widget's marker
// and its container style. Free texts are kept here as the user typed them
// (UTF-8, line breaks as "\n") and escaped only in the text.
#pragma once
#include <string>
#include <vector>

namespace vlm {

enum FormKind { kNoFormKind = 0, kRequestForm = -1, kNewsletterForm = -2, kLoginForm = -3 };

struct FormsSettings {
  int kind = kRequestForm;
  std::string width = "250";
  std::string height;
  std::string floatMode = "none";
  // Login forms.
  std::string loginId;  // "0" the page itself, else a page's W_ID; "" none chosen
  std::string htmlWhenLogged;
  // The mail texts (subjects and messages).
  std::string emailSubject;                          // newsletter: subscription subject; request: notification subject
  std::string emailSubjectUnsubscribe;               // newsletter
  std::string mainMessage;                           // notification message
  std::string autoreplySubject;                      // newsletter: notification subject; request: auto-reply subject
  std::string autoreplyMessage;                      // request
  std::string userLabels;                            // newsletter: the edited user labels, "" none
  std::string newLabels;                             // newsletter: the edited "keys" labels, "" none
  std::string subscribeMessage, unsubscribeMessage;  // newsletter mails
  // Notification addresses and texts shown on the page.
  std::string email, emailFrom, bcc;
  bool autoreply = false;
  bool forbidUrls = false;
  std::string submitSubscribe, submitUnsubscribe;  // newsletter
  std::string submitBody;
  // Identity: written for the marker, never for presets.
  int id = 0;
  std::string linked;
  std::string formId;
  std::string formName;
  std::string title;
};

// A free text as the settings keep it: in the page's 8-bit form (Charset as
// EncodePageText takes it), line breaks as "##", escaped.
std::string StoredFormText(const std::string& text, int charset);
// The typed text back from its stored form; older settings wrote "#13#10".
std::string TypedFormText(const std::string& stored, int charset);
// One KEY=value line, ended by CRLF.
void AddSettingsLine(std::string& text, const char* key, const std::string& value);
const char* SettingsBoolText(bool value);

// How a visual form's keys differ from the forms widget's.
struct KindKeyOptions {
  bool escapedBcc = false;
};
// The keys of the settings' kind (login, newsletter or request), in order.
void AddKindKeys(std::string& text, const FormsSettings& settings, int charset, const KindKeyOptions& options);
// id, LINKED, FORMID, FORMNAME and title: written for markers, not presets.
void AddIdentityKeys(std::string& text, const FormsSettings& settings, int charset);

// The settings text, lines in the order the forms dialog writes them, each
// ended by CRLF; free texts in the page's 8-bit form (Charset as
// EncodePageText takes it) and escaped.
std::string FormsSettingsText(const FormsSettings& settings, bool forPreset, int charset);
// The values of a settings text (decoded, as FormsSettingsText wrote them);
// missing keys keep the defaults above.
FormsSettings ReadFormsSettings(const std::string& text, int charset);

// What empty texts of a form's settings become: the project's addresses and
// the template's newsletter texts.
struct FormTextDefaults {
  std::string email, emailFrom;
  std::string subscribeMail, unsubscribeMail;    // the confirmation mails
  std::string subscribeShown, unsubscribeShown;  // the messages shown on the page
};
// Fills the empty mail texts, addresses and messages of the settings' kind.
void FillFormTextDefaults(FormsSettings& settings, const FormTextDefaults& defaults);

// The marker text of a forms widget with these settings.
std::string FormsMarker(const std::string& settingsText);
// The decoded settings text of a marker ("" for a new widget).
std::string FormsSettingsOfMarker(const std::string& marker);

struct FormContainerCss {
  std::string buttonCss;       // the rules of the layout's CSS buttons ("bpr_" + number)
  std::string containerStyle;  // height, width, float and margin
};
// From the settings as the marker carries them (escaped), and the CSS button
// styles the layout's export collected.
FormContainerCss BuildFormContainerCss(const std::string& escapedSettings,
                                       const std::vector<std::string>& buttonStyles);

// Why an ID or form name cannot name the form's element, script keys and
// files; "" when it can. Only letters, digits, "-" and "_", starting with a
// letter, at most 64 characters.
std::string FormIdProblem(const std::string& id);

// The container's class of a form kind: "request_form", "news_form",
// "login_form", else "form".
const char* FormClassOf(int kind);
// The form element's id from decoded settings: a newsletter's "ne" + widget
// id; else FORMID, falling back to "frm_" + widget id when it is empty or
// could break out of its attribute, a script key or a file name.
std::string FormElementId(const std::string& settings, int kind, int widgetId);
// A login form's box shown instead of the form to a visitor who is logged
// in; "" for other kinds and when the settings hold no such HTML.
std::string LoggedInBox(const std::string& settings, int kind, const std::string& formId);

// The kind's preset file: "forms.ini", "forms_newsletter.ini" or
// "forms_login.ini"; the user's own presets in the same name with ".def".
std::string FormsPresetFile(int kind, bool user);

}  // namespace vlm
