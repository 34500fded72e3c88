/*
 * Builds the PHP handler of one newsletter form or page and installs what it needs in
 * web/vlm_data/. Generate first sets up the support files, the mail script and the common
 * newsletter.php, then loads the handler template into Script. Script is filled in two passes with
 * the language macros between them, gets its protection include and is saved under a name made
 * from the form or page id. The MYSQL_ENABLED setting decides which templates are looked for, what
 * "%STORAGE%" says and whether data files are created. Without project settings nothing is
 * written.
 */
#include "specialpages/core/handlers/newsletter_page.h"

#include <filesystem>
#include <vector>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/build/page_outcome.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_data_files.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_services.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/handlers/handler_support.h"
#include "specialpages/core/handlers/php_values.h"
#include "specialpages/core/handlers/request_page.h"
#include "specialpages/core/languages/lang_set_file.h"

namespace vlm {
namespace {

// newsletter/ + Name of the shared templates; the plain newsletter file
// stands in for a MySQL one the program does not ship.
std::string NewsletterTemplate(const std::string& name) {
  // The 16 characters cut off below are "newsletter_mysql", so "newsletter_mysql_src.php" falls
  // back to "newsletter_src.php" and "newsletter_mysql.php" to "newsletter.php". Other names are
  // returned even when no such file exists.
  const std::string path = SharedTemplateFile("newsletter/" + name);
  if (std::filesystem::is_regular_file(path) || !name.starts_with("newsletter_mysql")) return path;
  return SharedTemplateFile("newsletter/newsletter" + name.substr(16));
}

// A newsletter form's macro entry, once, after the page's turn.
void NoteNewsletterMacro(TWebIni& settings, const std::string& entry) {
  // The entry is captured by value because the edit runs after this call has returned. Looking it
  // up inside the edit, not before, also catches a duplicate added in the meantime. Each entry
  // ends with "|", as in "f7@12|".
  EditSettingsAfterPage(settings, [entry](TWebIni& edited) {
    if (FindField(edited.NEWSLETTER_MACROS, entry) == 0) edited.NEWSLETTER_MACROS += entry + "|";
  });
}

}  // namespace

void TNewsletterPage::InstallSupportFiles(const std::string& baseName) {
  const TWebIni* settings = WebIni();
  if (settings == nullptr) return;
  const std::string data = settings->ProjectFolder() + "web/vlm_data/";
  // With MySQL the subscribers need no files, so neither the data files nor the settings file
  // below are created.
  if (!settings->MYSQL_ENABLED) CreatePageDataFiles(page_type::kNewsletter, baseName, false, settings->ProjectFolder());
  EnsureFolder(data);
  if (std::filesystem::is_directory(SharedTemplateFile("newsletter/")))
    CopyFiles(SharedTemplateFile("newsletter/"), data, "*.gif");
  InstallLangSetFile(*settings, page_type::kNewsletter);
  // An existing settings file is left alone, so generating the site again does not empty it.
  const std::string settingsFile = data + baseName + "_settings.vlm.php";
  if (!settings->MYSQL_ENABLED && !std::filesystem::exists(settingsFile)) WriteFileAtomic(settingsFile, "");
}

void TNewsletterPage::Generate(const FormHandlerRequest& form) {
  TWebIni* settings = WebIni();
  if (settings == nullptr) return;
  const std::string pageId = std::to_string(PageId);
  // Support files of a form inside a page are named after the form id, those of a newsletter page
  // after the page id. This matches the id chosen further down for the script's own name.
  InstallSupportFiles(form.kind == -2 ? form.formId : pageId);
  // The newsletter script uses the mail script's helpers. The MySQL forms of
  // the scripts are their own files when the program has them; the shipped
  // scripts hold both storages, chosen by %STORAGE%.
  TRequestPage::InstallMailScript(*settings);
  const std::string kind = settings->MYSQL_ENABLED ? "newsletter_mysql" : "newsletter";
  // Whichever storage is used, the common script is installed under the same name, newsletter.php.
  CopyFileIfChanged(NewsletterTemplate(kind + "_src.php"), settings->ProjectFolder() + "web/vlm_data/newsletter.php");
  Script = LoadTextFile(NewsletterTemplate(kind + ".php"));
  FillEditorMacros();
  FillPathMacros(form.randomizer);

  const std::string& s = form.settings;
  // A visual form is recognised by the mere presence of this key in its settings text, even if its
  // value is empty. Its field lists then come from the settings and not from the lists collected
  // in the form request.
  const bool visual = s.find("VISUAL_REQUIRED") != std::string::npos;
  std::string firstEmail = form.firstEmailField;
  using P = Placeholder;
  // First pass, made before the language macros are filled. Values such as "mysql", "true" and the
  // field lists go in as PHP code or ready-made literals; the setting texts are escaped for the
  // quotes that the template already has around them.
  std::vector<P> before = {
      {"%STORAGE%", settings->MYSQL_ENABLED ? "mysql" : "files"},
      {"%SENDTO%", PhpSettingText(s, "E-MAIL", ""), P::kFirst},
      {"%SENDFROM%", PhpSettingText(s, "E-MAIL_FROM", ""), P::kFirst},
      {"%SUBJECTSUBSCRIBE%", PhpSettingText(s, "E-MAILSUBJECT", ""), P::kFirst},
      {"%SUBJECTUNSUBSCRIBE%", PhpSettingText(s, "E-MAILSUBJECT_UNSUBSCRIBE", ""), P::kFirst},
  };
  if (visual) {
    const std::string email = UrlDecode(GetTextValue(s, "VISUAL_EMAIL"));
    // The first address field is taken from the decoded list before PhpNameList rewrites it,
    // because FirstQuoted looks for double quotes and the rewritten list has single ones.
    firstEmail = FirstQuoted(email);
    before.push_back({"%REQUIREDFIELDS%", PhpNameList(UrlDecode(GetTextValue(s, "VISUAL_REQUIRED")))});
    before.push_back({"%REQUPLOADFIELDS%", PhpNameList(UrlDecode(GetTextValue(s, "VISUAL_FILE_REQUIRED")))});
    before.push_back({"%MAILFIELDS%", PhpNameList(email)});
  } else {
    before.push_back({"%MAILFIELDS%", form.emailFields});
    before.push_back({"%REQUIREDFIELDS%", form.requiredFields, P::kFirst});
  }
  before.push_back({"%EMAILFIELD%", PhpSingleQuoted(firstEmail), P::kFirst});
  before.push_back({"%FORBID_URLS%", "true", P::kFirst});
  Script = FillPlaceholders(Script, before);
  FillLanguageMacros(page_type::kNewsletter, kLangArraysForms, "");

  // These are the values for a form on an ordinary page; the branches below change them for a
  // randomizer entry and for a newsletter page.
  std::string fileName = GetPageFileName(*DataSet, nullptr, false);
  std::string id = form.formId;
  std::string target = settings->ProjectFolder() + "web/" + PageFolder + "newsletter_" + form.formId + ".php";
  const int linked = ParseInt(GetTextValue(s, "LINKED", "0"), 0);
  // A randomizer entry has no page of its own: the page name stays empty, the script goes to
  // web/documents/ and the macro entry carries page 0, as in "f7@0". The same form on page 12 is
  // noted as "f7@12". A form whose LINKED value is not 0 is not noted at all.
  if (form.kind == -2 && form.randomizer) {
    fileName.clear();
    target = settings->ProjectFolder() + "web/documents/newsletter_" + form.formId + ".php";
    if (linked == 0) NoteNewsletterMacro(*settings, form.formId + "@0");
  } else if (form.kind == -2) {
    if (linked == 0) NoteNewsletterMacro(*settings, form.formId + "@" + pageId);
  } else {
    // A newsletter page is known by its page id, so page 12 gets "newsletter_12.php" in its page
    // folder and "%ID%" becomes 12.
    id = pageId;
    target = settings->ProjectFolder() + "web/" + PageFolder + "newsletter_" + pageId + ".php";
  }
  // Second pass, which needs the id and file name settled above. The collected lists end in a
  // comma that WithoutLast removes, so "a,b," becomes "a,b". The submit address is the page
  // numbered one higher: page 12 with an empty relPrefix gives "13.html". The default validation
  // text "%ERRORS%" is no placeholder of this list and stays in the script.
  const std::vector<P> after = {
      {"%REQUPLOADFIELDS%", WithoutLast(form.uploadFields)},
      {"%FIELDLABELS%",
       visual ? PhpLabelPairs(UrlDecode(GetTextValue(s, "VISUAL_ALLLABELS"))) : WithoutLast(form.fieldLabels),
       P::kFirst},
      {"%FIELDTYPES%", WithoutLast(form.fieldTypes)},
      {"%USE_CAPTCHA%", form.captcha ? "true" : "false", P::kFirst},
      {"%SUBMITURL%", PhpSingleQuoted(form.relPrefix + std::to_string(PageId + 1) + ".html"), P::kFirst},
      {"%VALIDATION_BODY%", PhpSettingText(s, "VALIDATION_BODY", "%ERRORS%"), P::kFirst},
      {"%REPLYSUBJECT%", PhpSettingText(s, "AUTOREPLY_SUBJECT", "")},
      {"%SUBSCRIBEMESSAGE%", PhpSettingText(s, "SUBSCRIBE_MESSAGE", ""), P::kFirst},
      {"%UNSUBSCRIBEMESSAGE%", PhpSettingText(s, "UNSUBSCRIBE_MESSAGE", ""), P::kFirst},
      {"%VISUAL%", visual ? "true" : "false", P::kFirst},
      {"%MAINMESSAGE%", PhpSettingText(s, "MAIN_MESSAGE", "", true), P::kFirst},
      {"%ALLOWEDEXT%", AllowedExtensions(s), P::kFirst},
      ImageSizeLimit(s),
      {"%SUBMITSUBSCRIBE%", PhpSettingText(s, "SUBMITSUBSCRIBE", ""), P::kFirst},
      {"%SUBMITUNSUBSCRIBE%", PhpSettingText(s, "SUBMITUNSUBSCRIBE", ""), P::kFirst},
      {"%ID%", PhpSingleQuoted(id), P::kEveryExact},
      {"%PAGE_NAME%", PhpSingleQuoted(fileName), form.kind == 3 ? P::kEveryExact : P::kEvery},
      {"%PAGEDIR%", "", P::kEveryExact},
      // The answers stand in the form's page, beside its script.
      {"%FRAME%", PhpSingleQuoted(fileName), P::kFirst},
      // Mailed links start with the site's own address, never with a host a
      // request names.
      {"%SITE_URL%", PhpSingleQuoted(settings->COMPANYURL), P::kFirst},
  };
  // This is a warning and does not stop the run: the script is still written, with an empty site
  // address.
  if (settings->COMPANYURL.empty())
    ShowMessage("The newsletter form " + id +
                    " cannot mail confirmation links: the project has no site address "
                    "(Project Settings).",
                kIconWarning);
  Script = FillPlaceholders(Script, after);
  // The handler of a protected page's form answers its members only.
  if (!form.randomizer) AddProtectionInclude();
  // Saving comes last, since the fills and the protection include change Script in memory only.
  SaveTextFileIfChanged(target, Script, false);
}

}  // namespace vlm
