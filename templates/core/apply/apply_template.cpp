/*
 * Fills the web/ folder of the open project from two sources inside that project: the installed
 * template copy in template/ and the user's own files in template_user/. ApplyTemplate runs the
 * whole sequence, and the helpers above it each handle one kind of file and share nothing but the
 * project folder path. That path must end in a slash, because file names are simply appended to
 * it. Clearing comes before copying, and the template's pictures go in before the user's, since
 * both can end up under the same name in web/images/.
 */
#include "templates/core/apply/apply_template.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/upload/upload_filter.h"
#include "platform/dataset/busy_mark.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "site/core/ports/build_services.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"
#include "templates/core/apply/site_template_files.h"
#include "templates/core/download/template_download.h"
#include "templates/core/install/template_installation.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

// The template's page background picture, when the user replaced it.
void CopyUserBackgroundPicture(const std::string& projectFolder) {
  // The installed style sheet is read, so the picture name is the one the current template uses. A
  // rule such as body{background:url(../images/bg.jpg)} yields bg.jpg, which is then looked for in
  // template_user/images/. Sheets that style body and html together are caught by the second
  // search.
  const std::string css = LoadTextFile(projectFolder + "template/styles.css");
  std::string body = ExtractBetween(css, "body{", "}");
  if (body.empty()) body = ExtractBetweenWithMarkers(css, "body,html{", "}");
  if (PosText("url(", body) == 0) return;
  const std::string name = ExtractBetween(body, "url(../images/", ")");
  // The name comes out of a style sheet and becomes part of two paths, so it has to be a plain
  // file name without folders.
  if (IsSingleEntryName(name))
    CopyFileTo(projectFolder + "template_user/images/" + name, projectFolder + "web/images/" + name);
}

void DeleteOldSiteStyles(const std::string& projectFolder) {
  const std::string documents = projectFolder + "web/documents/";
  for (const char* name : {"textstyles.css", "textstyles_nf.css", "styles.css", "slides_next1.gif", "slides_back1.gif",
                           "stop.gif", "show.gif"})
    DeleteFiles(documents + name);
  DeleteFiles(projectFolder + "web/styles.css");
}

// Button pictures and vanished files are forgotten, so they are sent again.
void ForgetReplacedUploads(const std::string& projectFolder) {
  FilterUploadList(projectFolder, "webupload.txt", true, kForgetButtonsAndVanished);
  FilterUploadList(projectFolder, "webupload_dir.txt", true, kForgetButtonsAndVanished);
  // ReadMirrorList needs this second argument, but only the returned list is used here. Each
  // mirror name is a prefix of its own history file: a mirror m1 has m1webupload.txt.
  std::string mirrors;
  for (const std::string& mirror : ReadMirrorList(projectFolder, mirrors))
    FilterUploadList(projectFolder, mirror + "webupload.txt", true, kForgetButtonsAndVanished);
}

// The template's own style sheets (not the text or page styles) into web/.
void CopyTemplateCss(const std::string& projectFolder) {
  const std::string copy = projectFolder + "template/";
  // The test is on part of the name, so styles.css and textstyles.css are both left out, while a
  // print.css goes to web/print.css.
  for (const std::string& name : SplitTextLines(ListFiles(copy + "*.css", false, "")))
    if (PosText("styles", name) == 0) CopyFileTo(copy + name, projectFolder + "web/" + name);
}

void CopyBackgroundPicture(const std::string& projectFolder) {
  const std::string own = projectFolder + "template_user/back.jpg";
  CopyFileTo(IsFile(own) ? own : projectFolder + "template/back.jpg", projectFolder + "web/documents/back.jpg");
}

void CopyTemplateScripts(const std::string& projectFolder) {
  const std::string copy = projectFolder + "template/";
  const std::string documents = projectFolder + "web/documents/";
  if (IsFile(copy + "images/script.js")) {
    // The script moves to web/documents/, from where the pictures are one level up. The header
    // names must be replaced before the general 'images/ prefix: 'images/header.png' becomes
    // '../images/cti_0.png', which the last step no longer matches. The other way round the same
    // text would end as '../../images/cti_0.png', one level too high.
    std::string script = LoadTextFile(copy + "images/script.js");
    script = ReplaceAll(script, "images/header.png", "../images/cti_0.png");
    script = ReplaceAll(script, "images/header.jpg", "../images/cti_0.jpg");
    script = ReplaceAll(script, "'images/", "'../images/");
    SaveTextFile(documents + "script.js", script);
  }
  for (const char* movie : {"expressInstall.swf", "container.swf"})
    CopyFileTo(copy + "images/" + movie, documents + movie);
}

// Steps to the next record and back, so that everything showing the current
// page takes it again.
void RefreshCurrentRecord(Dataset& table) {
  if (!table.Active() || table.IsEmpty()) return;
  mainWindowPort().SetBusyCursor(true);
  // The record number is kept before the move and set again after it. At the end of the table the
  // step goes backwards, because there is no next record to move to.
  const int recNo = table.RecNo();
  if (table.Eof())
    table.Prior();
  else
    table.Next();
  table.SetRecNo(recNo);
  mainWindowPort().SetBusyCursor(false);
}

}  // namespace

bool ApplyTemplate(const ApplyTemplateOptions& options) {
  TProject* project = Project();
  if (!project || !project->settings) return true;
  TWebIni& settings = *project->settings;
  const std::string folder = project->folder;
  const std::string copy = folder + "template/";

  // Only the store is filled here. The project's own copy is a separate matter, decided by the
  // next check.
  if (!settings.WEBTEMPLATE_ART && options.ensureDownloaded &&
      !IsFile(StyleFolder(settings.WEBDEFTEMPLATE, settings.WEBDEFTEMPLATESTYLE) + "textstyles.ini")) {
    std::string styleFolder;
    EnsureTemplateDownloaded(nullptr, true, settings.WEBDEFTEMPLATE, settings.WEBDEFTEMPLATESTYLE, styleFolder);
  }
  // The presence of textstyles.ini marks the project's template copy as installed. When it is
  // there, the copy is applied as it stands and nothing is installed over it.
  if (!IsFile(copy + "textstyles.ini"))
    InstallTemplate(settings, folder, settings.WEBDEFTEMPLATE, settings.WEBDEFTEMPLATESTYLE, true, true);

  Dataset& table = dm().tabWeb;
  // The mark is held until the function returns, so it also covers the record moves in
  // RefreshCurrentRecord.
  BusyMarkScope busy(table);
  settings.REFRESHALL = true;
  const std::string images = folder + "web/images/";
  EnsureFolder(images);
  // This has to precede every copy into web/images/ below, or it would remove the new pictures as
  // well.
  if (options.cleanImages) CleanFolderTree(images, "slideshow|");
  if (settings.TEMPLBG || !settings.DOCTYPE.empty()) CopyUserBackgroundPicture(folder);
  CopyUserTitlePictures(folder);
  DeleteOldSiteStyles(folder);
  DeleteGeneratedTemplateFiles(settings, folder, options.deleteButtons, options.deleteSpecialScripts);
  DeleteFolder(folder + "tempmenus/", true, false);
  EnsureFolder(folder + "tempmenus/");
  CopyTemplatePictures(folder);
  CopyTemplateCss(folder);
  ForgetReplacedUploads(folder);
  CopyBackgroundPicture(folder);
  if (settings.TEMPLATE_EDIMA.find("<id>1</id>") != std::string::npos) ApplySlideshowPictures(settings, folder);
  RefreshCurrentRecord(table);
  // Must stay after CopyTemplatePictures: a user picture takes the name and extension of the
  // template picture it replaces, so the later copy is the one meant to remain.
  CopyUserPictures(settings, folder);
  buildServices().LoadBrowseModeSettings(folder, copy);
  buildServices().UpdateEditorLayout();
  settings.EDITABLEIMAGES = TemplateImageMaps(copy + "images/");
  CopyTemplateScripts(folder);
  return true;
}

}  // namespace vlm
