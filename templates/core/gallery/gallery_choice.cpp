/*
 * Takes a style from the store or the server into the open project. ApplyGalleryChoice first
 * unpacks a waiting package, then refreshes or downloads the style, and only then installs it and
 * derives the menu switches from the new settings. The template name, style name and folder go by
 * reference through the refresh, and the installation uses what they hold afterwards.
 * GalleryMenuOptions reads the same project settings later to describe the template in use.
 */
#include "templates/core/gallery/gallery_choice.h"

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/download/template_download.h"
#include "templates/core/gallery/gallery_state.h"
#include "templates/core/install/template_installation.h"
#include "templates/core/store/server_list.h"
#include "templates/core/store/template_lists.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

// The comparison is strict: a package of exactly this size is not unpacked.
constexpr std::int64_t kSmallestTemplatePackage = 3000;

// A package already in the store is unpacked in place; one too small to be
// a package is left for the download to replace.
void UnpackStoredPackage(const std::string& folder, const std::string& projectFolder) {
  const std::string package = folder + "template.zip";
  if (!IsFile(package)) return;
  // The size is tested first, so a package that is too small never reaches the unpacker. The
  // package is deleted only after unpacking succeeded; otherwise it stays in the store.
  if (FileSizeOf(package) > kSmallestTemplatePackage && UnzipAll(true, package, folder, "Unpacking template"))
    DeleteFiles(package);
  DeleteFiles(projectFolder + "template/template.zip");
}

// The user changed the template copy: their pictures do not fit another style.
bool TemplateCustomised(const std::string& projectFolder) {
  const std::string copy = projectFolder + "template/";
  if (LoadTextFile(copy + "styles.css") != LoadTextFile(copy + "styles.def")) return true;
  const std::string user = projectFolder + "template_user/";
  // One file is enough here or in the image folder below; subfolders of the image folder do not
  // count.
  if (IsFile(user + "user.ini") || IsFile(user + "styles.ini")) return true;
  for (const FolderEntry& entry : ListFolderEntries(user + "images/"))
    if (entry.isFile) return true;
  return false;
}

// Fetches a newer version when the server has one and the user wants it;
// true when a package was fetched now.
bool RefreshFromServer(Progress& bar, std::string& templateName, std::string& styleName, std::string& folder,
                       const std::string& entry) {
  const TVLMIni* app = VlmIni();
  // An empty entry means the server list does not name this style, so there is no version to
  // compare with.
  if ((app && app->DISABLETEMPLATEAUTOUPDATE) || entry.empty()) {
    UpdateUserTemplateList(templateName, styleName);
    return false;
  }
  // A missing local version counts as 0 and a missing server version as 1, so a style without a
  // version is always older than a listed one. Local 3 against server 4 asks the user; local 4
  // against server 4 does not.
  const int local = ParseInt(ReadFileValue(folder + "site.ini", "VERSION", "0"), 0);
  if (local >= ParseInt(GetField(entry, 1), 1) || Contains(templateName, "artisteer")) {
    UpdateUserTemplateList(templateName, styleName);
    return false;
  }
  // Saying no, or a failed download below, also returns false, and the caller goes on with the
  // version already in the store.
  if (!AskYesNo("New version of this template is available on server! Download?", kIconQuestion)) return false;
  if (EnsureTemplateDownloaded(&bar, true, templateName, styleName, folder)) return true;
  ShowMessage("Can't download template! Try Later", kIconWarning);
  return false;
}

}  // namespace

GalleryChoiceOutcome ApplyGalleryChoice(const std::string& chosenTemplate, const std::string& chosenStyle,
                                        const std::string& okCaption, Progress& bar) {
  TProject* project = Project();
  TWebIni* settings = WebIni();
  if (!project || !settings) return GalleryChoiceOutcome::kFailed;
  std::string templateName = LowerAscii(chosenTemplate), styleName = LowerAscii(chosenStyle);
  std::string folder = StyleFolder(templateName, styleName);
  if (folder.empty()) return GalleryChoiceOutcome::kFailed;
  TemplateListsInMemory& lists = templateLists();
  const std::string entry = GetStyleEntry(lists.serverList, templateName, styleName);

  // This comes before the test for site.ini, because unpacking may be what puts that file there.
  UnpackStoredPackage(folder, project->folder);
  bool fresh = false;
  if (IsFile(folder + "site.ini")) {
    fresh = RefreshFromServer(bar, templateName, styleName, folder, entry);
  } else {
    // A download that reports failure is still accepted when site.ini is in the folder afterwards.
    if (!EnsureTemplateDownloaded(&bar, true, templateName, styleName, folder) && !IsFile(folder + "site.ini"))
      return GalleryChoiceOutcome::kFailed;
    fresh = true;
  }
  if (okCaption == kGalleryDownload) return GalleryChoiceOutcome::kDownloaded;

  // These are copies, not references: InstallTemplate receives the settings object, and the
  // history test below needs the names from before.
  const std::string oldTemplate = settings->WEBDEFTEMPLATE, oldStyle = settings->WEBDEFTEMPLATESTYLE;
  if (templateName == oldTemplate && styleName == oldStyle && !fresh) {
    InstallTemplate(*settings, project->folder, templateName, styleName, false, false);
  } else {
    // The test reads the project's present template copy, so it has to run before the
    // installation. It is skipped when a package was fetched just now.
    if (!fresh && TemplateCustomised(project->folder)) CleanFolderTree(project->folder + "template_user/images/", "");
    InstallTemplate(*settings, project->folder, templateName, styleName, true, false);
  }
  // Read after the installation, so that the switches follow the style just installed.
  const int type = settings->WEBDEFTEMPLATE_TYPE;
  settings->SPACESAVINGMENUS = type == 2;
  // With USESUBSUBINMENU on, types 2 and 4 always set this, type 1 only when TEMPLATE_SUBMENU is
  // "V", and other types never.
  settings->SUBSUBINMENU =
      settings->USESUBSUBINMENU && (type == 2 || type == 4 || (type == 1 && settings->TEMPLATE_SUBMENU == "V"));

  const std::string copy = project->folder + "template/";
  if (IsFolder(copy + "extdocs/")) CopyFolder(copy + "extdocs/", project->folder + "web/extdocs/", true, "*.*");
  if (IsFile(copy + "back.jpg")) {
    EnsureFolder(project->folder + "web/documents/");
    CopyFileTo(copy + "back.jpg", project->folder + "web/documents/back.jpg");
  }
  // Installing the same style again leaves both names equal and writes no history line.
  if (settings->WEBDEFTEMPLATE != oldTemplate || settings->WEBDEFTEMPLATESTYLE != oldStyle)
    project->LogHistory("template", templateName + "/" + styleName);
  if (!settings->TEMPLATE_LOGIN_TEMPLATE.empty()) buildServices().CopyLoginImages();
  return GalleryChoiceOutcome::kInstalled;
}

std::string GalleryMenuOptions() {
  const TWebIni* settings = WebIni();
  if (!settings) return "";
  if (settings->WEBTEMPLATE_ART) {
    const std::string type = std::to_string(settings->WEBDEFTEMPLATE_TYPE);
    // These projects get an entry built here instead of one from the server list. Type 2 gives
    // "1|1|0|1|1|2|1|1|1|1|1|"; type 4 gives "1|0|0|1|1|4|1|1|1|1|1|".
    return std::string("1|") + (settings->WEBDEFTEMPLATE_TYPE == 2 ? "1" : "0") + "|0|1|1|" + type + "|1|1|1|1|1|";
  }
  return GetStyleEntry(templateLists().serverList, settings->WEBDEFTEMPLATE, settings->WEBDEFTEMPLATESTYLE);
}

}  // namespace vlm
