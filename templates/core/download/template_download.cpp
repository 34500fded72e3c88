/*
 * Brings a template style from the server into the store. EnsureTemplateDownloaded works out the
 * style folder, may settle for a local copy, and otherwise has DownloadTemplate fetch into the
 * program's temp folder. The status text is turned into a numeric code, and only code 0 leads on
 * to copying, unpacking and listing the style. Any other code shows a message and takes away the
 * folders made for the attempt. Names and folder are references that may be changed on the way.
 */
#include "templates/core/download/template_download.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/core/archives/zip_extract.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/progress.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/product_links.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/project/create/install_template.h"
#include "site/core/project/project.h"
#include "templates/core/download/http_file_get.h"
#include "templates/core/download/text_style_sizes.h"
#include "templates/core/store/server_list.h"
#include "templates/core/store/template_lists.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

constexpr const char* kLoginPageText = "Please enter a valid login ID and password";

std::string TempFile(const char* name) { return ProgramFolder() + "temp/" + name; }

// The outcome code of a finished download: 0 success, 1 login asked,
// 3 not on the server, 4 no package arrived, 5 no answer.
int OutcomeCode(const std::string& status) {
  // A good status alone is not enough: a picture answer is stored as template.gif, for example, so
  // template.zip is absent and the code is 4.
  if (status == kDownloadOk) return IsFile(TempFile("template.zip")) ? 0 : 4;
  if (status == kDownloadMissing) return 3;
  if (status == kDownloadAuth) return 1;
  return 5;
}

// Expects the package already copied into the folder, whose path ends in a slash. Old pages,
// settings and images are cleared before unpacking, so files the new package no longer has do not
// linger beside it.
void Unpack(const std::string& folder) {
  for (const char* mask : {"*.htm", "*.html", "*.ini"}) CleanFolder(folder, mask);
  CleanFolder(folder + "images/", "*");
  UnzipAll(true, folder + "template.zip", folder, "Unpacking template");
  DeleteFiles(folder + "template.zip");
  const std::string textStyles = folder + "textstyles.ini";
  if (IsFile(textStyles)) {
    const std::string text = LoadTextFile(textStyles);
    const std::string enlarged = EnlargeOldTextStyleSizes(text);
    // The file is written only when the sizes did change.
    if (enlarged != text) SaveTextFile(textStyles, enlarged);
  }
}

// The local shortcuts for a style the server does not list: false when the
// store holds it (now); the default template replaces one that no copy has.
bool TakenFromLocalCopy(std::string& templateName, std::string& styleName, std::string& folder) {
  // textstyles.ini is the mark of a style present in the store, both here and in the final check.
  if (IsFile(folder + "textstyles.ini")) return true;
  const TProject* project = Project();
  if (project && IsFile(project->folder + "template/site.ini")) {
    EnsureFolder(folder);
    CopyFolder(project->folder + "template/", folder, false, "*.*");
  } else {
    // The caller's names and folder are switched together, so that all three keep pointing to the
    // same style.
    templateName = kDefaultTemplate;
    styleName = kDefaultTemplateStyle;
    folder = StyleFolder(templateName, styleName);
  }
  return IsFile(folder + "textstyles.ini");
}

// Removes the folders made for a download that brought nothing, innermost first.
void RemoveFoldersMadeFor(const std::vector<std::string>& made) {
  // The list runs from outer to inner folder. Going backwards empties the template folder of its
  // style folder first, as remove() fails on a folder with content.
  for (auto folder = made.rbegin(); folder != made.rend(); ++folder) {
    std::error_code ignored;  // a folder that is not empty stays
    std::filesystem::remove(*folder, ignored);
  }
}

}  // namespace

std::string TemplateServerBase() {
  std::string base = ProductLink(kTemplateServerLink);
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::string TemplateServerUrl(const std::string& templateName, const std::string& styleName, const std::string& file) {
  // Both names are encoded as path parts; the file name is appended as given.
  return TemplateServerBase() + "/templates5/" + UrlEncode(templateName) + "/" + UrlEncode(styleName) + "/" + file;
}

void DownloadTemplate(const std::string& templateName, const std::string& styleName,
                      const std::function<void(int)>& onProgress, std::string& status,
                      const std::function<bool()>& stopRequested) {
  if (!Project()) return;
  DeleteFiles(ProgramFolder() + "log.zip");
  // Set before the request, so every failed request, an HTTP error such as 404 included, leaves
  // "unknown" behind and later gives code 5.
  status = kDownloadUnknown;
  HttpFileRequest request{TemplateServerUrl(templateName, styleName, "template.zip"), TempFile("template.zip"), true,
                          onProgress, stopRequested};
  std::string saved;
  if (HttpGetToFile(request, &saved) == 0) {
    // A picture answer was stored under its own extension; its text decides too.
    const std::string body = LoadBinaryFile(saved);
    if (body.find("missing") != std::string::npos)
      status = kDownloadMissing;
    else if (body.find(kLoginPageText) != std::string::npos)
      status = kDownloadAuth;
    else
      status = kDownloadOk;
  }
  if (status != kDownloadOk) return;
  request.url = TemplateServerUrl(templateName, styleName, "screenshot.jpg");
  request.fileName = TempFile("screenshot.jpg");
  // The result is not looked at: a package without a screenshot still counts as a success.
  HttpGetToFile(request);
}

bool EnsureTemplateDownloaded(Progress* gallery, bool useLocalCopy, std::string& templateName, std::string& styleName,
                              std::string& folder) {
  // Lower-casing comes first, because the folder path, the list lookup and the request are all
  // built from these names.
  templateName = LowerAscii(templateName);
  styleName = LowerAscii(styleName);
  folder = StyleFolder(templateName, styleName);
  if (folder.empty()) return false;  // not names of a store folder
  TemplateListsInMemory& lists = templateLists();
  // The list is read from disk only while the shared copy in memory is empty.
  if (lists.serverList.empty()) lists.serverList = LoadTextFile(TemplateStoreFolder() + kServerListFile);
  const std::string entry = GetStyleEntry(lists.serverList, templateName, styleName);
  // False here means that nothing was fetched, though the style is in the store. If no local copy
  // was found either, the names and folder may by now be those of the default template, and the
  // download below goes on with them.
  if (entry.empty() && useLocalCopy && TakenFromLocalCopy(templateName, styleName, folder)) return false;

  Progress& bar = gallery ? *gallery : progress();
  bar.Open(gallery ? " Downloading template: " + templateName + "[" + styleName + "] ESC=stop"
                   : std::string("Template Download"),
           100);
  std::string status = kDownloadUnknown;
  std::vector<std::string> made;
  // Missing folders must be noted before EnsureFolder creates them. Folders that existed earlier
  // are not in the list and so survive a failed download.
  for (const std::string& level : {FileFolderOf(ExcludeTrailingSlash(folder)), folder})
    if (!IsFolder(level)) made.push_back(level);
  try {
    EnsureFolder(folder);
    DownloadTemplate(
        templateName, styleName, [&](int percent) { bar.SetPosition(percent); }, status,
        [&] { return bar.Cancelled(); });
  } catch (const std::exception&) {
    // An exception is treated like a missing answer, so the progress display is still closed and
    // the new folders are still removed below.
    status = kDownloadUnknown;
  }
  const int code = OutcomeCode(status);
  if (code == 0) {
    // The package reaches the store only after success; until then an existing style keeps its
    // files.
    CopyFileTo(TempFile("template.zip"), folder + "template.zip");
    CopyFileTo(TempFile("screenshot.jpg"), folder + "screenshot.jpg");
  }
  bar.Close();
  if (code == 3) ShowMessage("Template not available!", kIconWarning);
  // Code 3 has its own message above; the others show their number, for example "[4]" when no
  // package arrived.
  if (code != 0 && code != 3)
    ShowMessage("Template could not be downloaded [" + std::to_string(code) + "]", kIconWarning);
  if (code != 0) {
    RemoveFoldersMadeFor(made);
    return false;
  }
  // The style is listed only after unpacking, so an exception during unpacking keeps it out of the
  // user's list.
  Unpack(folder);
  UpdateUserTemplateList(templateName, styleName);
  return true;
}

}  // namespace vlm
