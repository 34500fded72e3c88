/*
 * Moves the server's template list from the web into data/, then into the store, and from there
 * into memory. A flag held for the whole run decides whether a fetch is still needed, while the
 * lists being edited live in the shared templateLists(). Loading reads the store's copy, so a
 * fetch has to come before it to have an effect on the gallery.
 */
#include "templates/core/gallery/gallery_server_list.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"
#include "templates/core/download/http_file_get.h"
#include "templates/core/download/template_download.h"
#include "templates/core/store/template_lists.h"
#include "templates/core/store/template_store.h"

namespace vlm {
namespace {

bool& GalleryListFetched() {
  static bool fetched = false;
  return fetched;
}

std::string FetchedServerList() { return ProgramFolder() + "data/" + kServerListFile; }

}  // namespace

void FetchGalleryServerList(const std::string& date) {
  if (GalleryListFetched()) return;
  HttpFileRequest request;
  request.url = TemplateServerBase() + "/downloads/" + kServerListFile + "?date=" + UrlEncode(date);
  request.fileName = FetchedServerList();
  // A result other than 0 leaves the flag false and the store untouched.
  GalleryListFetched() = HttpGetToFile(request) == 0;
  if (GalleryListFetched()) InstallServerList();
}

void InstallServerList() {
  const std::string store = TemplateStoreFolder() + kServerListFile;
  // Counted before the copy, which overwrites the old list.
  const std::size_t before = SplitTextLines(LoadTextFile(store)).size();
  if (!CopyFileTo(FetchedServerList(), store)) return;
  if (SplitTextLines(LoadTextFile(store)).size() != before) DeleteFiles(TemplateStoreFolder() + kTemplateScriptFile);
}

void ForgetGalleryServerListFetch() { GalleryListFetched() = false; }

void LoadGalleryLists() {
  TemplateListsInMemory& lists = templateLists();
  lists.serverList = LoadTextFile(TemplateStoreFolder() + kServerListFile);
  const std::string userFile = TemplateStoreFolder() + kUserTemplateListFile;
  if (!IsFile(userFile)) RegenerateTemplateList({.silent = true, .skipScript = true});
  lists.userList = LoadTextFile(userFile);
}

void SaveGalleryLists() {
  // The run flag stays set, so a gallery opened again in this run reads the store's list without
  // another fetch.
  DeleteFiles(FetchedServerList());
  SaveTextFile(TemplateStoreFolder() + kUserTemplateListFile, templateLists().userList);
}

std::string GalleryPreviewSite(const std::string& templateName, const std::string& styleName) {
  const std::string base =
      ReadFileValue(ProgramFolder() + "data/paths.ini", "template_sites", TemplateServerBase() + "/sites/");
  // Nothing adds a slash after the base, so a configured address has to end in one. "Blue" and
  // "Dark" give base + "blue/dark/nf".
  return base + PercentEncode(LowerAscii(templateName), "-._~") + "/" + PercentEncode(LowerAscii(styleName), "-._~") +
         "/nf";
}

}  // namespace vlm
