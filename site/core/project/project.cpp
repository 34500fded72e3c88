/*
 * Builds a project from its folder, holds the open one in a single slot and takes it down again.
 * The constructor loads the settings first, fills the program-wide values from them, then checks
 * the folder, completes its subfolders and names the page-table file; the first check that fails
 * ends it with a state code. The destructor saves and releases the same shared state in a fixed
 * order. Since the settings pointer, the page table and projectValues() belong to the whole
 * program, the old project has to be freed before the next one is constructed.
 */
#include "foundation/core/ports/cleanup_step.h"
#include "site/core/project/project.h"

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/folders/folder_writable.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/site_ini.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "site/core/pages/button_metrics.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/project/open/open_result.h"
#include "site/core/settings/output_values.h"
#include "site/core/project/manage/project_history.h"
#include "site/core/project/addresses/project_paths.h"
#include "site/core/ports/project_services.h"
#include "site/core/project/project_values.h"
#include "site/core/table/update_applier.h"
#include "site/core/settings/web_ini.h"
#include "site/core/operations/web_module.h"

namespace vlm {
namespace {

// A function-local static, so the slot exists from its first use, whichever caller comes first.
std::unique_ptr<TProject>& OpenProjectSlot() {
  static std::unique_ptr<TProject> project;
  return project;
}

// Created in this order, one level at a time.
constexpr const char* kFolderSet[] = {"web/",
                                      "images/",
                                      "web/images/",
                                      "web/documents/",
                                      "web/extimages/",
                                      "temp/",
                                      "web/extdocs/",
                                      "tempimages/",
                                      "tempdoc/",
                                      "randomizer/",
                                      "tempmenus/",
                                      "template_user/",
                                      "template_user/images/",
                                      "template_user/presets/"};

// The program's own folders of web/, which are no page folders.
constexpr const char* kSystemWebFolders =
    "scripts_moz|extdocs|vlm_data|innovaeditor|images|sidebar|topbar|extimages|sp|js|temps|";

}  // namespace

TProject* Project() { return OpenProjectSlot().get(); }

// The old project's destructor runs to its end before the new pointer goes in. unique_ptr empties
// itself before it deletes, so Project() already answers nullptr while the old project closes, and
// cleanup code cannot reach it that way.
void SetProject(std::unique_ptr<TProject> project) {
  OpenProjectSlot().reset();
  OpenProjectSlot() = std::move(project);
}

// Problems with the folder or the table are reported through stateCode, not thrown. The member
// folder is normalised to forward slashes and a final "/", which the path building below relies
// on.
TProject::TProject(const std::string& projectFolder, const std::string& projectName)
    : name(projectName), folder(IncludeTrailingSlash(ToSlashPath(projectFolder))) {
  // Both caches are emptied before the settings load, so that nothing kept for an earlier project
  // is used for this one.
  ClearSiteIniCache();
  projectServices().ClearOnlineFontCache();
  settings = std::make_unique<TWebIni>(folder, true, name);
  // Installed before SetProgramValues and the later steps, so code that asks WebIni() gets this
  // project's settings.
  SetWebIni(settings.get());
  mainWindowPort().EnablePageMenuHtml(settings->TEMPLATEMENUHTML_WIDTH > 0);
  SetProgramValues();
  LogHistory("start", "");
  imagesFolder = folder + "images/";

  // Settings and values are in place by now, so a project that stops here with a code is still a
  // complete object and its destructor runs as usual.
  if (!IsFolder(folder)) {
    stateCode = kOpenNotFound;
    return;
  }
  // Every save would fail later; say so now.
  if (!IsFolderWritable(folder)) {
    stateCode = kOpenReadOnly;
    return;
  }
  CreateFolders();
  CheckProjectUpdate(folder, name);
  stateCode = AttachPageTable();
  if (stateCode != kOpenOk) return;
  // Written only when absent, so an existing style sheet is kept. It lies in web/documents/, which
  // CreateFolders has just seen to.
  if (!PathExists(folder + "web/documents/textstyles.css")) projectServices().WriteTextStylesCss(folder);
}

// Copies settings into the shared values and may also change the settings, so it must run after
// they are loaded.
void TProject::SetProgramValues() {
  ProjectValues& values = projectValues();
  values.projectFolder = folder;
  values.extImagesFolder = folder + "web/extimages/";
  values.imagesFolder = folder + "images/";
  SetHtmlFlavour(values, settings->HTML_OUTPUT, settings->DOCTYPE);
  bool unreadable = false;
  const std::string missing = TryLoadTextFile(folder + "missing.txt", unreadable);
  // An absent or unreadable file gives the list's empty form, a single line break, while an
  // existing readable file is taken as it is, even when empty.
  values.missingFiles = PathExists(folder + "missing.txt") && !unreadable ? missing : "\r\n";
  if (!settings->CSS_USEDGOOGLEFONTS.empty()) projectServices().LoadProjectFonts(settings->CSS_USEDGOOGLEFONTS, folder);

  values.buttonHtml = settings->BTN_HTML;
  if (!values.buttonHtml.empty()) {
    // Button HTML needs either a height for buttons without a background picture or the template's
    // button.png. With a height of 0 and no picture it is cleared in the values and in the
    // settings alike, so both agree that there are no such buttons.
    if (settings->BTN_NOBGIMAGE_H <= 0 && !PathExists(folder + "template/images/button.png")) {
      values.buttonHtml.clear();
      settings->BTN_HTML.clear();
    } else {
      LoadTemplateButtonMetrics(folder, *settings);
    }
  }
  values.artTemplate = settings->WEBTEMPLATE_ART;
  // 0 and 1 clear the flag and 2 sets it. Any other number leaves it as it was, and since the flag
  // is program-wide that can be an earlier project's choice.
  if (settings->LIMITSTYLES == 0 || settings->LIMITSTYLES == 1) values.limitStyles = false;
  if (settings->LIMITSTYLES == 2) values.limitStyles = true;
}

// Only finds the file and hands its name to dm(). Any standard exception on the way becomes a
// state code, so the constructor can end normally.
int TProject::AttachPageTable() {
  try {
    const std::string tableFile = FindTableFile(folder);
    if (tableFile.empty()) return kOpenNoTableFile;
    dm().SetTableFileName(tableFile);  // opened when the project is bound
    return kOpenOk;
  } catch (const std::exception&) {
    return kOpenAttachFailed;
  }
}

bool TProject::OwnsPageTable() const {
  const std::string& file = dm().TableFileName();
  // The added "/" makes the file path read like a folder, so its parent comes out in the same form
  // as folder: "/sites/a/Web.xml" belongs to "/sites/a/". An empty table name belongs to no
  // project.
  return !file.empty() && ParentFolderOf(file + "/") == folder;
}

// Nothing may be thrown out of a destructor, or the program ends, hence the catch here and the
// separate cleanup steps.
TProject::~TProject() {
  try {
    // The list comes from projectValues(), so it must still be this project's. A folder that is
    // gone or read-only just loses the list.
    SaveTextFile(folder + "missing.txt", projectValues().missingFiles);
  } catch (const FileError&) {
  }
  RunCleanupStep("Checking the project notes", [] { mainWindowPort().CheckProjectNotes(); });
  RunCleanupStep("Writing the project history", [this] { LogHistory("stop", ""); });
  // The table is always closed with its project, so Web.xml and Web.cds hold
  // the last state before anything (the backup at exit) reads them.
  if (OwnsPageTable()) {
    RunCleanupStep("Closing the page table", [] { dm().ClosePageTable(); });
    // Unbound after the table is closed and before this object's memory goes.
    dm().BindProject(nullptr);
  }
  // The font names come from the settings, so this has to happen before they are freed.
  if (settings && !settings->CSS_USEDGOOGLEFONTS.empty())
    RunCleanupStep("Unloading the project's fonts",
                   [this] { projectServices().UnloadProjectFonts(settings->CSS_USEDGOOGLEFONTS); });
  // The shared pointer is withdrawn before its target is freed. The comparison leaves the settings
  // of another project installed.
  if (WebIni() == settings.get()) SetWebIni(nullptr);
  settings.reset();
  // The plain pointer is cleared before the owning one frees the module, so it never points at a
  // freed object.
  module = nullptr;
  webModule.reset();
}

void TProject::LogHistory(const std::string& action, const std::string& detail) {
  LogProjectHistory(folder, action, detail);
}

void TProject::CreateFolders() {
  for (const char* sub : kFolderSet) {
    try {
      // Each folder has its own try, so one that fails does not keep the rest from being made.
      if (!IsFolder(folder + sub)) MakeFolder(folder + sub);
    } catch (const FileError&) {
      // A missing folder shows up where it is needed; opening goes on.
    }
  }
  const std::string shared = ProgramFolder() + "webtemplates/___shared/";
  // Every page's head loads jquery_utils.js beside jQuery, so the site always carries it.
  for (const char* script : {"jquery.js", "jquery_utils.js", "svg.js"})
    if (PathExists(shared + script)) CopyFileIfChanged(shared + script, folder + "web/" + script);
}

std::string TProject::ListWebFolders(const std::string& extraExcluded) const {
  std::string text;
  for (const std::string& sub : SplitTextLines(ListSubfolders(folder + "web/", "", ""))) {
    // FindField counts from 1, so a result above 0 means the name is listed. With subfolders de,
    // fr and images and the extra list "fr|", the answer is "de" and a line break.
    if (FindField(kSystemWebFolders, sub) > 0 || FindField(extraExcluded, sub) > 0) continue;
    text += sub + "\r\n";
  }
  return text;
}

std::string TProject::ReplaceSiteUrl(const std::string& text) const {
  // The alternative address counts only when UPLOADTODIR is on and ALTSITEURL is filled; otherwise
  // COMPANYURL is used, even if empty, and the placeholder then simply disappears.
  const std::string siteUrl =
      settings->UPLOADTODIR && !settings->ALTSITEURL.empty() ? settings->ALTSITEURL : settings->COMPANYURL;
  // The encoded form is first turned into the plain one, so a single replacement serves both.
  // "%25site_url%25" is replaced, but a plain "%site_url%" stays, because the second search
  // respects case.
  return ReplaceAll(ReplaceAllNoCase(text, "%25SITE_URL%25", "%SITE_URL%"), "%SITE_URL%", siteUrl);
}

void DeleteButtonTempFiles() {
  // Without an open project there is no folder to look in. The files lie directly in the project
  // folder, not in temp/.
  TProject* project = Project();
  if (!project) return;
  for (const char* name : {"bf_temp.gif", "bf_temp.jpg", "bf_temp.png", "bf_temp_rollover.png", "temp.png", "temp.gif",
                           "temp1.png", "temp2.png", "temp.bmp", "shtemp.bmp", "shtemp.gif"})
    if (PathExists(project->folder + name)) DeleteFiles(project->folder + name);
}

void ApplyBidiMode(int mode) { mainWindowPort().ApplyBidiMode(mode == 1); }

}  // namespace vlm
