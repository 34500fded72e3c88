/*
 * Carries a visual form's settings between the struct, the stored text of key lines, the page
 * marker and the data posted by the builder. The marker is the stored text in escaped form, so
 * reading one means decoding it first and then parsing the lines. A save from the builder
 * overwrites the posted settings in an existing struct and hands the layout back separately.
 */
#include "specialpages/core/visual_forms/visual_form_settings.h"

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/pages/page_charset.h"
#include "specialpages/core/lister/data_field_editing.h"

namespace vlm {
namespace {

constexpr char kVisualMarkerStart[] = "%VISUALFORMS&type=PLUGIN&ImageName=forms.gif&settings=";

// Accepts 1 to 64 ASCII letters, digits, underscores or hyphens. This keeps quotes, commas and
// arrows out of the lists built from these names.
bool IsFieldName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

}  // namespace

std::string VisualFormSettingsText(const VisualFormSettings& v, bool forPreset, int charset) {
  const FormsSettings& s = v.form;
  std::string text;
  AddSettingsLine(text, "mode", std::to_string(s.kind));
  // A request form's width is kept as typed; the others' without the unit.
  AddSettingsLine(text, "fm_w", s.kind == kLoginForm || s.kind == kNewsletterForm ? StripPx(s.width) : s.width);
  // The BCC address is written escaped here, which is why the reader below fetches that key again
  // by itself.
  AddKindKeys(text, s, charset, {.escapedBcc = true});
  if (s.kind != kLoginForm && s.kind != kNewsletterForm)
    AddSettingsLine(text, "SUBMIT_BODY", StoredFormText(s.submitBody, charset));
  AddSettingsLine(text, "CAPTCHA_USED", SettingsBoolText(v.captcha));
  AddSettingsLine(text, "TEMPLATEINPUTS", SettingsBoolText(v.templateInputs));
  AddSettingsLine(text, "DEFBTN", SettingsBoolText(v.defaultButton));
  AddSettingsLine(text, "VISUAL_REQUIRED", v.required);
  AddSettingsLine(text, "VISUAL_FILE_REQUIRED", v.fileRequired);
  AddSettingsLine(text, "VISUAL_ALLLABELS", v.allLabels);
  AddSettingsLine(text, "VISUAL_EMAIL", v.emailFields);
  AddSettingsLine(text, "IMASIZELIMIT", v.imageSizeLimit);
  AddSettingsLine(text, "THEME", v.theme);
  // A preset carries its layout inside the text and ends there, without the identity keys. A
  // form's own settings get those keys and no layout. The layout is escaped because its line
  // breaks would otherwise split the entry.
  if (forPreset) {
    AddSettingsLine(text, "VISUAL_HTML", EscapeNonWordChars(v.layout, "%"));
    return text;
  }
  AddIdentityKeys(text, s, charset);
  return text;
}

// Missing keys give false for the switches and "0" for the image size limit.
VisualFormSettings ReadVisualFormSettings(const std::string& text, int charset) {
  VisualFormSettings v;
  v.form = ReadFormsSettings(text, charset);
  // Replaces the address taken over by the general reader, so it must come after that call.
  v.form.bcc = TypedFormText(GetTextValue(text, "BCC_E-MAIL"), charset);
  v.captcha = ParseBoolExpr(GetTextValue(text, "CAPTCHA_USED", "FALSE"));
  v.templateInputs = ParseBoolExpr(GetTextValue(text, "TEMPLATEINPUTS", "FALSE"));
  v.defaultButton = ParseBoolExpr(GetTextValue(text, "DEFBTN", "FALSE"));
  v.required = GetTextValue(text, "VISUAL_REQUIRED");
  v.fileRequired = GetTextValue(text, "VISUAL_FILE_REQUIRED");
  v.allLabels = GetTextValue(text, "VISUAL_ALLLABELS");
  v.emailFields = GetTextValue(text, "VISUAL_EMAIL");
  v.imageSizeLimit = GetTextValue(text, "IMASIZELIMIT", "0");
  v.theme = GetTextValue(text, "THEME");
  // Stays empty unless the text was written as a preset.
  v.layout = UrlDecode(GetTextValue(text, "VISUAL_HTML"));
  return v;
}

// The text must be escaped before it goes in, since reading stops at the first ampersand after the
// settings key; the one appended here is that end.
std::string VisualFormMarker(const std::string& settingsText) {
  return kVisualMarkerStart + EscapeNonWordChars(settingsText, "%") + "&%";
}

std::string VisualFormSettingsOfMarker(const std::string& marker) {
  return UrlDecode(ExtractBetween(marker, "&settings=", "&"));
}

// A name counts only when a bar follows it, so text after the last bar is ignored, and names that
// fail the check are dropped. From "name|e mail|phone|" comes "name","phone", or as labels
// "name"=>"name","phone"=>"phone". Repeated names are kept.
std::string QuotedFieldList(const std::string& posted, bool asLabels) {
  std::string list;
  size_t start = 0;
  for (size_t bar; (bar = posted.find('|', start)) != std::string::npos; start = bar + 1) {
    const std::string name = posted.substr(start, bar - start);
    if (!IsFieldName(name)) continue;
    if (!list.empty()) list += ',';
    list += "\"" + name + "\"";
    if (asLabels) list += "=>\"" + name + "\"";
  }
  return list;
}

// Without a posted action this is no save, and the settings are left untouched. Otherwise the
// listed fields are overwritten, also by empty values, while the form's kind keeps what the caller
// had loaded.
BuilderSave ReadBuilderSave(const std::string& body, VisualFormSettings& v) {
  BuilderSave save;
  save.isSave = !PostedFormValue(body, "action").empty();
  if (!save.isSave) return save;
  const auto posted = [&](const char* name) { return PostedFormValue(body, name); };
  const auto flag = [&](const char* name) { return ParseBoolExpr(posted(name)); };
  std::string layout = posted("html");
  // Hint, description and title holding just a non-breaking space are made truly empty again.
  layout = ReplaceAll(layout, "<div class=\"formhint\">&nbsp;</div>", "<div class=\"formhint\"></div>");
  layout = ReplaceAll(layout, "<div id=\"fdescription\">&nbsp;</div>", "<div id=\"fdescription\"></div>");
  layout = ReplaceAll(layout, "<h2 id=\"ftitle\">&nbsp;</h2>", "<h2 id=\"ftitle\"></h2>");
  // A captcha block marked hidden stays in the layout, but its placeholder is renamed so that it
  // can be told from a shown one.
  if (layout.find("class=\"captcha hidden\"") != std::string::npos)
    layout = ReplaceFirst(layout, "%CAPTCHA%", "%CAPTCHAHIDDEN%");
  // The layout goes into the result only; the settings' own layout field is not changed.
  save.layout = layout;
  save.reload = posted("freload") == "true";

  FormsSettings& s = v.form;
  s.email = posted("fNotifyEmail");
  s.emailFrom = posted("fFromEmail");
  s.bcc = posted("fBccEmail");
  s.width = posted("fwidth");
  s.submitBody = posted("fSubmitMessage");
  s.submitUnsubscribe = posted("fUnsubscribeMessage");
  s.submitSubscribe = posted("fSubscribeMessage");
  s.autoreply = flag("fAutoReply");
  s.forbidUrls = flag("fForbidUrls");
  v.captcha = flag("fformcaptcha");
  v.templateInputs = flag("fformTemplateInputs");
  v.defaultButton = flag("fformUseDefBtn");
  s.formName = posted("fformname");
  s.formId = posted("fformid");
  s.title = posted("fformtitle");
  v.theme = posted("fformTheme");
  s.linked = posted("fformwidgetlink");
  v.imageSizeLimit = posted("fformImaSize");
  // An empty limit is stored as "0", the same value the reader gives for a missing key.
  if (v.imageSizeLimit.empty()) v.imageSizeLimit = "0";
  // Only the label list is written as name pairs; the other three are plain quoted lists.
  v.emailFields = QuotedFieldList(posted("fformMail"), false);
  v.required = QuotedFieldList(posted("fformReq"), false);
  v.fileRequired = QuotedFieldList(posted("fformUploadReq"), false);
  v.allLabels = QuotedFieldList(posted("fformAllLabels"), true);
  return save;
}

}  // namespace vlm
