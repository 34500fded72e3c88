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

constexpr char kFormsMarkerStart[] = "%FORMS&type=PLUGIN&ImageName=forms.gif&settings=";

// A free text as the settings store it: in the page's 8-bit form, line
// breaks as "##", escaped.
std::string StoredFormText(const std::string& text, int charset) {
  const std::string lines = ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\n", "##");
  return EscapeNonWordChars(EncodePageText(lines, charset), "%");
}

// The typed text back from its stored form; older settings wrote "#13#10".
std::string TypedFormText(const std::string& stored, int charset) {
  const std::string decoded = DecodePageText(UrlDecode(stored), charset);
  return ReplaceAll(ReplaceAll(decoded, "#13#10", "\n"), "##", "\n");
}

void AddLine(std::string& text, const char* key, const std::string& value) {
  text += key;
  text += '=';
  text += value;
  text += "\r\n";
}

const char* BoolText(bool value) { return value ? "TRUE" : "FALSE"; }

}  // namespace

std::string FormsSettingsText(const FormsSettings& s, bool forPreset, int charset) {
  std::string text;
  AddLine(text, "fm_w", StripPx(s.width));
  AddLine(text, "fm_h", StripPx(s.height));
  AddLine(text, "fm_float", s.floatMode.empty() ? std::string("none") : s.floatMode);
  AddLine(text, "mode", std::to_string(s.kind));
  const auto escaped = [charset](const std::string& value) { return StoredFormText(value, charset); };
  if (s.kind == kLoginForm) {
    if (!s.loginId.empty()) AddLine(text, "loginid", s.loginId);
    AddLine(text, "VALIDATION_BODY", "%ERRORS%");
    AddLine(text, "HTML_WHENLOGGED", escaped(s.htmlWhenLogged));
  } else if (s.kind == kNewsletterForm) {
    AddLine(text, "E-MAILSUBJECT", escaped(s.emailSubject));
    AddLine(text, "E-MAILSUBJECT_UNSUBSCRIBE", escaped(s.emailSubjectUnsubscribe));
    AddLine(text, "MAIN_MESSAGE", escaped(s.mainMessage));
    AddLine(text, "AUTOREPLY_SUBJECT", escaped(s.autoreplySubject));
    if (!s.userLabels.empty()) {
      AddLine(text, "LANGUAGE_USER", s.userLabels);
      AddLine(text, "LANGUAGE_USERKEYS", s.userLabels);
    }
    AddLine(text, "E-MAIL", escaped(s.email));
    AddLine(text, "E-MAIL_FROM", escaped(s.emailFrom));
    AddLine(text, "SUBMITSUBSCRIBE", escaped(s.submitSubscribe));
    AddLine(text, "SUBMITUNSUBSCRIBE", escaped(s.submitUnsubscribe));
    AddLine(text, "VALIDATION_BODY", "%ERRORS%");
    AddLine(text, "SUBSCRIBE_MESSAGE", escaped(s.subscribeMessage));
    AddLine(text, "UNSUBSCRIBE_MESSAGE", escaped(s.unsubscribeMessage));
  } else {
    AddLine(text, "E-MAILSUBJECT", escaped(s.emailSubject));
    AddLine(text, "MAIN_MESSAGE", escaped(s.mainMessage));
    AddLine(text, "AUTOREPLY_SUBJECT", escaped(s.autoreplySubject));
    AddLine(text, "AUTOREPLY_MESSAGE", escaped(s.autoreplyMessage));
    AddLine(text, "E-MAIL", escaped(s.email));
    AddLine(text, "E-MAIL_FROM", escaped(s.emailFrom));
    AddLine(text, "BCC_E-MAIL", s.bcc);
    AddLine(text, "AUTOREPLY", BoolText(s.autoreply));
    AddLine(text, "FORBID_URLS", BoolText(s.forbidUrls));
    AddLine(text, "VALIDATION_BODY", "%ERRORS%");
  }
  AddLine(text, "SUBMIT_BODY", escaped(s.submitBody));
  if (forPreset) return text;
  AddLine(text, "id", std::to_string(s.id));
  AddLine(text, "LINKED", s.linked);
  AddLine(text, "FORMID", s.formId.empty() ? "frm_" + std::to_string(s.id) : s.formId);
  AddLine(text, "FORMNAME", s.formName);
  AddLine(text, "title", EncodePageText(s.title, charset));
  return text;
}

FormsSettings ReadFormsSettings(const std::string& text, int charset) {
  FormsSettings s;
  const auto typed = [&](const char* key) { return TypedFormText(GetTextValue(text, key), charset); };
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
  s.subscribeMessage = typed("SUBSCRIBE_MESSAGE");
  s.unsubscribeMessage = typed("UNSUBSCRIBE_MESSAGE");
  s.email = typed("E-MAIL");
  s.emailFrom = typed("E-MAIL_FROM");
  s.bcc = GetTextValue(text, "BCC_E-MAIL");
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

std::string FormsMarker(const std::string& settingsText) {
  return kFormsMarkerStart + EscapeNonWordChars(settingsText, "%") + "&%";
}

std::string FormsSettingsOfMarker(const std::string& marker) {
  return UrlDecode(ExtractBetween(marker, "&settings=", "&"));
}

FormContainerCss BuildFormContainerCss(const std::string& escapedSettings, const std::vector<std::string>& buttonStyles) {
  const auto value = [&](const char* key, const char* fallback) {
    const std::string found = ExtractBetween(escapedSettings, key, "%");
    return found.empty() ? std::string(fallback) : found;
  };
  const std::string height = value("fm_h%3D", "");
  const std::string floatMode = value("fm_float%3D", "none");
  FormContainerCss css;
  if (!height.empty()) css.containerStyle = "height:" + height + "px;";
  css.containerStyle += "width:" + value("fm_w%3D", "250") + "px;";
  if (floatMode != "none") css.containerStyle += "float:" + floatMode + ";";
  css.containerStyle += "margin:2px;";
  for (size_t i = 0; i < buttonStyles.size(); ++i)
    css.buttonCss += ButtonStyleToCss(buttonStyles[i], "", "bpr_" + std::to_string(i));
  return css;
}

std::string FormIdProblem(const std::string& id) {
  if (!id.empty() && id[0] >= '0' && id[0] <= '9') return "Id (" + id + ") must begin with a letter A-Z or a-z!";
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  bool fits = !id.empty() && id.size() <= 64 && letter(id[0]);
  for (char c : id) fits = fits && (letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_');
  return fits ? std::string()
              : "Id (" + id + ") must begin with a letter A-Z or a-z and hold only letters, digits, \"-\" and \"_\" "
                "(at most 64)!";
}

std::string FormsPresetFile(int kind, bool user) {
  const std::string base = kind == kLoginForm ? "forms_login" : kind == kNewsletterForm ? "forms_newsletter" : "forms";
  return base + (user ? ".def" : ".ini");
}

}  // namespace vlm
