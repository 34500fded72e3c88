/*
 * Builds the PHP mail handler of a request form or page. Generate installs the common mail script,
 * loads the handler template into Script, fills it from the form's settings and collected field
 * lists, and saves it in the form's folder. InstallMailScript is static because the newsletter
 * generator calls it as well, without a request page at hand.
 */
#include "specialpages/core/handlers/request_page.h"

#include <vector>

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_services.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/handlers/handler_support.h"
#include "specialpages/core/handlers/php_values.h"

namespace vlm {

void TRequestPage::InstallMailScript(const TWebIni& settings) {
  CopyFileIfChanged(SharedTemplateFile("vlmmail_src.php"), settings.ProjectFolder() + "web/vlm_data/vlmmail.php");
}

void TRequestPage::Generate(const FormHandlerRequest& form) {
  const TWebIni* settings = WebIni();
  if (settings == nullptr) return;
  InstallMailScript(*settings);
  Script = LoadTextFile(SharedTemplateFile("vlmmail.php"));
  FillEditorMacros();
  FillPathMacros(form.randomizer);
  // At this point the form's own texts are not yet in Script; they follow with the placeholders
  // below.
  FillLanguageMacros(page_type::kRequest, kLangArraysForms, "");

  const std::string& s = form.settings;
  // The key's presence marks a visual form. Its mail, required and upload fields and its labels
  // are then read from the settings, while the field types still come from the form request.
  const bool visual = s.find("VISUAL_REQUIRED") != std::string::npos;
  std::string firstEmail = form.firstEmailField;
  std::string mailFields = form.emailFields;
  if (visual) {
    const std::string decoded = UrlDecode(GetTextValue(s, "VISUAL_EMAIL"));
    mailFields = PhpNameList(decoded);
    firstEmail = FirstQuoted(decoded);
  }
  using P = Placeholder;
  // The id "frm" is shared by forms without an id of their own, so the page id takes its place:
  // "frm" on page 20 becomes "20".
  const std::string id = form.formId == "frm" ? std::to_string(form.pageId) : form.formId;
  // The answer page is the one numbered after the form's page, so page 20 with an empty relPrefix
  // leads to "21.html". Kind -1 gets an empty address.
  const std::string submitUrl = form.kind == -1 ? "" : form.relPrefix + std::to_string(form.pageId + 1) + ".html";
  // Decoding comes before the replacement, so encoded semicolons become commas too: "a;b" turns
  // into "a,b".
  const std::string bcc = ReplaceAll(UrlDecode(GetTextValue(s, "BCC_E-MAIL")), ";", ",");
  // Automatic replies count as enabled unless AUTOREPLY is exactly "FALSE". The lists collected
  // with the form carry a final comma that WithoutLast cuts, except requiredFields and
  // emailFields, which arrive without one. Flags and lists are inserted as PHP code and so are not
  // escaped here.
  const std::vector<P> placeholders = {
      {"%SENDTO%", PhpSettingText(s, "E-MAIL", "")},
      {"%SENDFROM%", PhpSettingText(s, "E-MAIL_FROM", "")},
      {"%SENDTOBCC%", PhpSingleQuoted(bcc)},
      {"%SUBJECT%", PhpSettingText(s, "E-MAILSUBJECT", "")},
      {"%ID%", PhpSingleQuoted(id)},
      {"%USE_CAPTCHA%", form.captcha ? "true" : "false", P::kFirst},
      {"%REQUIREDFIELDS%", visual ? PhpNameList(UrlDecode(GetTextValue(s, "VISUAL_REQUIRED"))) : form.requiredFields},
      {"%REQUPLOADFIELDS%",
       visual ? PhpNameList(UrlDecode(GetTextValue(s, "VISUAL_FILE_REQUIRED"))) : WithoutLast(form.uploadFields)},
      {"%PAGE_NAME%", PhpSingleQuoted(form.pageName)},
      // The answers stand in the form's page, beside its handler.
      {"%FRAME%", PhpSingleQuoted(form.randomizer ? std::string() : form.pageName)},
      {"%FIELDLABELS%",
       visual ? PhpLabelPairs(UrlDecode(GetTextValue(s, "VISUAL_ALLLABELS"))) : WithoutLast(form.fieldLabels),
       visual ? P::kFirst : P::kEvery},
      {"%FIELDTYPES%", WithoutLast(form.fieldTypes)},
      {"%MAILFIELDS%", mailFields, visual ? P::kEveryExact : P::kEvery},
      {"%EMAILFIELD%", PhpSingleQuoted(firstEmail)},
      {"%SUBMITURL%", PhpSingleQuoted(submitUrl), form.kind == -1 ? P::kFirst : P::kEvery},
      {"%VALIDATION_BODY%", PhpSettingText(s, "VALIDATION_BODY", "%ERRORS%", false, true)},
      {"%SUBMIT_BODY%", PhpSettingText(s, "SUBMIT_BODY", "Thank you!", false, true)},
      {"%FORBID_URLS%", PhpSingleQuoted(GetTextValue(s, "FORBID_URLS", "TRUE"))},
      {"%REPLYENABLED%", GetTextValue(s, "AUTOREPLY") == "FALSE" ? "0" : "1"},
      {"%REPLYSUBJECT%", PhpSettingText(s, "AUTOREPLY_SUBJECT", ""), P::kEveryExact},
      {"%REPLYMESSAGE%", PhpSettingText(s, "AUTOREPLY_MESSAGE", "", true), P::kEveryExact},
      {"%MAINMESSAGE%", PhpSettingText(s, "MAIN_MESSAGE", "", true), P::kEveryExact},
      {"%VISUAL%", visual ? "true" : "false", P::kFirst},
      {"%ALLOWEDEXT%", AllowedExtensions(s), P::kEveryExact},
      ImageSizeLimit(s),
  };
  Script = FillPlaceholders(Script, placeholders);
  // The handler of a protected page's form answers its members only.
  if (!form.randomizer) AddProtectionInclude();
  // The folder is joined directly to the file name, so it must be empty or end with a slash, as
  // "rnd/" does.
  SaveTextFileIfChanged(settings->ProjectFolder() + "web/" + form.folder + form.scriptName, Script, false);
}

}  // namespace vlm
