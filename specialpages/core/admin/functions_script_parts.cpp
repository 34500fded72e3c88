// The larger steps of the functions script: editor texts, mail, template
// markup and ranking.
#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/php_literal.h"
#include "foundation/core/web/webtext_js.h"
#include "generation/core/upload/upload_filter.h"
#include "site/core/settings/web_ini.h"
#include "specialpages/core/admin/admin_folders.h"
#include "specialpages/core/admin/functions_script.h"
#include "specialpages/core/editor/editor_config.h"

namespace vlm {

namespace {

// The project folder goes along in the lookup, which TopicMarkup leaves out, so only the blocks
// read through here are looked up with it.
std::string SiteIni(const TWebIni& s, const AdminFolders& f, const std::string& key, bool trim) {
  return GetSiteIniSection(f.templ, f.program, key, f.project, trim);
}

// Topic markup of a site.ini block made ready for the page scripts.
std::string TopicMarkup(const TWebIni& s, const AdminFolders& f, const std::string& key) {
  std::string m = Trim(GetSiteIniSection(f.templ, f.program, key));
  // %ENDTAG% closes an empty element, so it has to follow the site's doctype: "/>" for XHTML and
  // ">" otherwise.
  m = ReplaceAll(m, "%ENDTAG%", s.IsXhtml() ? "/>" : ">");
  m = ReplaceAll(m, "%TopicName%", "%CAPTION%");
  m = ReplaceAll(m, "%TopicBody%", "%BODY%");
  // The page's depth is not known yet, so "../images/a.png" becomes "%ROOT_PREFIX%images/a.png"
  // and the prefix stays a placeholder.
  m = ReplaceAll(m, "../images/", "%ROOT_PREFIX%images/");
  return ReplaceAll(m, "style=\"text-align:%captionalign%\"", "");
}

// TinyMCE 4 goes into web/tiny_mce/ and is sent again at the next upload.
void InstallTinyMce(const AdminFolders& f) {
  const std::string package = f.shared + "tiny_mce/tinymce.zip";
  // Without the package nothing is unpacked and the upload lists stay as they are.
  if (!PathExists(package)) return;
  UnzipAll(true, package, f.web + "tiny_mce/", "unzipping TinyMce files");
  // The lists are filtered after unpacking, so that they are judged against the files now in the
  // web folder.
  for (const char* history : {"webupload.txt", "webupload_dir.txt"})
    FilterUploadList(f.project, history, true, kForgetButtonsAndVanished);
}

}  // namespace

std::string FillEditorTexts(const TWebIni& s, const AdminFolders& f, const std::string& text) {
  std::string script = TWEbHtmlEditor::GetEditorScript(s, f.program, f.project);
  std::string settings = SiteIni(s, f, "EDITOR-" + s.EDITOR_TYPE, true);
  // This is the line as the settings block carries it. With Flickr off it becomes the disabling
  // line, with another id such as "myphotos" it becomes oEdit1.flickrUser="myphotos"; and with the
  // same id it stays.
  const char* flickr = "oEdit1.flickrUser=\"vellomar\";";
  if (!s.INNOVA_FLICKR)
    settings = ReplaceFirst(settings, flickr, "oEdit1.enableFlickr=false;");
  else if (s.FLICKR_ID != "vellomar")
    settings = ReplaceFirst(settings, flickr, "oEdit1.flickrUser=\"" + JsStringText(Trim(s.FLICKR_ID)) + "\";");
  if (!s.INNOVA_BOOTSTRAP) settings = ReplaceFirst(settings, ",\"Snippets\"", "");
  if (s.EDITOR_TYPE == "TINY" && !s.TINY_COMPACT) script = ReplaceFirst(script, "oninit : \"hidetb\",", "");
  if (s.EDITOR_TYPE == "TINY4") {
    // The PreInit handler belongs to the compact toolbar, so it is cut when TINY_COMPACT is off.
    // TINY does the same with its oninit entry.
    if (!s.TINY_COMPACT) script = ReplaceFirst(script, "ed.on(\"PreInit\",function(e) {toggle_menu(ed.id);});", "");
    script = ReplaceAll(script, "%styles%", s.TINY4_STYLES);
  }
  // The script goes in first, so a %XEDITOR% inside it is filled as well.
  return ReplaceAllNoCase(ReplaceAllNoCase(text, "%XEDITOR_JS%", script), "%XEDITOR%", settings);
}

std::string AdjustEditorScript(TWebIni& s, const AdminFolders& f, const std::string& text) {
  // The opening quote is part of the search text, so a mode that already reads "XHTMLBody" is not
  // matched again.
  std::string result = s.IsXhtml() ? ReplaceAllNoCase(text, "mode=\"HTMLBody\"", "mode=\"XHTMLBody\"") : text;
  s.USEEDITOR = true;
  if (s.EDITOR_TYPE == "TINY4") {
    const std::string package = f.shared + "tiny_mce/tinymce.zip";
    // EDITOR_SIZE is the record the package is compared with, which spares builds with an
    // unchanged package the unpacking and the new upload.
    if (PackageChanged(package, s.EDITOR_SIZE)) InstallTinyMce(f);
  }
  return result;
}

// No setting is asked whether SMTP is wanted: calling this switches the script to SMTP, so the
// caller decides. Each placeholder is filled at its first occurrence only.
std::string ApplySmtpSettings(const TWebIni& s, const std::string& text) {
  std::string t = ReplaceFirst(text, "$mail_type = \"mail\";", "$mail_type = \"smtp\";");
  t = ReplaceFirst(t, "%MAILTYPE%", "smtp");
  // PhpSingleQuoted yields only the inside of a literal, so the template has to supply the single
  // quotes around the placeholder.
  t = ReplaceFirst(t, "%SMTP_HOST%", PhpSingleQuoted(s.SMTP_HOST));
  t = ReplaceFirst(t, "%SMTP_PORT%", PhpSingleQuoted(s.SMTP_PORT));
  t = ReplaceFirst(t, "%SMTP_HELLO%", PhpSingleQuoted(s.SMTP_HELLO));
  t = ReplaceFirst(t, "%SMTP_SECURE%", PhpSingleQuoted(s.SMTP_SECURE));
  t = ReplaceFirst(t, "%SMTP_AUTH%", BoolToText(s.SMTP_AUTH));
  t = ReplaceFirst(t, "%SMTP_AUTH_USR%", PhpSingleQuoted(s.SMTP_AUTH_USR));
  // The server-side script needs the password to log in to the mail server.
  return ReplaceFirst(t, "%SMTP_AUTH_PWD%", PhpSingleQuoted(RevealWebIniPassword(s.SMTP_AUTH_PWD)));
}

// The sub-menu texts come from the template's own site.ini by the ending of their section names,
// so the first part of the name may differ between templates.
std::string FillTemplateMarkup(const TWebIni& s, const AdminFolders& f, const std::string& text) {
  std::string t = ReplaceFirstNoCase(text, "%FRAMED_TABLE%",
                                     TopicMarkup(s, f, s.TEMPLATEXM3 ? "TOPICITEMS_XM3" : "TOPICITEMS_XM1"));
  t = ReplaceFirst(t, "%FRAMED_TABLE_DROP%", TopicMarkup(s, f, "TOPICITEMS_DROP_XM1"));
  const std::string siteIni = f.templ + "site.ini";
  const char* target = " target=\"%MenuItemTarget%\"";
  // The target attribute is taken out together with its placeholder, so that no unfilled
  // %MenuItemTarget% remains in the link.
  const std::string subMenu =
      ReplaceFirstNoCase(ReadFileSectionBySuffix(siteIni, "-SUBMENU-TAG-TEXT", false), target, "");
  t = ReplaceAll(t, "%SMENU%", subMenu);
  std::string second = ReadFileSectionBySuffix(siteIni, "-SS2MENU-TAG-TEXT", false);
  // A template without second-level markup reuses the first level, indented by two non-breaking
  // spaces before the item text. The target is already gone from that copy, so the last
  // replacement matters for a section of its own.
  if (second.empty()) second = ReplaceFirstNoCase(subMenu, "%MenuItemText%", "&nbsp;&nbsp;%MenuItemText%");
  return ReplaceAll(t, "%SSMENU%", ReplaceFirstNoCase(second, target, ""));
}

// The tests run in order and the first match wins: a preset holding both NUMBERS and LIKE gets
// {numbers:true}. A preset that matches none keeps the empty options "{}".
std::string FillRanking(const TWebIni& s, const std::string& text) {
  const std::string& preset = s.RANKING_PRESET;
  std::string options = "{}";
  std::string t = text;
  if (preset.find("NUMBERS") != std::string::npos) {
    options = "{numbers:true}";
  } else if (preset.find("MINISTARS") != std::string::npos) {
    options = "{rsw:55}";
  } else if (preset.find("LIKE") != std::string::npos) {
    // This must come before the general replacement at the end, which then finds the placeholder
    // used up and cannot set it to "true".
    t = ReplaceFirst(t, "%RANKING_AVERAGE%", "false");
    options = "{vote:true}";
  }
  t = ReplaceFirst(t, "%RANKING_SCRIPT%", "$(document).ready(function(){$(\".ranking\").ranking(" + options + ");});");
  return ReplaceFirst(t, "%RANKING_AVERAGE%", "true");
}

}  // namespace vlm
