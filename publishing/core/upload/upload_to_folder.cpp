// Publishing into a local folder (a web server's folder on this computer or
// a shared drive) and removing from it what the site no longer has.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/upload/upload_history.h"
#include "publishing/core/upload/upload_journal.h"
#include "publishing/core/upload/upload_session.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// Copies through a temporary name in the destination folder, renamed over
// the destination when complete: a failed or interrupted copy never leaves a
// half file under the real name, and the old copy stays.
bool CopyWhole(const std::string& source, const std::string& dest) {
  const std::string temporary = FileFolderOf(dest) + "." + FileNameOf(dest) + ".vlm-part";
  std::error_code error;
  if (fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error) &&
      ::rename(temporary.c_str(), dest.c_str()) == 0)
    return true;
  ::unlink(temporary.c_str());
  return false;
}

// A regular file itself, not a link and not a folder.
bool IsPlainFile(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Makes the copies durable before the history names them: one call for the
// whole file system instead of one per file.
void SyncFileSystemOfFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::syncfs(fd);
  ::close(fd);
}

bool IsLocalDataFile(const std::string& path) { return FindAsciiNoCase(path, ".vlm.php") != std::string::npos; }

bool WebFolderHoldsFiles(const std::string& webFolder) {
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(webFolder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->is_regular_file(error)) return true;
  return false;
}

}  // namespace

bool UploadSession::CopyFileToFolder(const std::string& line, const std::string& folder) {
  const std::string path = UploadHistoryPath(line);
  const std::string dest = folder + path;
  Log("Store: " + path + " to: " + dest);
  // The site itself writes its data files; the local copy is the live one.
  if (IsLocalDataFile(path) && IsFile(dest)) return true;
  std::error_code error;
  fs::create_directories(FileFolderOf(dest), error);
  if (error || !CopyWhole(webFolder_ + path, dest)) {
    Log("Store failed: " + dest);
    return false;
  }
  return true;
}

bool UploadSession::UploadToFolder(const std::string& folder) {
  counters_.filesSent = 0;
  counters_.kbSent = 0;
  counters_.filesFailed = 0;
  LoadServerList();
  std::error_code error;
  fs::create_directories(folder, error);
  const bool accessible = IsFolder(folder) || (VlmIni() && VlmIni()->DISABLE_UPLOADDIR_CHECK);
  std::vector<std::string> sent;
  if (!accessible) {
    ShowMessage("Upload Directory is not accessible");
  } else {
    cancelled_ = false;
    journal_.emplace(historyFile_);
    view_.ShowProgress(0, static_cast<int>(uploadList_.size()));
    if (counters_.filesToUpload == 0) view_.ShowStatus(kPanelStep, "No Files To Upload");
    for (size_t row = 0; row < uploadList_.size() && !cancelled_; ++row) {
      const std::string& line = uploadList_[row];
      view_.ShowCurrentRow(static_cast<int>(row));
      if (CopyFileToFolder(line, folder)) {
        journal_->Append(line);
        sent.push_back(line);
        FUploadEntry& entry = entries_[row];
        entry.state = "uploaded";
        entry.uploaded = true;
        view_.ShowProgress(static_cast<int>(sent.size()), static_cast<int>(uploadList_.size()));
        Log("Transfer complete.");
        view_.ShowRowState(static_cast<int>(row), entry.state);
        if (std::find(serverList_.begin(), serverList_.end(), entry.path) == serverList_.end())
          serverList_.push_back(entry.path);
        counters_.kbSent += static_cast<double>(entry.size) / 1024;
        ++counters_.filesSent;
      } else {
        entries_[row].state = "failed";
        view_.ShowRowState(static_cast<int>(row), "failed");
        ++counters_.filesFailed;
      }
      ShowUploadCounters();
    }
  }
  if (!sent.empty()) SyncFileSystemOfFolder(folder);
  journal_.reset();
  for (const std::string& line : sent) UpdateHistoryLine(line);
  SaveServerList();
  if (counters_.filesFailed > 0) ShowMessage("Not all files were uploaded, try again");
  return accessible && counters_.filesFailed == 0 && counters_.filesSent == static_cast<int>(uploadList_.size());
}

bool UploadSession::FolderHoldsCopy(const std::string& path) const {
  const std::string safe = SafeEntryPath(path);
  const std::string copy = settings().UPLOADTODIR_DIR + safe;
  if (safe.empty() || !IsPlainFile(copy)) return false;
  return IsLocalDataFile(path) || FileSizeOf(copy) == FileSizeOf(webFolder_ + safe);
}

bool UploadSession::KeptOnTarget(const std::string& path) const {
  return FindAsciiNoCase(path, ".vlm") != std::string::npos ||
         (IsFile(webFolder_ + path) && !InBarList(archivedPages_, path)) || InBarList(keptFiles_, path);
}

void UploadSession::CleanUpFolderOrphans() {
  if (!WebFolderHoldsFiles(webFolder_)) {
    ShowMessage("The web folder holds no files, so nothing was removed from the upload folder.", kIconWarning);
    return;
  }
  const std::string target = settings().UPLOADTODIR_DIR;
  LoadServerList();
  std::vector<std::string> kept;
  for (size_t i = serverList_.size(); i-- > 0;) {
    const std::string& path = serverList_[i];
    if (KeptOnTarget(path)) {
      kept.push_back(path);
      continue;
    }
    // A stored path that would lead out of the target is dropped, never followed.
    const std::string safe = SafeEntryPath(path);
    if (safe.empty() || target.empty()) continue;
    view_.ShowStatus(kPanelStep, "Deleting from directory...");
    const bool removed = IsPlainFile(target + safe) && ::unlink((target + safe).c_str()) == 0;
    view_.ShowStatus(kPanelFailed, "deleted : " + std::to_string(removed ? 1 : 0));
    if (removed) history_.RemoveLastOf(path);
  }
  std::reverse(kept.begin(), kept.end());
  serverList_ = std::move(kept);
  SaveServerList();
  SaveHistory();
}

}  // namespace vlm
