/*
 * Runs the installation of the back-end in one pass. WriteScripts works out the folders, makes
 * sure the data folder exists and then calls the writers one after the other, WriteAdminScript
 * among them. That method loads a template, replaces its placeholders one by one and writes the
 * result to the documents folder. The settings object is shared by all steps and changes on the
 * way, since size stamps and chart colours are stored in it.
 */
#include "specialpages/core/admin/central_admin.h"

#include <utility>

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/php_literal.h"
#include "generation/core/pipeline/captcha.h"
#include "generation/core/pipeline/lightbox.h"
#include "generation/core/styles/project_css.h"
#include "generation/core/support/template_support_files.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_css.h"
#include "specialpages/core/admin/admin_folders.h"
#include "specialpages/core/admin/admin_lists.h"
#include "specialpages/core/admin/admin_packages.h"
#include "specialpages/core/admin/admin_password.h"
#include "specialpages/core/admin/admin_site_pages.h"
#include "specialpages/core/admin/admin_site_values.h"
#include "specialpages/core/admin/database_settings.h"
#include "specialpages/core/admin/functions_script.h"
#include "generation/core/sliders/slider_files.h"
#include "specialpages/core/admin/poll_script.h"
#include "specialpages/core/admin/site_address_script.h"
#include "specialpages/core/admin/site_library.h"
#include "specialpages/core/admin/site_scripts.h"

namespace vlm {

// Settings and Pages are kept by reference and pointer, so both must outlive this object; the
// folder and the style names are owned.
TCentralAdmin::TCentralAdmin(TWebIni& settings, std::string programFolder, std::vector<std::string> textStyleNames,
                             Dataset* pages)
    : settings_(settings),
      programFolder_(std::move(programFolder)),
      textStyleNames_(std::move(textStyleNames)),
      pages_(pages) {}

// Relies on the folders WriteScripts has prepared, and installs the mailer, the editor and the
// style sheets along with the script.
void TCentralAdmin::WriteAdminScript() {
  TWebIni& s = settings_;
  const AdminFolders f = AdminFolders::Of(s, programFolder_);
  const std::string source = SharedScriptName(s, f, "centraladmin.php", "centraladmin_mysql.php");
  // Only the common template gets the login pages, macros, chart colours and registration fields
  // here. With MYSQL_ENABLED, FillFunctionsScript puts the same four into the functions script.
  const bool common = source == "centraladmin.php";
  std::string script = LoadSource(f.shared + source);
  script = ReplaceFirst(script, "%USERNAME%", PhpSingleQuoted(s.CA_USERNAME));
  if (common) {
    script = ReplaceFirst(script, "%LOGINPAGEIDS%", GetLoginPageIds(s));
    script = ReplaceFirst(script, "%EAREA_MACROS%", GetEditableAreaMacros(s));
  }
  // Walks the page table and puts its cursor back afterwards; a null table gives an empty array
  // body.
  script = ReplaceFirst(script, "%SITE_PAGES%", GetSitePagesArray(pages_, s.LOGIN_FORMS));
  InstallMailer(s, f);
  // InstallEditorFiles checks USEEDITOR as well, so the editor goes in only when both settings
  // allow it.
  if (s.EDITOR_TYPE != "NONE") InstallEditorFiles(s, f);
  WriteCentralAdminCss(s, programFolder_, false);
  TProjectCss(s).WriteSiteCss(f.templ, false);
  CopyWhenMissing(f.shared + "ajaxupload.js", f.data + "ajaxupload.js");
  CopyWhenMissing(f.program + "plugins/singlemp3.swf", f.extdocs + "singlemp3.swf");
  CopyWhenMissing(f.program + "plugins/single.swf", f.extdocs + "single.swf");
  CopyWhenMissing(f.program + "plugins/sb/imgpicker.html", f.extdocs + "imgpicker.html");
  if (common) {
    // Must come before the replacement below, which would otherwise insert an empty colour list in
    // a project that has none yet.
    FillChartColours(s, programFolder_);
    script = ReplaceFirst(script, "%GRAPH_COLORS%", s.CA_GRAPH_COLORS);
    script = ReplaceFirstNoCase(script, "%REG_FIELDS%", RegistrationFieldsArray());
  }
  // The script keeps a hash of the password, never the password itself.
  const std::string previous = LoadSource(f.documents + "centraladmin.php");
  // The previous script has to be read before WriteIfChanged replaces it. Its hash is reused while
  // the password is the same; a fresh salt would make the text differ and the file be written on
  // every build.
  script = ReplaceFirst(script, "%PASSWORD%", AdminPasswordHash(RevealWebIniPassword(s.CA_PASSWORD), previous));
  WriteIfChanged(f.documents + "centraladmin.php", script);
  // The flat files are created empty only where missing, so entries collected in existing ones
  // survive a build.
  if (!s.MYSQL_ENABLED)
    for (const char* name : {"centraladmin_conf.vlm.php", "centraladmin.vlm.php", "centraladmin_sec.vlm.php",
                             "centraladmin_reglog.vlm.php"})
      CreateEmptyWhenMissing(f.data + name);
  CopyWhenMissing(f.shared + "images/warning.gif", f.data + "warning.gif");
  CopyWhenMissing(f.shared + "images/print.png", f.data + "print.png");
}

// The order matters at the start: the data folder must exist before the database settings and the
// scripts after them are written into it.
void TCentralAdmin::WriteScripts() {
  TWebIni& s = settings_;
  const AdminFolders f = AdminFolders::Of(s, programFolder_);
  EnsureFolder(f.data);
  WriteDatabaseSettings(s, f);
  WriteSiteAddressScript(s, f);
  WriteAdminScript();
  // The source differs by UNICODE2, the target does not: ca_lang_set.txt.uni is also installed as
  // ca_lang_set.txt.
  const std::string langSet = f.program + "presets/ca_lang_set.txt" + (s.UNICODE2 ? ".uni" : "");
  CopyUnlessSameSize(langSet, f.data + "ca_lang_set.txt");
  WriteSearchScript(s, f);
  WriteCounterScript(s, f, GetSitePageIds(pages_));
  InstallSiteLibrary(f.shared, f.documents);
  if (s.MYSQL_ENABLED) WriteMysqlScripts(s, f);
  WriteMenuScript(s, f);
  TMultibox::InstallScripts(s);
  CopyWhenMissing(f.shared + "images/loader.gif", f.scripts + "loader.gif");
  TCaptcha::InstallCaptchaScript(s);
  if (s.UKCOOKIE || s.UKCOOKIE_MOBILE) CopyFileIfChanged(f.shared + "ukcookie.js", f.scripts + "ukcookie.js");
  CopyFileIfChanged(f.shared + "jquery.montage.min.js", f.scripts + "jquery.montage.min.js");
  if (s.WEBTEMPLATE_ART_V4_RESP) CopyFileIfChanged(f.templ + "script.responsive.js", f.web + "script.responsive.js");
  WriteFunctionsScript(s, f, {textStyleNames_, pages_});
  if (!s.TEMPLATE_LOGIN_TEMPLATE.empty()) CopyLoginImages(s, f.project);
  for (const char* name : {"jquery.js", "jquery_utils.js"}) CopyFileIfChanged(f.shared + name, f.web + name);
  // Both variants land under the name slideshow2.js, so the pages can refer to one name; only the
  // newer one brings a style sheet.
  if (s.SLIDESHOWII_OLD) {
    CopyFileIfChanged(f.shared + "slideshow2_old.js", f.scripts + "slideshow2.js");
  } else {
    CopyFileIfChanged(f.shared + "slideshow2.js", f.scripts + "slideshow2.js");
    CopyFileIfChanged(f.shared + "slideshow2.css", f.scripts + "slideshow2.css");
  }
  if (s.TEMPLATE_RESPONSIVE) WriteResponsiveScript(s, f);
  CopyTreeIfChanged(f.shared + "fbsdk/", f.data + "fbsdk/");
  InstallMediaLibrary(s, f);
  InstallSlideshowLibrary(s, f);
  CopyArrowsImage(programFolder_, f.project);
  WriteRssFiles(s, f);
  WritePollScript(s, f);
  WriteEditablePagesScript(s, f);
  WritePrintCss(s, f);
  WriteGlobalScripts(s, f);
  CopyTimelineFiles(s, f.project);
  if (s.GA_PLUGIN) CopyTreeIfChanged(f.shared + "analytics/", f.documents + "analytics/");
}

}  // namespace vlm
