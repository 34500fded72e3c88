/*
 * Converts form settings between the struct, a text of KEY=value lines and the escaped marker, and
 * derives file names, element ids and container styles from them. Free texts are escaped on their
 * own before they enter the text, and FormsMarker escapes the whole text again, so inside a marker
 * they carry two layers. FormsSettingsOfMarker removes the outer layer, and ReadFormsSettings
 * removes the inner one through TypedFormText. BuildFormContainerCss skips the decoding and
 * searches the escaped text directly.
 */
#include "specialpages/core/forms_plugin/forms_settings.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/macros/button_css.h"
#include "site/core/pages/page_charset.h"

namespace vlm {
namespace {

// Ends in "&settings=", the text that readers of the marker search for to find where the settings
// start.
constexpr char kFormsMarkerStart[] = "%FORMS&type=PLUGIN&ImageName=forms.gif&settings=";

}  // namespace

// CRLF is reduced to a single line feed first, so either kind of break gives one "##". Escaping
// comes last and covers those signs too: "a", a line break and "b" are stored as "a%23%23b".
std::string StoredFormText(const std::string& text, int charset) {
  const std::string lines = ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\n", "##");
  return EscapeNonWordChars(EncodePageText(lines, charset), "%");
}

// Undoes StoredFormText in reverse order: unescape, decode the charset, then restore the line
// breaks.
std::string TypedFormText(const std::string& stored, int charset) {
  const std::string decoded = DecodePageText(UrlDecode(stored), charset);
  return ReplaceAll(ReplaceAll(decoded, "#13#10", "\n"), "##", "\n");
}

// Writes the value as it is given. A line break inside it would start a new line of the settings,
// which is why multi-line texts go through StoredFormText before they get here.
void AddSettingsLine(std::string& text, const char* key, const std::string& value) {
  text += key;
  text += '=';
  text += value;
  text += "\r\n";
}

const char* SettingsBoolText(bool value) { return value ? "TRUE" : "FALSE"; }

// Any kind other than login or newsletter is written with the request form's keys. The lambda
// binds the charset, so that free texts are all escaped the same way.
void AddKindKeys(std::string& text, const FormsSettings& s, int charset, const KindKeyOptions& options) {
  const auto escaped = [charset](const std::string& value) { return StoredFormText(value, charset); };
  if (s.kind == kLoginForm) {
    if (!s.loginId.empty()) AddSettingsLine(text, "loginid", s.loginId);
    AddSettingsLine(text, "VALIDATION_BODY", "%ERRORS%");
    AddSettingsLine(text, "HTML_WHENLOGGED", escaped(s.htmlWhenLogged));
  } else if (s.kind == kNewsletterForm) {
    AddSettingsLine(text, "E-MAILSUBJECT", escaped(s.emailSubject));
    AddSettingsLine(text, "E-MAILSUBJECT_UNSUBSCRIBE", escaped(s.emailSubjectUnsubscribe));
    AddSettingsLine(text, "MAIN_MESSAGE", escaped(s.mainMessage));
    AddSettingsLine(text, "AUTOREPLY_SUBJECT", escaped(s.autoreplySubject));
    // The same labels go out under two keys, while ReadFormsSettings takes them back from
    // LANGUAGE_USER alone. Labels are written without further escaping, and the keys are left out
    // when there are none.
    if (!s.userLabels.empty()) {
      AddSettingsLine(text, "LANGUAGE_USER", s.userLabels);
      AddSettingsLine(text, "LANGUAGE_USERKEYS", s.userLabels);
    }
    if (!s.newLabels.empty()) AddSettingsLine(text, "LANGUAGE_NEW", s.newLabels);
    AddSettingsLine(text, "E-MAIL", escaped(s.email));
    AddSettingsLine(text, "E-MAIL_FROM", escaped(s.emailFrom));
    AddSettingsLine(text, "SUBMITSUBSCRIBE", escaped(s.submitSubscribe));
    AddSettingsLine(text, "SUBMITUNSUBSCRIBE", escaped(s.submitUnsubscribe));
    AddSettingsLine(text, "VALIDATION_BODY", "%ERRORS%");
    AddSettingsLine(text, "SUBSCRIBE_MESSAGE", escaped(s.subscribeMessage));
    AddSettingsLine(text, "UNSUBSCRIBE_MESSAGE", escaped(s.unsubscribeMessage));
  } else {
    AddSettingsLine(text, "E-MAILSUBJECT", escaped(s.emailSubject));
    AddSettingsLine(text, "MAIN_MESSAGE", escaped(s.mainMessage));
    AddSettingsLine(text, "AUTOREPLY_SUBJECT", escaped(s.autoreplySubject));
    AddSettingsLine(text, "AUTOREPLY_MESSAGE", escaped(s.autoreplyMessage));
    AddSettingsLine(text, "E-MAIL", escaped(s.email));
    AddSettingsLine(text, "E-MAIL_FROM", escaped(s.emailFrom));
    // FormsSettingsText leaves this option off, so the address is written raw, and
    // ReadFormsSettings accordingly reads it without unescaping.
    AddSettingsLine(text, "BCC_E-MAIL", options.escapedBcc ? escaped(s.bcc) : s.bcc);
    AddSettingsLine(text, "AUTOREPLY", SettingsBoolText(s.autoreply));
    AddSettingsLine(text, "FORBID_URLS", SettingsBoolText(s.forbidUrls));
    AddSettingsLine(text, "VALIDATION_BODY", "%ERRORS%");
  }
}

void AddIdentityKeys(std::string& text, const FormsSettings& s, int charset) {
  AddSettingsLine(text, "id", std::to_string(s.id));
  AddSettingsLine(text, "LINKED", s.linked);
  // An empty form id is written as a generated one: widget 7 gets "frm_7", the same fallback that
  // FormElementId uses.
  AddSettingsLine(text, "FORMID", s.formId.empty() ? "frm_" + std::to_string(s.id) : s.formId);
  AddSettingsLine(text, "FORMNAME", s.formName);
  AddSettingsLine(text, "title", EncodePageText(s.title, charset));
}

// Size, float and kind come first, then the keys of the kind. A preset stops before the identity
// keys, so applying it carries over no widget id or form name.
std::string FormsSettingsText(const FormsSettings& s, bool forPreset, int charset) {
  std::string text;
  AddSettingsLine(text, "fm_w", StripPx(s.width));
  AddSettingsLine(text, "fm_h", StripPx(s.height));
  AddSettingsLine(text, "fm_float", s.floatMode.empty() ? std::string("none") : s.floatMode);
  AddSettingsLine(text, "mode", std::to_string(s.kind));
  AddKindKeys(text, s, charset, {});
  AddSettingsLine(text, "SUBMIT_BODY", StoredFormText(s.submitBody, charset));
  if (!forPreset) AddIdentityKeys(text, s, charset);
  return text;
}

// Reads the keys of every kind, whatever the mode says; those that do not belong to the kind were
// never written and come back empty. Texts written through StoredFormText go through the typed
// lambda, the rest are taken as they stand.
FormsSettings ReadFormsSettings(const std::string& text, int charset) {
  FormsSettings s;
  const auto typed = [&](const char* key) { return TypedFormText(GetTextValue(text, key), charset); };
  // A missing mode and an unreadable one both give a request form. GenerateFormsPlugin uses 0
  // instead and so ends up with the plain "form" class.
  s.kind = ParseInt(GetTextValue(text, "mode", "-1"), kRequestForm);
  s.width = GetTextValue(text, "fm_w", "250");
  s.height = GetTextValue(text, "fm_h");
  s.floatMode = GetTextValue(text, "fm_float", "none");
  s.loginId = GetTextValue(text, "loginid");
  s.htmlWhenLogged = typed("HTML_WHENLOGGED");
  s.emailSubject = typed("E-MAILSUBJECT");
  s.emailSubjectUnsubscribe = typed("E-MAILSUBJECT_UNSUBSCRIBE");
  s.mainMessage = typed("MAIN_MESSAGE");
  s.autoreplySubject = typed("AUTOREPLY_SUBJECT");
  s.autoreplyMessage = typed("AUTOREPLY_MESSAGE");
  s.userLabels = GetTextValue(text, "LANGUAGE_USER");
  s.newLabels = GetTextValue(text, "LANGUAGE_NEW");
  s.subscribeMessage = typed("SUBSCRIBE_MESSAGE");
  s.unsubscribeMessage = typed("UNSUBSCRIBE_MESSAGE");
  s.email = typed("E-MAIL");
  s.emailFrom = typed("E-MAIL_FROM");
  s.bcc = GetTextValue(text, "BCC_E-MAIL");
  // Anything but "TRUE", in upper or lower case, counts as false, a missing key included.
  s.autoreply = SameTextAscii(GetTextValue(text, "AUTOREPLY"), "TRUE");
  s.forbidUrls = SameTextAscii(GetTextValue(text, "FORBID_URLS"), "TRUE");
  s.submitSubscribe = typed("SUBMITSUBSCRIBE");
  s.submitUnsubscribe = typed("SUBMITUNSUBSCRIBE");
  s.submitBody = typed("SUBMIT_BODY");
  s.id = ParseInt(GetTextValue(text, "ID", "0"), 0);
  s.linked = GetTextValue(text, "LINKED");
  s.formId = GetTextValue(text, "FORMID");
  s.formName = GetTextValue(text, "FORMNAME");
  s.title = DecodePageText(GetTextValue(text, "title"), charset);
  return s;
}

// Replaces empty values only, so text the user typed is kept. The kind must be set beforehand,
// because it selects which texts are filled.
void FillFormTextDefaults(FormsSettings& s, const FormTextDefaults& d) {
  const auto orDefault = [](std::string& value, const std::string& fallback) {
    if (value.empty()) value = fallback;
  };
  orDefault(s.submitBody, "Thank you");
  // Login forms have no mail texts or addresses, so the submit text is all they need.
  if (s.kind == kLoginForm) return;
  orDefault(s.mainMessage, "%FORM_DATA%");
  orDefault(s.email, d.email);
  orDefault(s.emailFrom, d.emailFrom);
  if (s.kind == kNewsletterForm) {
    orDefault(s.autoreplySubject, "Subscription notification");
    orDefault(s.emailSubject, "Thanks for subscription");
    orDefault(s.emailSubjectUnsubscribe, "Unsubscribe from %%Sitename%%");
    orDefault(s.subscribeMessage, d.subscribeMail);
    orDefault(s.unsubscribeMessage, d.unsubscribeMail);
    orDefault(s.submitSubscribe, d.subscribeShown);
    orDefault(s.submitUnsubscribe, d.unsubscribeShown);
  } else {
    orDefault(s.emailSubject, "Request");
    orDefault(s.autoreplySubject, "reply");
    orDefault(s.autoreplyMessage, "Thank you for your request!");
  }
}

// Escaping keeps "&" and line breaks out of the settings part: "fm_w=250" with its CRLF becomes
// "fm_w%3D250%0D%0A". The closing "&" is where readers stop.
std::string FormsMarker(const std::string& settingsText) {
  return kFormsMarkerStart + EscapeNonWordChars(settingsText, "%") + "&%";
}

std::string FormsSettingsOfMarker(const std::string& marker) {
  return UrlDecode(ExtractBetween(marker, "&settings=", "&"));
}

// Looks up keys in the escaped text, where "=" is "%3D". A value ends at the next "%", which is
// normally the escaped CR of its line: "fm_h%3D300%0D%0A" yields "300". With no size or float in
// the settings the style is "width:250px;margin:2px;".
FormContainerCss BuildFormContainerCss(const std::string& escapedSettings,
                                       const std::vector<std::string>& buttonStyles) {
  const auto value = [&](const char* key, const char* fallback) {
    const std::string found = ExtractBetween(escapedSettings, key, "%");
    return found.empty() ? std::string(fallback) : found;
  };
  const std::string height = value("fm_h%3D", "");
  const std::string floatMode = value("fm_float%3D", "none");
  FormContainerCss css;
  // Without a height no rule is written, which lets the container grow with its content.
  if (!height.empty()) css.containerStyle = "height:" + StripPx(height) + "px;";
  // A request form's width is stored as typed, unit and all.
  css.containerStyle += "width:" + StripPx(value("fm_w%3D", "250")) + "px;";
  if (floatMode != "none") css.containerStyle += "float:" + floatMode + ";";
  css.containerStyle += "margin:2px;";
  // The number in the class name is the position in buttonStyles, counted from 0, so the order of
  // that list must not be changed on the way here.
  for (size_t i = 0; i < buttonStyles.size(); ++i)
    css.buttonCss += ButtonStyleToCss(buttonStyles[i], "", "bpr_" + std::to_string(i));
  return css;
}

std::string FormIdProblem(const std::string& id) {
  // A leading digit gets its own short message; the other violations, an empty id among them,
  // share the longer one below.
  if (!id.empty() && id[0] >= '0' && id[0] <= '9') return "Id (" + id + ") must begin with a letter A-Z or a-z!";
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  bool fits = !id.empty() && id.size() <= 64 && letter(id[0]);
  // Once fits is false it stays false. "form_1" passes, while "form 1" fails at the space.
  for (char c : id) fits = fits && (letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_');
  return fits ? std::string()
              : "Id (" + id +
                    ") must begin with a letter A-Z or a-z and hold only letters, digits, \"-\" and \"_\" "
                    "(at most 64)!";
}

const char* FormClassOf(int kind) {
  switch (kind) {
    case kLoginForm: return "login_form";
    case kNewsletterForm: return "news_form";
    case kRequestForm: return "request_form";
    default: return "form";
  }
}

std::string FormElementId(const std::string& settings, int kind, int widgetId) {
  // A newsletter ignores any stored FORMID, since its layout refers to it by "ne" plus the widget
  // id.
  if (kind == kNewsletterForm) return "ne" + std::to_string(widgetId);
  const std::string stored = GetTextValue(settings, "FORMID");
  return stored.empty() || !FormIdProblem(stored).empty() ? "frm_" + std::to_string(widgetId) : stored;
}

// Expects settings with the outer escaping already removed; the HTML itself still carries its own
// layer, which is undone here. The charset is left alone, so the text stays in the page's 8-bit
// form. The box starts hidden, and its rel names the container it belongs to.
std::string LoggedInBox(const std::string& settings, int kind, const std::string& formId) {
  if (kind != kLoginForm) return {};
  const std::string whenLogged = ReplaceAll(UrlDecode(GetTextValue(settings, "HTML_WHENLOGGED")), "##", "\r\n");
  if (whenLogged.empty()) return {};
  return "<div class=\"" + std::string(FormClassOf(kind)) + "_logged\" rel=\"div_" + formId +
         "\" style=\"display:none\">" + whenLogged + "</div>";
}

// Kinds other than login and newsletter share the "forms" base name.
std::string FormsPresetFile(int kind, bool user) {
  const std::string base = kind == kLoginForm ? "forms_login" : kind == kNewsletterForm ? "forms_newsletter" : "forms";
  return base + (user ? ".def" : ".ini");
}

}  // namespace vlm
