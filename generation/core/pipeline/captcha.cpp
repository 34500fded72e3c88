/*
 * Puts a captcha into a form and its page, and sets up the files it needs on the site. CAPTCHASIZE
 * picks the kind, and anything other than the sliding and recaptcha names counts as a picture
 * size. The field has to be in the page before the head script is asked for, because the script
 * step looks for the captcha span and does nothing without it. Template sections supply the field
 * and the scripts, with placeholders filled from the settings; the server script and the size
 * picture go to web/vlm_data/ from the shared template folder.
 */
#include "generation/core/pipeline/captcha.h"

#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/pipeline/template_section.h"
#include "generation/core/support/jquery_ui.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

constexpr const char* kBuiltInField =
    "<input class=\"input1 text\" type=\"text\" name=\"captchacode\" size=\"4\" maxlength=\"4\" value=\"\" "
    "autocomplete=\"off\">&nbsp;<span class=\"captcha\"></span><span id=\"%FRM%_captchacode\" class=\"rvts12 "
    "frmhint\"></span>";

std::string SharedImages() { return SharedTemplateFolder(ProgramFolder()) + "images/"; }
std::string DataFolder(const TWebIni& settings) { return settings.ProjectFolder() + "web/vlm_data/"; }

// The size picture "c<size>.gif" of a plain size name; "" for anything that
// could name a file elsewhere.
std::string SizeImageName(const std::string& size) {
  // Size "medium" gives "cmedium.gif". The size is a setting that ends up in a path, so a name
  // with a folder in it is refused.
  const std::string name = "c" + size + ".gif";
  return !size.empty() && IsSingleEntryName(name) ? name : std::string();
}

// The editor language code of the page's language.
std::string PageLanguageCode(const TWebIni& settings, Dataset& pages) {
  auto field = pages.FindField("W_LANGUAGE");
  if (!field) return {};
  int position = 0;
  std::string code;
  settings.GetTinyLanguage(DecodeUnmarkedText(field->AsString()), position, code);
  return code;
}

std::string RecaptchaScript(const TWebIni& settings, const std::string& languageCode) {
  std::string script = PageSection(settings, "RECAPTCHA_JS_JQUERY");
  // Quotes are escaped as both values go into script text.
  ReplaceFirstIn(script, "%theme%", JsEscapeQuotes(settings.CAPTCATHEME));
  return ReplaceFirst(script, "%lang%", JsEscapeQuotes(languageCode));
}

}  // namespace

void TCaptcha::InsertCaptchaField(const TWebIni& settings, std::string& html, bool inDiv, const std::string& imageUrl,
                                  const std::string& formName) {
  const bool xhtml = settings.IsXhtml();
  std::string field = PageSection(settings, xhtml ? "CAPTCHA_XHTML" : "CAPTCHA_HTML");
  if (field.empty()) {
    field = kBuiltInField;
    // Matches the exact end of the built-in input element to close it for XHTML; change the
    // constant and this text together.
    if (xhtml) ReplaceFirstIn(field, "autocomplete=\"off\">", "autocomplete=\"off\"/>");
  }
  ReplaceFirstIn(field, "%SRC%", imageUrl);
  ReplaceFirstIn(field, "%FRM%", formName);
  // Drops just the first "input1 ", so the built-in class "input1 text" becomes "text".
  if (inDiv) field = "<div>" + ReplaceFirst(field, "input1 ", "") + "</div>";
  ReplaceFirstIn(html, "%CAPTCHA%", "<!--captcha-->" + field + "<!--/captcha-->");
}

void TCaptcha::InsertCaptchaScript(const TWebIni& settings, std::string& html, const std::string& folder,
                                   Dataset& pages) {
  if (!Contains(html, "<span class=\"captcha\"")) return;
  const std::string prefix = FolderPrefix(folder);
  std::string script;
  if (settings.CAPTCHASIZE == "sliding captcha") {
    // The section is written for PHP, with a joined variable for the path; a built page gets the
    // finished prefix in its place.
    script = ReplaceFirst(PageSection(settings, "SLIDING_CAPTCHA_JS_JQUERY"), "'.$ca_rel_path.'", prefix);
  } else if (settings.CAPTCHASIZE == "recaptcha") {
    script = RecaptchaScript(settings, PageLanguageCode(settings, pages));
  } else {
    script = PageSection(settings, "CAPTCHA_JS_JQUERY");
  }
  ReplaceAllIn(script, "%PATH%", prefix);
  // Compared after the placeholders are filled, since the page holds the filled text; a second
  // call with the same folder then adds nothing.
  if (Contains(html, script)) return;
  html = InsertIntoPageHead(html, "<script type=\"text/javascript\">\r\n" + script + "</script>\r\n", {});
}

void TCaptcha::AddJqueryUi(const TWebIni& settings, std::string& html, int pageType, const std::string& folder) {
  using namespace page_type;
  const HeadPlacement placement{.atScriptsMarker = true, .rootPage = folder.empty()};
  // The script goes to these page types and to pages whose text mentions captcha anywhere; the
  // theme link below is added whatever the type.
  const bool usesUi = pageType == kNewsletter || pageType == kBlog || pageType == kPhotoblog || pageType == kPodcast ||
                      pageType == kGuestbook || Contains(html, "captcha");
  if (usesUi) {
    html = InsertIntoPageHead(
        html, std::string("<script type=\"text/javascript\" src=\"") + kJqueryUiScriptUrl + "\"></script>", placement);
  }
  CopyJqueryUiToSite(settings.ProjectFolder());
  html = InsertIntoPageHead(html,
                            std::string("<link rel=\"stylesheet\" type=\"text/css\" href=\"") + kJqueryUiThemeUrl +
                                "\"" + (settings.IsXhtml() ? " />" : ">"),
                            placement);
}

std::string TCaptcha::GetScriptTemplate(const TWebIni& settings) {
  // No page is at hand here, so any %PATH% is left unfilled and the language comes from the
  // settings, with "en" when that is empty.
  if (settings.CAPTCHASIZE == "sliding captcha") return PageSection(settings, "SLIDING_CAPTCHA_JS_JQUERY", true);
  if (settings.CAPTCHASIZE != "recaptcha") return PageSection(settings, "CAPTCHA_JS_JQUERY", true);
  std::string code = GetField(settings.LANG_TINY, 1);
  if (code.empty()) code = "en";
  std::string script = PageSection(settings, "RECAPTCHA_JS_JQUERY", true);
  ReplaceFirstIn(script, "%theme%", JsEscapeQuotes(settings.CAPTCATHEME));
  return ReplaceFirst(script, "%lang%", JsEscapeQuotes(code));
}

// Takes the settings by writable reference because an empty CAPTCHASIZE is set to "medium" in
// them, before the script and the picture name are made from it.
void TCaptcha::InstallCaptchaScript(TWebIni& settings) {
  namespace fs = std::filesystem;
  const std::string shared = SharedTemplateFolder(ProgramFolder());
  const std::string target = DataFolder(settings);
  // An empty size would leave the built script without a picture size.
  if (settings.CAPTCHASIZE.empty()) settings.CAPTCHASIZE = "medium";
  // The shared script holds each placeholder inside a single-quoted literal.
  std::string text = LoadTextFile(shared + "captcha.php");
  // Without the shared script nothing is written, and a captcha.php already on the site stays as
  // it was.
  if (!text.empty()) {
    ReplaceFirstIn(text, "%SESSIONS_SAVE_PATH%", PhpSingleQuoted(settings.SESSIONS_SAVE_PATH));
    ReplaceFirstIn(text, "%CAPTCHASIZE%", PhpSingleQuoted(settings.CAPTCHASIZE));
    ReplaceFirstIn(text, "%CAPTCHAFORMAT%", PhpSingleQuoted(settings.CAPTCHAFORMAT));
    ReplaceFirstIn(text, "%PROJECTID%", PhpSingleQuoted(settings.PROJECTID));
    EnsureFolder(target);
    SaveTextFileIfChanged(target + "captcha.php", text, false);
  }
  if (settings.CAPTCHASIZE == "recaptcha" && fs::exists(shared + "recaptchalib.php")) {
    EnsureFolder(target);
    CopyFileOver(shared + "recaptchalib.php", target + "recaptchalib.php");
  }
  const std::string image = SizeImageName(settings.CAPTCHASIZE);
  // A picture already on the site is kept; CopySizeImage is the one that replaces it. For kinds
  // such as "recaptcha" a name is formed too, and the check for the shared file decides.
  if (!image.empty() && !fs::exists(target + image) && fs::exists(SharedImages() + image)) {
    EnsureFolder(target);
    CopyFileOver(SharedImages() + image, target + image);
  }
}

void TCaptcha::CopySizeImage(const TWebIni& settings) {
  const std::string& size = settings.CAPTCHASIZE;
  // Kinds other than the three sizes stop here, before a folder is made.
  if (size != "small" && size != "medium" && size != "large") return;
  const std::string image = SizeImageName(size);
  if (!std::filesystem::exists(SharedImages() + image)) return;
  EnsureFolder(DataFolder(settings));
  CopyFileOver(SharedImages() + image, DataFolder(settings) + image);
}

}  // namespace vlm
