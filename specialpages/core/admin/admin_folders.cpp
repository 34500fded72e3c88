/*
 * Works out the back-end's folders and holds the small file steps its installer is built from. The
 * steps differ in when they write: if the target is missing, if sizes differ or if the content
 * changed. Paths are joined without adding a separator, so folder arguments must end with "/".
 */
#include "specialpages/core/admin/admin_folders.h"

#include "foundation/core/files/writing/copy_if_changed.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

AdminFolders AdminFolders::Of(const TWebIni& settings, const std::string& programFolder) {
  AdminFolders f;
  f.program = programFolder;
  f.shared = programFolder + "webtemplates/___shared/";
  f.project = settings.ProjectFolder();
  f.templ = settings.projectTemplateFolder.empty() ? f.project + "template/" : settings.projectTemplateFolder;
  f.web = f.project + "web/";
  f.data = f.web + "vlm_data/";
  f.documents = f.web + "documents/";
  f.scripts = f.web + "extimages/scripts/";
  f.extdocs = f.web + "extdocs/";
  return f;
}

std::string LoadSource(const std::string& fileName) {
  // The flag is dropped, so a caller cannot tell a missing file from an empty one.
  bool failed = false;
  return TryLoadTextFile(fileName, failed);
}

void CopyWhenMissing(const std::string& source, const std::string& dest) {
  if (!PathExists(dest)) CopyFileTo(source, dest);
}

void CopyUnlessSameSize(const std::string& source, const std::string& dest) {
  // An edit that keeps the byte count is not noticed.
  if (PathExists(dest) && FileSizeOf(dest) == FileSizeOf(source)) return;
  CopyFileTo(source, dest);
}

void CopyTreeIfChanged(const std::string& source, const std::string& dest) {
  // Walks the source only, so files that exist just in Dest are left there.
  for (const FolderEntry& entry : ListFolderEntries(source)) {
    if (entry.isLink) continue;
    if (entry.isFolder)
      CopyTreeIfChanged(source + entry.name + "/", dest + entry.name + "/");
    else if (entry.isFile)
      CopyFileIfChanged(source + entry.name, dest + entry.name);
  }
}

void WriteIfChanged(const std::string& fileName, const std::string& text) {
  if (text.empty()) return;
  SaveTextFileIfChanged(fileName, text, false);
}

std::string SharedScriptName(const TWebIni& settings, const AdminFolders& folders, const std::string& commonName,
                             const std::string& databaseName) {
  return settings.MYSQL_ENABLED && PathExists(folders.shared + databaseName) ? databaseName : commonName;
}

void CreateEmptyWhenMissing(const std::string& fileName) {
  if (!PathExists(fileName)) SaveTextFile(fileName, "");
}

bool PackageChanged(const std::string& package, int& stamp) {
  // Asking changes the answer: with stamp 500 and a package of 620 bytes the first call returns
  // true and sets 620, the next returns false. Ask once and keep the result.
  const auto size = static_cast<int>(FileSizeOf(package));
  if (size == stamp) return false;
  stamp = size;
  return true;
}

}  // namespace vlm
