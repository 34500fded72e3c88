/*
 * Turns shared script templates into the site's own back-end files. Most functions load a source
 * from the shared folder, exchange exact default lines or placeholders for values from the
 * settings, and write the result to the documents, data, web or extdocs folder. Where no setting
 * changes the text, the file is copied instead. Search and counter also create their data files,
 * but only when the file-based variant is chosen over the MySQL one.
 */
#include "specialpages/core/admin/site_scripts.h"

#include <algorithm>
#include <string>

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/php_literal.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_folders.h"
#include "specialpages/core/admin/admin_lang.h"
#include "specialpages/core/admin/admin_packages.h"

namespace vlm {

namespace {

// A switch line of a shared script exchanged for its other form when On.
void Switch(std::string& script, bool on, const char* from, const char* to) {
  // The shared script carries the default form, so an unset switch leaves it alone. The from text
  // must match the script's line to the letter.
  if (on) script = ReplaceFirst(script, from, to);
}

}  // namespace

void WriteSearchScript(const TWebIni& settings, const AdminFolders& folders) {
  const std::string source = SharedScriptName(settings, folders, "search.php", "search_mysql.php");
  std::string script = LoadSource(folders.shared + source);
  Switch(script, settings.ProjectName() == "Vellomar4", "$s_clean_range='all';", "$s_clean_range=\"100-1000\";");
  Switch(script, settings.INTERNALUSE, "$s_internal_use=false;", "$s_internal_use=true;");
  Switch(script, settings.SEARCH_PARTIAL, "$s_partial=false;", "$s_partial=true;");
  // This default is true, so the condition is turned round: the line changes when SEARCH_EAREAS is
  // off.
  Switch(script, !settings.SEARCH_EAREAS, "$s_index_template_areas=true;", "$s_index_template_areas=false;");
  Switch(script, settings.SEARCH_ADVANCED, "$s_advanced_search=false;", "$s_advanced_search=true;");
  Switch(script, settings.SEARCH_LOADMORE, "$loadmore=false;", "$loadmore=true;");
  // The quotes belong to the search text, because the string literal as a whole gives way to PHP
  // arrays.
  script = ReplaceFirst(script, "\"%LANGUAGE_USER_COMMON%\"", GlobalLangArrays(settings, GlobalLangMode::kSearch));
  script = ReplaceFirstNoCase(script, "%MOREDIRS%", PhpSingleQuoted(settings.SEARCH_DIRS));
  WriteIfChanged(folders.documents + "search.php", script);
  // The MySQL variant needs no index files.
  if (source == "search.php") CreateSearchDataFiles(settings, folders);
}

void CreateSearchDataFiles(const TWebIni& settings, const AdminFolders& folders) {
  // A site has at least one language, also while its language list is empty.
  for (int n = 1; n <= std::max(1, settings.GetLanguageCount()); ++n) {
    const std::string name = "search_db_" + std::to_string(n) + ".vlm.php";
    // An index that exists is kept, so a new build does not empty it. With three languages the
    // names run from search_db_1 to search_db_3, and with none only search_db_1 is made.
    if (PathExists(folders.data + name)) continue;
    SaveTextFile(folders.data + name, "");
    DeleteFiles(folders.documents + name);  // where older versions kept it
  }
}

void WriteCounterScript(const TWebIni& settings, const AdminFolders& folders, const std::string& pageIds) {
  // c9.gif stands for the whole set of digit pictures: once it is there, none are copied, and
  // pictures changed in the data folder stay.
  if (!PathExists(folders.data + "c9.gif")) CopyFiles(folders.shared + "counter/", folders.data, "c*.gif");
  const std::string source = SharedScriptName(settings, folders, "counter.php", "counter_mysql.php");
  std::string script = LoadSource(folders.shared + source);
  script = ReplaceFirst(script, "%ID%", PhpSingleQuoted(settings.HDID));
  script = ReplaceFirst(script, "%PAGE_IDS%", pageIds);
  WriteIfChanged(folders.documents + "counter.php", script);
  // Only the file-based counter keeps its counts in these two files. They are created when missing
  // and never cleared here, so counts survive a build.
  if (source != "counter.php") return;
  CreateEmptyWhenMissing(folders.data + "counter_db.vlm.php");
  CreateEmptyWhenMissing(folders.data + "counter_totals_db.vlm.php");
}

void WriteMysqlScripts(const TWebIni& settings, const AdminFolders& folders) {
  // The debug copy differs from the shared file in one line. Once DEBUG_ON is off again, the
  // comparison in the copy branch sees that difference and brings the shared text back.
  if (settings.DEBUG_ON) {
    const std::string script = LoadSource(folders.shared + "mysql.php");
    SaveTextFile(folders.data + "mysql.php",
                 ReplaceFirst(script, "$this->debug_active=false;", "$this->debug_active=true;"));
  } else {
    CopyFileIfChanged(folders.shared + "mysql.php", folders.data + "mysql.php");
  }
  for (const char* name : {"data.php", "page.php", "importer.php", "wp_import.php", "mailer.php", "countries_list.php"})
    CopyFileIfChanged(folders.shared + name, folders.data + name);
  // The extension changes on the way, from request.ini to request.inc.
  CopyFileIfChanged(folders.shared + "request.ini", folders.data + "request.inc");
}

void WriteMenuScript(const TWebIni& settings, const AdminFolders& folders) {
  // Without INTERNALUSE the shared menu script is used unchanged; with it, $abs is set to true in
  // the site's copy.
  if (!settings.INTERNALUSE) {
    CopyFileIfChanged(folders.shared + "menu.php", folders.data + "menu.php");
    return;
  }
  const std::string script = LoadSource(folders.shared + "menu.php");
  SaveTextFile(folders.data + "menu.php", ReplaceFirst(script, "$abs=false;", "$abs=true;"));
}

void WriteResponsiveScript(const TWebIni& settings, const AdminFolders& folders) {
  if (settings.TEMPLATE_RESPONSIVE_MW != "auto") {
    const std::string script = LoadSource(folders.shared + "responsive_js.js");
    // The width enters the JavaScript as a bare number, for example "768" gives "var
    // minWidth=768,", so the setting must be "auto" or a number without a unit.
    SaveTextFile(folders.web + "responsive_js.js",
                 ReplaceFirst(script, "var minWidth=0,", "var minWidth=" + settings.TEMPLATE_RESPONSIVE_MW + ","));
  } else {
    CopyFileIfChanged(folders.shared + "responsive_js.js", folders.web + "responsive_js.js");
  }
  for (const char* picture : {"resp_menu_button.png", "page_loader.gif"})
    CopyFileIfChanged(folders.shared + "images/" + picture, folders.web + "images/" + picture);
}

void WriteGlobalScripts(const TWebIni& settings, const AdminFolders& folders) {
  const std::string section = GetSiteIniSection(folders.templ, folders.program, "GLOBAL_JS", folders.project);
  // An empty section writes nothing, and a scripts.js already in the documents folder is left as
  // it is.
  if (!section.empty()) WriteIfChanged(folders.documents + "scripts.js", "\r\n//[GLOBAL_JS]\r\n" + section + "\r\n");
}

void WritePrintCss(const TWebIni& settings, const AdminFolders& folders) {
  if (!settings.SMART_PRINT) return;
  // A print.css in the project folder replaces the generated rules altogether.
  if (PathExists(folders.project + "print.css")) {
    CopyFileIfChanged(folders.project + "print.css", folders.documents + "print.css");
    return;
  }
  const std::string& p = settings.ART_PREFIX;
  // The body is hidden by visibility rather than display, because a child such as #xm2 can make
  // itself visible again but could not undo display:none on its parent. A prefix "art-" gives the
  // hidden classes .art-header, .art-bar and .art-nav.
  WriteIfChanged(folders.documents + "print.css",
                 "body{visibility:hidden;width:1000px;}\r\n#xm2{visibility:visible;margin-top:0;top:0;left:0;}\r\n"
                 "#container,#main,#sheet,#inner_container{padding:0;margin:0;left:0;top:0;}\r\n"
                 "#topbar,#highbar,." +
                     p + "header,." + p + "bar,." + p +
                     "nav{display:none;}\r\n"
                     ".noprint{display:none;}\r\n");
}

void WriteRssFiles(const TWebIni& settings, const AdminFolders& folders) {
  const std::string style = LoadSource(folders.shared + "rss/rss.xls");
  // The style sheet link is made absolute by putting COMPANYURL directly before
  // "documents/rss.css", so the address has to end in a slash.
  WriteIfChanged(
      folders.documents + "rss.xls",
      ReplaceFirst(style, "<link href=\"rss.css\"", "<link href=\"" + settings.COMPANYURL + "documents/rss.css\""));
  CopyFileIfChanged(folders.shared + "rss/rss.css", folders.documents + "rss.css");
  std::string reader = LoadSource(folders.shared + "rssReaderjq.php");
  if (!settings.BTN_HTML.empty())
    reader = ReplaceFirst(reader, "$buttonhtml='';", "$buttonhtml='" + PhpSingleQuoted(settings.BTN_HTML) + "';");
  // The time zone stands in double quotes and the button markup above in single quotes. Each needs
  // the escaping of its own quotes, so changing the quotes means changing the function too.
  reader =
      ReplaceFirst(reader, "$php_timezone=\"\";", "$php_timezone=\"" + PhpDoubleQuoted(settings.PHP_TIMEZONE) + "\";");
  WriteIfChanged(folders.extdocs + "rssReader.php", reader);
}

void WriteEditablePagesScript(TWebIni& settings, const AdminFolders& folders) {
  // A site without editable pages gets neither the script nor the content builder.
  if (settings.EDITABLEPAGES.empty()) return;
  std::string script =
      LoadSource(folders.shared + SharedScriptName(settings, folders, "vlmedit.php", "vlmedit_sql.php"));
  script = ReplaceFirst(script, "%OEPGAL_SIZE%", std::to_string(settings.OEPGAL_SIZE));
  script = ReplaceFirst(script, "%OEPGAL_MIN%", std::to_string(settings.OEPGAL_MIN));
  script = ReplaceFirst(script, "%OEPGAL_MAX%", std::to_string(settings.OEPGAL_MAX));
  script = ReplaceFirst(script, "%OEPGAL_MARGIN%", std::to_string(settings.OEPGAL_MARGIN));
  // These placeholders are filled only in a script that contains %EDITOR_JS%. The page folder and
  // editor language become PHP variable names, so their values are settled when the script runs
  // and not during the build.
  if (script.find("%EDITOR_JS%") != std::string::npos) {
    script = ReplaceAll(script, "%PAGEDIR%", "$page_dir");
    script = ReplaceAll(script, "%EDITOR_LANGUAGE%", "$innova_lang");
    if (settings.EDITOR_TYPE == "TINY4") script = ReplaceFirst(script, "%styles%", settings.TINY4_STYLES);
  }
  WriteIfChanged(folders.data + "vlmedit.php", script);
  InstallContentBuilder(settings, folders);
}

}  // namespace vlm
