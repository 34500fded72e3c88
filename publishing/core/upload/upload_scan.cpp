// The scan of the web folder that fills the upload list.
#include <algorithm>
#include <filesystem>

#include "foundation/core/text/search/text_search.h"
#include "generation/core/upload/upload_history.h"
#include "publishing/core/upload/upload_session.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// A history line cannot hold "|" or a line break inside its path.
bool FitsHistoryLine(std::string_view path) {
  return std::none_of(path.begin(), path.end(),
                      [](char c) { return c == '|' || static_cast<unsigned char>(c) < 32 || c == 127; });
}

}  // namespace

void UploadSession::ScanWebFolder(const std::string& root, const std::string& relative, const BannedLists& banned,
                                  const ScanZone& zone) {
  std::error_code error;
  std::vector<std::pair<std::string, bool>> entries;  // name, is folder
  for (const fs::directory_entry& entry : fs::directory_iterator(root + relative, error)) {
    std::error_code kind;
    // Linked folders are not entered: a link could lead out of the site or round in a circle.
    const bool folder = entry.is_directory(kind) && !entry.is_symlink(kind);
    if (folder || entry.is_regular_file(kind)) entries.emplace_back(entry.path().filename().string(), folder);
  }
  for (const auto& [name, folder] : entries) {
    if (!folder)
      ConsiderFile(root, relative, name, banned, zone);
    else if (!IsBannedFolder(relative + name, banned))
      ScanWebFolder(root, relative + name + "/", banned, zone);
  }
}

void UploadSession::ConsiderFile(const std::string& root, const std::string& relative, const std::string& name,
                                 const BannedLists& banned, const ScanZone& zone) {
  if (IsBannedFileName(name, banned)) return;
  const std::string path = relative + name;
  if (!FitsHistoryLine(path)) {
    unlistable_.push_back(path);
    return;
  }
  const std::string line = UploadHistoryLine(path, PackedUploadTime(root + path, zone));
  if (InBarList(archivedPages_, path)) return;
  const bool dataFile = FindAsciiNoCase(line, kDataFileMark) != std::string::npos;
  // A data file the target already holds is never sent again: the site writes it there.
  const bool sent = dataFile ? history_.ContainsPath(path) : history_.ContainsLine(line);
  if (!sent) uploadList_.push_back(line);
}

}  // namespace vlm
