// The steps of each form kind: shop checkout, request form and page,
// newsletter form and page, login form and page.
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/parser/login_form_token.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/pipeline/captcha.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/forms/form_request.h"
#include "specialpages/core/handlers/newsletter_page.h"
#include "specialpages/core/handlers/request_page.h"
#include "specialpages/core/languages/lang_set_file.h"

namespace vlm {
namespace {

// Takes off the comma that AddListed leaves behind the last name: 'name','email', becomes
// 'name','email'. An empty list stays empty. It removes whatever character is last, so a second
// call on the same list would eat the closing quote.
void CutLast(std::string& list) {
  if (!list.empty()) list.pop_back();
}

// The option value of the country a checkout form preselects, from the
// shared "request.ini"; the country itself when no option names it.
std::string CountryOptionValue(const std::string& country) {
  // The section is read from the shared folder below the program folder, not from the project's
  // template.
  const std::vector<std::string> lines =
      SplitTextLines(ReadFileSection(ProgramFolder() + "webtemplates/___shared/request.ini", "COUNTRYCOMBO", false));
  // The first two lines and the last one are not looked at. Writing the bound as i + 1 keeps an
  // empty result from wrapping around below zero.
  for (size_t i = 2; i + 1 < lines.size(); ++i) {
    const size_t close = lines[i].find('>');
    // All the text behind the first ">" must equal the country. The line <option
    // value="DE">Germany gives "DE" for "Germany"; with a closing tag on the same line it would
    // not match.
    if (close != std::string::npos && lines[i].substr(close + 1) == country)
      return ExtractBetweenCS(lines[i], "value=\"", "\"", "", true);
  }
  return country;
}

std::string AfterBody(const std::string& html, const std::string& script) {
  // Only a bare lower-case "<body>" counts, and the 6 below is its length. If it is absent, the
  // script goes in front of the whole text.
  const size_t at = html.find("<body>");
  if (at == std::string::npos) return script + html;
  return std::string(html).insert(at + 6, script);
}

}  // namespace

void TRequest::PlaceScript(std::string& html, const std::string& sectionName) const {
  // The form id is filled in before the script joins the page, so a "%FORMID%" elsewhere in html
  // is left alone. An empty section leaves html as it was.
  const std::string script = ReplaceAll(Section(sectionName), "%FORMID%", FormId);
  if (script.empty()) return;
  html = Mode ? AfterBody(html, script) : InsertIntoPageHead(html, script, {.atScriptsMarker = true});
}

bool TRequest::UsesCaptcha(const std::string& html, const Block& block) const {
  // An explicit CAPTCHA_USED setting wins over the layout; only when it is empty does the macro
  // decide. Callers ask before InsertCaptcha, while html still holds its macros.
  const std::string flag = GetTextValue(block.settings, "CAPTCHA_USED");
  return flag.empty() ? html.find("%CAPTCHA%") != std::string::npos : ParseBoolExpr(flag);
}

void TRequest::InsertCaptcha(std::string& html, const std::string& imageUrl) const {
  if (settings_ != nullptr) TCaptcha::InsertCaptchaField(*settings_, html, Visual, imageUrl, FormId);
}

void TRequest::WriteBlockSetting(int blockId, const std::string& key, const std::string& value) const {
  pageSettingsStore().WritePageSettings(blockId, {key}, {value});
}

FormHandlerRequest TRequest::HandlerRequest(const Block& block, bool captcha) const {
  // The lists are handed over as they stand at the call. ConvertRequest and ConvertNewsletter have
  // cut the last comma from RequiredFields and EmailFields by then, while FieldTypes, FieldLabels
  // and UploadFields still end in one.
  return {.folder = block.folder,
          .relPrefix = RelPrefix,
          .randomizer = Mode,
          .captcha = captcha,
          .kind = block.kind,
          .pageId = block.pageId,
          .fieldTypes = FieldTypes,
          .fieldLabels = FieldLabels,
          .uploadFields = UploadFields,
          .requiredFields = RequiredFields,
          .emailFields = EmailFields,
          .firstEmailField = FirstEmailField,
          .settings = block.settings,
          .scriptName = block.scriptName,
          .pageName = block.pageName,
          .formId = FormId};
}

void TRequest::ConvertCheckout(std::string& html, const Block& block) {
  // The fields must have been converted already: the lists and CountryDefault used below are
  // filled by the field converters. Unlike the request and newsletter steps, this one generates no
  // handler and only leaves its lists in the page settings.
  html = WrapFormBlock(html, block.openTag);
  if (block.settingsBlockId != 0) {
    // The stored lists keep their trailing commas, because CutLast runs only after this block.
    // Moving it up would change what is saved.
    WriteBlockSetting(block.settingsBlockId, "REQUIREDFIELDS", RequiredFields);
    WriteBlockSetting(block.settingsBlockId, "FIELDLABELS", FieldLabels);
    WriteBlockSetting(block.settingsBlockId, "REQUPLOADFIELDS", UploadFields);
    const std::string country = CountryOptionValue(CountryDefault);
    WriteBlockSetting(block.settingsBlockId, "CHECK_COUNTRY", country);
    // The block numbered three lower gets the same country: with a settingsBlockId of 12, blocks
    // 12 and 9 are written.
    WriteBlockSetting(block.settingsBlockId - 3, "CHECK_COUNTRY", country);
    WriteBlockSetting(block.settingsBlockId, "MAILFIELDS", EmailFields);
  }
  CutLast(RequiredFields);
  CutLast(EmailFields);
  PlaceScript(html, "CHECKOUT-VALIDATION_JQUERY");
}

void TRequest::ConvertRequest(std::string& html, Block& block) {
  // The commas go first here, since both the script macros and the handler further down take the
  // trimmed lists.
  CutLast(RequiredFields);
  CutLast(EmailFields);
  if (settings_ != nullptr) InstallLangSetFile(*settings_, page_type::kRequest);
  // A form of kind -1 on a calendar page is a reservation form. It drops the block's own opening
  // tag for a fixed one with a hidden success message and three hidden date and time inputs.
  const bool reservation = block.kind == -1 && PageType == page_type::kCalendar;
  std::string openTag = block.openTag;
  if (reservation) {
    openTag =
        "<form id=\"reservation_form\" method=\"post\" action=\"\">\r\n<div id=\"succes_message\" "
        "style=\"display:none\">" +
        UrlDecode(GetTextValue(block.settings, "SUBMIT_BODY", "Thank you!")) +
        "</div>\r\n<input type=\"hidden\" id=\"start_time_res\" name=\"start_time\">\r\n"
        "<input type=\"hidden\" id=\"end_time_res\" name=\"end_time\">\r\n"
        "<input type=\"hidden\" id=\"start_date\" name=\"start_date\">\r\n";
    // Must run before InsertCaptcha, while the macro can still be seen. It goes by the macro alone
    // and ignores CAPTCHA_USED.
    WriteBlockSetting(block.pageId, "RESERVATIONS_CAPTCHA",
                      html.find("%CAPTCHA%") != std::string::npos ? "true" : "false");
  }
  // The name is replaced after wrapping, so that a "%FORMNAME%" in the opening tag is filled as
  // well.
  html = ReplaceAll(WrapFormBlock(html, openTag), "%FORMNAME%", block.formName);
  const bool captcha = UsesCaptcha(html, block);
  InsertCaptcha(html, block.scriptName + "?action=drawcaptcha");
  if (block.kind == -1) {
    // A reservation form with Visual set gets no validation script from here. In other forms of
    // kind -1, HasUpload matters only when Visual is set.
    if (!(reservation && Visual))
      PlaceScript(html, !Visual     ? "FORM-VALIDATION_JQUERY"
                        : HasUpload ? "FORM-VALIDATION_JQUERY_VISUAL_UPLOAD"
                                    : "FORM-VALIDATION_JQUERY_VISUAL");
    // A randomizer entry belongs to no page, so it is registered under page 0.
    if (!reservation && settings_ != nullptr) settings_->AddRequestMacro(Mode ? 0 : block.pageId, FormId);
  } else {
    PlaceScript(html, "REQUEST-VALIDATION_JQUERY");
  }
  // Runs after PlaceScript so that macros inside the inserted script are filled too. The leading
  // comma lets the names continue a list: 'name','email' becomes ,'name','email', while an empty
  // list adds nothing and leaves no stray comma.
  html = ReplaceAll(html, "%REQUIREDFIELDS%", RequiredFields.empty() ? std::string() : "," + RequiredFields);
  html = ReplaceAll(html, "%EMAILFIELDS%", EmailFields);
  // Without a data set the HTML is still complete; just the handler is not generated.
  if (DataSet == nullptr) return;
  TRequestPage(*DataSet).Generate(HandlerRequest(block, captcha));
}

void TRequest::ConvertNewsletter(std::string& html, Block& block) {
  std::string openTag = block.openTag;
  // Forms of kind -2 send their id along in "frmid". A block linked to 5 sends "ne5", an unlinked
  // one its own FormId.
  if (block.kind == -2)
    openTag += "<input type=\"hidden\" name=\"frmid\" value=\"" +
               (block.linked > 0 ? "ne" + std::to_string(block.linked) : FormId) + "\"" + TagCloser();
  html = WrapFormBlock(html, openTag);
  const bool captcha = UsesCaptcha(html, block);
  if (block.kind == -2) {
    // The handler is named after the form here, and a randomizer entry reaches it through
    // "../documents/". For a block linked to 5 the unsubscribe address ends in
    // "?action=unsubscribe&frmid=ne5"; an unlinked one has no "frmid" part.
    const std::string script = std::string(Mode ? "../documents/" : "") + "newsletter_" + FormId + ".php";
    InsertCaptcha(html, script + "?action=drawcaptcha");
    html = ReplaceAll(html, "%unsubscribe%",
                      script + "?action=unsubscribe" +
                          (block.linked > 0 ? "&frmid=ne" + std::to_string(block.linked) : std::string()));
  } else {
    // The other newsletter kinds name the handler after the page instead of the form.
    InsertCaptcha(html, "newsletter_" + std::to_string(block.pageId) + ".php?action=drawcaptcha");
  }
  if (block.pageId > 0) {
    // Saved with the trailing commas, as in ConvertCheckout; the cut for the handler comes
    // afterwards.
    WriteBlockSetting(block.pageId, "REQUIREDFIELDS", RequiredFields);
    WriteBlockSetting(block.pageId, "FIELDLABELS", FieldLabels);
    WriteBlockSetting(block.pageId, "REQUPLOADFIELDS", UploadFields);
  }
  CutLast(RequiredFields);
  CutLast(EmailFields);
  if (block.kind == -2) {
    // PlaceScript is not used here because the CDATA wrapping for XHTML randomizer entries has to
    // come between reading the section and inserting it.
    std::string script =
        ReplaceAll(Section(Visual ? "NEWS-VALIDATION_JQUERY_VISUAL" : "NEWS-VALIDATION_JQUERY"), "%FORMID%", FormId);
    if (Mode && settings_ != nullptr && settings_->IsXhtml()) script = AddCdataToFirstScript(script);
    if (!script.empty())
      html = Mode ? AfterBody(html, script) : InsertIntoPageHead(html, script, {.atScriptsMarker = true});
  } else {
    PlaceScript(html, "REQUEST-VALIDATION_JQUERY");
  }
  if (DataSet == nullptr) return;
  TNewsletterPage(*DataSet).Generate(HandlerRequest(block, captcha));
}

void TRequest::ConvertLogin(std::string& html, const Block& block) {
  if (block.kind == -3) {
    PlaceScript(html, Visual ? "LOGIN-VALIDATION_JQUERY_VISUAL" : "LOGIN-VALIDATION_JQUERY");
    if (!Mode && settings_ != nullptr) {
      // After the page's own entry was taken out (ConvertPageObjects).
      EditSettingsAfterPage(*settings_, [entry = std::to_string(block.pageId) + "@0"](TWebIni& edited) {
        // The entry for page 12 is "12@0", closed by "|", and is added only when the list lacks
        // it, so repeated builds do not pile up copies. The lambda holds its own copy of the text
        // and does not depend on block when it runs.
        if (FindField(edited.LOGIN_FORMS, entry) == 0) edited.LOGIN_FORMS += entry + "|";
      });
    }
  }
  html = ReplaceAll(html, "%forgotpass%", "../documents/centraladmin.php?process=forgotpass");
  html = ReplaceAll(html, "%register%", "../documents/centraladmin.php?process=register");
  // A form that logs in to the administration carries the session's token.
  const bool login = block.kind == -3 || PageType == page_type::kLogin;
  // The token field stands right behind the opening tag and so inside the form. Besides kind -3,
  // any form on a login page gets it.
  html = WrapFormBlock(html, login ? block.openTag + LoginFormTokenField() : block.openTag);
}

}  // namespace vlm
