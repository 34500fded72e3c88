/*
 * Turns the shared functions template into the site's functions script by a long chain of text
 * replacements on one string. SettingsPart loads the general settings first, then
 * FillFunctionsScript adds editor texts, lists, language arrays, database and mail data, and
 * WriteFunctionsScript stores the result in the data folder. Two kinds of spots are filled: %NAME%
 * placeholders, and whole PHP assignments whose default is swapped for the project's value. Both
 * are matched literally, so a spot spelled differently in the template simply keeps its text.
 */
#include "specialpages/core/admin/functions_script.h"

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/headfix/editor_tag_styles.h"
#include "generation/core/macros/language_links.h"
#include "generation/core/outside_services.h"
#include "generation/core/pipeline/captcha.h"
#include "generation/core/styles/google_fonts.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_folders.h"
#include "specialpages/core/admin/admin_lang.h"
#include "specialpages/core/admin/admin_lists.h"
#include "specialpages/core/admin/admin_site_values.h"
#include "specialpages/core/lister/data_fields.h"

namespace vlm {

namespace {

// Placeholders that take a free text of the settings sit in single-quoted
// PHP literals of the template; the values are escaped for them.
std::string Lit(const std::string& value) { return PhpSingleQuoted(value); }
// Gives a bare PHP boolean, so its placeholders must stand outside quotes.
std::string Flag(bool on) { return on ? "true" : "false"; }

// Keeps the digits in their order and drops the rest: "a1b23" gives "123", and a text without
// digits gives "".
std::string Digits(const std::string& s) {
  std::string digits;
  for (char c : s)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

// Fills a single occurrence; a placeholder that stands twice needs Every or a second call.
void First(std::string& t, const char* placeholder, const std::string& value) {
  t = ReplaceFirst(t, placeholder, value);
}
void Every(std::string& t, const char* placeholder, const std::string& value) { t = ReplaceAll(t, placeholder, value); }
// From must match the template character for character. When On is false the template's own
// default stays in force.
void Switch(std::string& t, bool on, const char* from, const std::string& to) {
  if (on) t = ReplaceFirst(t, from, to);
}

std::string SiteIni(const AdminFolders& f, const std::string& key, bool trim) {
  return GetSiteIniSection(f.templ, f.program, key, f.project, trim);
}

// The names of the registration fields a MySQL site added to the default
// set ("name|" each); none without MySQL.
std::string CustomRegistrationKeys(const TWebIni& s, const std::string& fields) {
  // The stored list must hold the default set as one unbroken run, because that run is cut out as
  // text and the remainder is parsed. A list equal to the default has no remainder and returns
  // early.
  if (!s.MYSQL_ENABLED || fields == DefaultRegistrationFields()) return {};
  std::string rest = ReplaceFirst(fields, DefaultRegistrationFields(), "");
  std::vector<FFieldEntry> entries;
  ParseDataFields(rest, entries);
  std::string keys;
  for (const FFieldEntry& entry : entries) keys += entry.name + "|";
  return keys;
}

// The site's language names, each a double-quoted PHP literal.
std::string SiteLanguages(const TWebIni& s) {
  std::string list;
  // Languages count from 1, and the comma goes before every name but the first: two names give
  // "English","Dutch".
  for (int n = 1; n <= s.GetLanguageCount(); ++n)
    list += (n > 1 ? ",\"" : "\"") + PhpDoubleQuoted(s.GetLanguageName(n)) + "\"";
  return list;
}

void CopyAdminScripts(const AdminFolders& f) {
  // ca.js stands for the whole group: without it the js folder is not created and none of the
  // pictures is copied.
  if (!PathExists(f.shared + "images/ca.js")) return;
  CopyFileIfChanged(f.shared + "images/ca.js", f.documents + "ca.js");
  EnsureFolder(f.web + "js/");
  for (const char* name : {"jscolor.js", "hs.png", "arrow.gif", "cross.gif"})
    CopyFileIfChanged(f.shared + "images/" + name, f.web + "js/" + name);
}

// Works on its own copy of the template text and returns it, with the general settings filled in.
std::string SettingsPart(TWebIni& s, const AdminFolders& f, std::string t) {
  First(t, "%FULLSCREEN%", Flag(s.CA_LAYOUT.find("Fullscreen ") != std::string::npos));
  First(t, "%ASSET_DEF_SIZE%", std::to_string(s.ASSET_DEF_SIZE));
  First(t, "%ERRORIFRAME%", Lit(s.ERRORIFRAME));
  Switch(t, s.CONTENTBUILDER_FULL, "$f->cBuilderFull=0;", "$f->cBuilderFull=1;");
  if (s.INTERNALUSE) {
    Switch(t, true, "$f->wrongUri404=false;", "$f->wrongUri404=true;");
    // Only digits are taken from the project id because the value is an unquoted PHP number:
    // "a1b23" gives 20, 123 and 50 joined, 2012350.
    Switch(t, true, "$f->internal_id=1;", "$f->internal_id=20" + Digits(s.PROJECTID) + "50;");
    Switch(t, true, "$f->internal_url=\"\";",
           "$f->internal_url=\"" + PhpDoubleQuoted(SiteIni(f, "REINDEX_URL", false)) + "\";");
  }
  // The version sits in a double-quoted literal, so it is escaped with PhpDoubleQuoted and not
  // with Lit, which serves single quotes.
  Switch(t, true, "$f->jquery_ver=\"1.8.3\";", "$f->jquery_ver=\"" + PhpDoubleQuoted(s.JQUERY_VER_DESK) + "\";");
  Switch(t, true, "$f->jquery_ver_mob=\"1.8.3\";", "$f->jquery_ver_mob=\"" + PhpDoubleQuoted(s.JQUERY_VER_MOB) + "\";");
  // True for the two TINY types only; LIVE counts as false here although it shares their package.
  // The type itself goes into %EDITORTYPE%.
  Every(t, "%EDITOR%", Flag(s.EDITOR_TYPE == "TINY" || s.EDITOR_TYPE == "TINY4"));
  First(t, "%EDITORTYPE%", Lit(s.EDITOR_TYPE));
  First(t, "%PHP_TIMEZONE%", Lit(s.PHP_TIMEZONE));
  First(t, "%MYSQL_TIMEZONE%", Lit(s.MYSQL_TIMEZONE));
  First(t, "%LABELS_POS%", Lit(s.WEBTEMPLATE_FORMLABELPOS));
  const std::string theme = s.WEBTEMPLATE_FORMTHEME.empty() ? "default" : s.WEBTEMPLATE_FORMTHEME;
  Switch(t, true, "$f->form_class='';", "$f->form_class='" + Lit(theme) + "';");
  First(t, "%SUBMINIFORMIDS%", GetRequestFormIds(s));
  First(t, "%NEWSMINIFORMIDS%", GetNewsletterFormIds(s));
  First(t, "%BUTTON_HTML%", Lit(s.BTN_HTML));
  First(t, "%SITE_URL%", Lit(s.COMPANYURL));
  First(t, "%ADMIN_EMAIL%", Lit(UrlDecode(s.CA_EMAIL)));
  First(t, "%ENCMHEADER%", Flag(s.PHPMAIL_USE_MB));
  First(t, "%USE_BCC%", Flag(s.PHPMAIL_USE_BCC));
  Switch(t, s.BASE_ENCODE, "$f->dt64=false;", "$f->dt64=true;");
  Switch(t, s.DEBUG_ON, "error_reporting(E_ERROR);", "error_reporting(E_ALL);");
  // Dropping the two slashes turns a commented-out call into a live one, so the error handler is
  // installed only with DEBUG_ON.
  Switch(t, s.DEBUG_ON, "//set_error_handler(", "set_error_handler(");
  return t;
}

}  // namespace

// More than a text function: it may fill CA_GRAPH_COLORS in the settings, and it copies the
// administration scripts and the star pictures into the site.
std::string FillFunctionsScript(TWebIni& s, const AdminFolders& f, const FunctionsScriptInput& input) {
  std::string t =
      SettingsPart(s, f, LoadSource(f.shared + SharedScriptName(s, f, "functions.php", "functions_settings.php")));
  t = FillEditorTexts(s, f, t);
  t = FillEditorTagStyles(t, nullptr);
  t = AdjustEditorScript(s, f, t);
  FillChartColours(s, f.program);
  // Read once and used twice, for the field array and for the labels of the added fields further
  // down, so both rest on the same list.
  const std::string registration = RegistrationFields();
  if (s.MYSQL_ENABLED) {
    First(t, "%GRAPH_COLORS%", s.CA_GRAPH_COLORS);
    t = ReplaceFirstNoCase(t, "%REG_FIELDS%", DataFieldsToPhpArray(registration, false));
    // The placeholder includes its leading comma, because the list brings one for each poll: polls
    // 4 and 9 give ,'4','9' and no polls leave nothing, so the array around it stays valid.
    First(t, ",'%more_poll_templates%'", GetPollTemplateList(s));
    First(t, "%EAREA_MACROS%", GetEditableAreaMacros(s));
    First(t, "%LOGINPAGEIDS%", GetLoginPageIds(s));
  }
  First(t, "%EXT_STYLES%", TWEbFonts::GetTextStyleNames(input.textStyleNames));
  if (!s.INPUT_CLASS.empty())
    Switch(t, true, "$f_btn_class=\"input1\";", "$f_btn_class=\"" + PhpDoubleQuoted(s.INPUT_CLASS) + "\";");
  Every(t, "%SESSIONS_SAVE_PATH%", Lit(s.SESSIONS_SAVE_PATH));
  const std::string& dataPath = s.PHP_DATASAVE_PATH;
  // An empty path means the default folder. Another path must replace every assignment of
  // $f_db_folder as well as the placeholder, or parts of the script would look in different
  // folders.
  if (!dataPath.empty() && dataPath != "vlm_data/") {
    t = ReplaceAllNoCase(t, "$f_db_folder='vlm_data/';", "$f_db_folder='" + Lit(dataPath) + "';");
    First(t, "%DB_FOLDER%", Lit(dataPath));
  } else {
    First(t, "%DB_FOLDER%", "vlm_data/");
  }
  First(t, "%CAPTCHA_JS%", TCaptcha::GetScriptTemplate(s));
  First(t, "%LANGUAGE_USER_REG%",
        GlobalLangArrays(s, GlobalLangMode::kRegistration, CustomRegistrationKeys(s, registration)));
  First(t, "%RANKING_DIRECT%", Flag(s.RANKING_DIRECT));
  First(t, "%USECOUNTER%", Flag(s.USECOUNTER || LowerAscii(s.ProjectName()).find("tallowmere") != std::string::npos));
  // The three class names appear both as assignments and as placeholders; the two groups below
  // must keep the same pairs, such as topic_bg and t1.
  const bool xm3 = s.TEMPLATEXM3;
  Switch(t, xm3, "$f_atbg_class=\"topic_bg\";", "$f_atbg_class=\"t1\";");
  Switch(t, xm3, "$f_atbgc_class=\"news_bg\";", "$f_atbgc_class=\"t2\";");
  Switch(t, xm3, "$f_atbgr_class=\"sub_bg\";", "$f_atbgr_class=\"t3\";");
  First(t, "%ATBG_CLASS%", xm3 ? "t1" : "topic_bg");
  First(t, "%ATBGC_CLASS%", xm3 ? "t2" : "news_bg");
  First(t, "%ATBGR_CLASS%", xm3 ? "t3" : "sub_bg");
  t = FillRanking(s, t);
  // Takes 1 or 0 here, not the true or false that Flag gives.
  First(t, "%NIVOBOX%", s.SLIDESHOWLBOX_SCHEMA_JQUERY.find("nivo") != std::string::npos ? "1" : "0");
  CopyAdminScripts(f);
  First(t, "%CAPTCHASIZE%", Lit(s.CAPTCHASIZE));
  // Without a nickname the login name is shown instead.
  First(t, "%ADMIN_NICK_NAME%", Lit(UrlDecode(s.CA_NICKNAME.empty() ? s.CA_USERNAME : s.CA_NICKNAME)));
  First(t, "%TEXTSIZE_EM%", Flag(s.TEXTSIZE_EM));
  // Backslashes of a Windows path become slashes, so the picture's path works as a web address.
  First(t, "%ADMIN_AVATAR%", Lit(ReplaceAll(UrlDecode(s.CA_AVATAR), "\\", "/")));
  First(t, "%USE_HOSTNAME%", Flag(s.PHP_USE_HOSTNAME));
  First(t, "%PHP_USEHTTPREDIRECT%", Flag(s.PHP_USEHTTPREDIRECT));
  First(t, "%PHP_USEEVAL%", "false");
  First(t, "%XHTML%", Flag(s.IsXhtml()));
  First(t, "%HTML_OUTPUT%", Lit(s.HTML_OUTPUT));
  First(t, "%RETURNPATH%", Lit(s.PHPMAIL_RETURNPATH));
  First(t, "%SENDMAILFROM%", Lit(s.PHPMAIL_SENDMAILFROM));
  for (const char* picture : {"stars.png", "ministars.png", "greenstars.png"})
    CopyFileIfChanged(f.shared + "images/" + picture, f.scripts + picture);
  t = FillTemplateMarkup(s, f, t);
  if (s.ART_PREFIX != "art-")
    t = ReplaceFirstNoCase(t, "$f->art_prefix=\"art-\";", "$f->art_prefix=\"" + PhpDoubleQuoted(s.ART_PREFIX) + "\";");
  First(t, "%INTRO_PAGE%", s.INDEX_DISABLED ? "" : Lit(s.DEFAULINDEXNAME));
  // Needs the page table; without one the home-page macros stay in the text as they are.
  if (input.pages) t = ExpandHomepageMacro(nullptr, false, *input.pages, s.GetLanguageName(1), true, t);
  First(t, "%MYSQLHOST%", Lit(s.MYSQLHOST));
  First(t, "%MYSQLDBNAME%", Lit(s.MYSQLDBNAME));
  First(t, "%MYSQLUSERNAME%", Lit(s.MYSQLUSERNAME));
  // The server-side script needs the database password to connect.
  First(t, "%MYSQLPWD%", Lit(RevealWebIniPassword(s.MYSQLPWD)));
  First(t, "%MYSQLPROJECTID%", Lit(s.MYSQLPROJECTID));
  First(t, "%MYSQLCA%", Flag(s.MYSQL_ENABLED));
  Switch(t, s.CATINMENU, "$f->inmenu=false;", "$f->inmenu=true;");
  Switch(t, s.MYSQL_SETCHRSET, "$f_mysql_setcharset=false;", "$f_mysql_setcharset=true;");
  First(t, "%LANGUAGE_USER_COMMON%", GlobalLangArrays(s, GlobalLangMode::kForms));
  First(t, "%UTF-8%", BoolToText(s.UNICODE2));
  First(t, "%TTYPE%", std::to_string(s.WEBDEFTEMPLATE_TYPE));
  First(t, "%PROJECTID%", Lit(s.PROJECTID));
  // With SMTP the %MAILTYPE% placeholder is still unfilled when ApplySmtpSettings receives the
  // text.
  if (s.PHPMAIL_USE_SMTP)
    t = ApplySmtpSettings(s, t);
  else
    First(t, "%MAILTYPE%", "mail");
  // Fills a second occurrence of the placeholder where the template has one; the earlier call
  // replaced just the first.
  First(t, "%SENDMAILFROM%", Lit(s.PHPMAIL_SENDMAILFROM));
  First(t, "%SITECHARSETS%", GetSiteCharsets(s));
  First(t, "%SITELANGUAGES%", SiteLanguages(s));
  First(t, "%INTERFACELANGUAGES%", s.GetInterfaceLanguageList());
  First(t, "%INTERFACETIMEFORMAT%", s.GetTimeFormatList());
  First(t, "%INTERFACEDATEFORMAT%", s.GetDateFormatList());
  First(t, "%SEARCHTEMPLATES%", s.GetSearchIdList());
  First(t, "%PROFILETEMPLATES%", s.GetProfileIdList());
  First(t, "%ERRORTEMPLATES%", s.GetErrorIdList());
  First(t, "%VALIDATION_JS%", SiteIni(f, "VALIDATION_JS_JQUERY", true));
  First(t, "%VALIDATION2_JS%", SiteIni(f, "VALIDATION2_JS_JQUERY", true));
  First(t, "%LOGIN_VALIDATION_JS%", SiteIni(f, "LOGIN_VALIDATION_JS_JQUERY", true));
  // In double-quoted PHP text a bare $ before a name starts a variable, so each $ of the tooltip
  // script gets a backslash.
  First(t, "%TOOLTIPS%", ReplaceAll(outsideServices().MakeTooltipScript("hhint"), "$", "\\$"));
  // The position counts from 1 and is 0 when the word is absent, hence the minus 1 for substr. In
  // "color:#000;background:#fff;margin:0" it is 12, and the text up to the next semicolon gives
  // "background:#fff;". Without the word the template's own tag is used.
  const int background = PosText("background", s.BACKGROUNDTAG);
  First(t, "%BG_TAG%",
        background > 0 ? ExtractBetween(s.BACKGROUNDTAG.substr(background - 1), "", ";") + ";"
                       : s.TEMPLATE_BACKGROUNDTAG);
  return t;
}

void WriteFunctionsScript(TWebIni& s, const AdminFolders& f, const FunctionsScriptInput& input) {
  const std::string script = FillFunctionsScript(s, f, input);
  // In the split layout the generated text goes to functions_settings.php and functions.php is the
  // shared functions_mysql.php unchanged. The test must use the same two names as
  // FillFunctionsScript, or the text would land in the wrong file.
  if (SharedScriptName(s, f, "functions.php", "functions_settings.php") != "functions.php") {
    WriteIfChanged(f.data + "functions_settings.php", script);
    WriteIfChanged(f.data + "functions.php", LoadSource(f.shared + "functions_mysql.php"));
  } else {
    WriteIfChanged(f.data + "functions.php", script);
  }
}

}  // namespace vlm
