// Deciding which files of a folder are unused, deleting the placeholder kinds
// at once and collecting the rest for the result.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/files/paths/wildcard.h"
#include "site/core/optimizer/optimizer_ports.h"
#include "site/core/optimizer/project_optimizer.h"

namespace vlm {

namespace {

bool MatchesAnyMask(const std::string& name, const std::string& masks) {
  std::vector<std::string> list;
  SplitToList('|', masks, list);
  for (const auto& mask : list)
    if (MatchesMask(name, Trim(mask))) return true;
  return false;
}

// Blank fields are skipped because an empty prefix would match every name and so protect the whole
// folder.
bool StartsWithAnyPrefix(const std::string& name, const std::string& prefixes) {
  std::vector<std::string> list;
  SplitToList('|', prefixes, list);
  for (const auto& prefix : list)
    if (!Trim(prefix).empty() && StartsTextAscii(name, Trim(prefix))) return true;
  return false;
}

// Generated placeholder pictures that are deleted without asking.
bool IsPlaceholderFile(const std::string& relativePath) {
  // These parts are compared with their exact case and may stand anywhere in the path, so
  // "/web/field_3.jpg" is a placeholder through "/field_".
  for (const char* part : {"/field_", "/flash_", "/MARQUEE.jpg"})
    if (relativePath.find(part) != std::string::npos) return true;
  for (const char* part : {"/htmlcode.jpg", "/DROPDOWN.jpg", "/inlineframe.jpg", "/googlemaps.jpg", "/edarea.jpg"})
    if (PosText(part, relativePath) > 0) return true;
  return false;
}

// Equal texts once line ends are unified and both ends trimmed.
bool SameTrimmedLines(const std::string& a, const std::string& b) {
  return Trim(WithCrLfLines(a)) == Trim(WithCrLfLines(b));
}

// The error code overload keeps a failed removal from throwing, so one file that can't be removed
// doesn't stop the run.
void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace

bool TProjectOptimizer::IsExcluded(std::string_view name) const {
  return settings_.optimizationExclude.find(std::string(name) + "|") != std::string::npos;
}

// A folder inside the project reached without passing a symbolic link.
bool TProjectOptimizer::IsCleanableFolder(const std::string& folder) const {
  const std::string& project = settings_.projectFolder;
  // Without a project folder the prefix test would accept any path, so an empty one is refused
  // first.
  if (project.empty() || folder.compare(0, project.size(), project) != 0) return false;
  // A path such as "P/web/../../x/" starts with the project "P/" and still leads out of it, so dot
  // segments are refused.
  if (folder.find("/../") != std::string::npos || folder.find("/./") != std::string::npos) return false;
  // Tests each parent below the project in turn: for "P/web/images/" first "P/web/", then
  // "P/web/images/". One link on the way rejects the folder.
  for (size_t slash = folder.find('/', project.size()); slash != std::string::npos; slash = folder.find('/', slash + 1))
    if (!IsRealFolder(folder.substr(0, slash + 1))) return false;
  return IsRealFolder(folder);
}

// Judges files by the names in `scope_` at the time of the call, so the scans that fill it must
// have run before. A folder that isn't cleanable gets no index step either.
void TProjectOptimizer::CleanFolder(const std::string& folder, const std::string& masks, bool prefixProtection,
                                    bool indexStep) {
  if (!IsCleanableFolder(folder)) return;
  for (const auto& e : ListFolderEntries(folder)) {
    if (!e.isFile || e.isLink || !MatchesAnyMask(e.name, masks)) continue;
    bool used = scope_.Contains(e.name);
    // A "photo.jpeg" also counts as used when the pages name "photo.jpg".
    if (!used && SameTextAscii(ExtractFileExt(e.name), ".jpeg")) used = scope_.Contains(RemoveFileExt(e.name) + ".jpg");
    if (used || (prefixProtection && StartsWithAnyPrefix(e.name, protectedPrefixes_))) continue;
    MarkForDeletion(folder + e.name);
  }
  if (indexStep) IndexStep(folder);
}

void TProjectOptimizer::IndexStep(const std::string& folder) {
  const std::string vlmData = WebFolder() + "vlm_data/";
  // Folders under web/vlm_data/ get the stub whatever the setting says. Elsewhere, with the
  // setting off, an index.html is marked only while its text still equals the stub; an edited one
  // stays.
  if (settings_.includeIndexInEachDir || folder.compare(0, vlmData.size(), vlmData) == 0) {
    WriteIndexStubIfMissing(folder, indexStub_);
  } else if (PathExists(folder + "index.html") && SameTrimmedLines(LoadTextFile(folder + "index.html"), indexStub_)) {
    MarkForDeletion(folder + "index.html");
  }
}

// An index.php counts as an index too, so no stub is put beside it.
void TProjectOptimizer::WriteIndexStubIfMissing(const std::string& folder, const std::string& stub) {
  if (!PathExists(folder + "index.html") && !PathExists(folder + "index.php"))
    SaveTextFileIfChanged(folder + "index.html", stub, true);
}

void TProjectOptimizer::MarkForDeletion(const std::string& path) {
  // The cut keeps the project's closing slash: with "C:/site/" the path "C:/site/web/field_1.jpg"
  // is tested as "/web/field_1.jpg". Folder names above the project therefore can't make a file a
  // placeholder. The path must lie under the project folder.
  if (IsPlaceholderFile(path.substr(settings_.projectFolder.size() - 1))) {
    RemoveFile(path);
    return;
  }
  // A folder can be cleaned more than once in a run, so a path already collected isn't added
  // again.
  for (const auto& entry : candidates_)
    if (entry.path == path) return;
  candidates_.push_back({path, true});
}

// Relies on `flashFolders_`, which the Flash scan fills, so the pages of the folder must be
// scanned first. These folders are deleted here and don't pass through the confirmation.
void TProjectOptimizer::DeleteUnusedFlashFolders(const std::string& folder) {
  if (!IsCleanableFolder(folder)) return;
  for (const auto& e : ListFolderEntries(folder)) {
    if (!e.isFolder || e.isLink || !StartsTextAscii(e.name, "flash")) continue;
    const bool used = std::any_of(flashFolders_.begin(), flashFolders_.end(),
                                  [&](const std::string& f) { return SameTextAscii(f, e.name); });
    if (!used) DeleteFolder(folder + e.name + "/", true, true);
  }
}

void TProjectOptimizer::ShowResult() {
  if (settings_.optimizationDialog && !deletionConfirmer().ConfirmDeletions(candidates_)) return;
  // The marks count only when the dialog was shown; without it every candidate is removed.
  for (const auto& entry : candidates_)
    if (entry.marked || !settings_.optimizationDialog) RemoveFile(entry.path);
}

}  // namespace vlm
