// Removing from an FTP account the files the site no longer has. Paths come
// from the server list, a file on disk that anyone could edit: only plain
// relative paths without line breaks ever reach a DELE.
#include <algorithm>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/ports/message_sink.h"
#include "publishing/core/upload/upload_session.h"

namespace vlm {

// The server refuses RMD of a folder that still holds anything, which is the
// test wanted here: only folders the clean-up emptied disappear.
void UploadSession::RemoveRemoteFolderIfEmpty(const std::string& folder) {
  if (folder.empty()) return;
  ftp_.Commands(target_.remoteFolder, {"RMD " + folder.substr(0, folder.size() - 1)});
}

bool UploadSession::CleanUpOrphans(const std::string& mirrorName) {
  if (cancelled_) return true;
  if (!ConnectFtp()) return false;
  LoadServerList();
  int deleted = 0;
  std::vector<std::string> kept;
  // The folder the last removed file lived in, removed when the walk leaves it.
  std::string currentFolder;
  for (size_t i = serverList_.size(); i-- > 0 && !cancelled_;) {
    const std::string& path = serverList_[i];
    if (KeptOnTarget(path)) {
      kept.push_back(path);
      continue;
    }
    const std::string safe = SafeEntryPath(path);
    if (safe.empty() || safe != path || !net::IsSendableFtpName(path)) {
      Log("Not removed, not a plain path of the site: " + path);
      continue;
    }
    const std::string folder = FileFolderOf(path);
    if (folder != currentFolder) {
      RemoveRemoteFolderIfEmpty(currentFolder);
      currentFolder = folder;
    }
    view_.ShowStatus(kPanelStep, "Deleting from ftp...");
    const net::FtpReply reply = ftp_.Commands(target_.remoteFolder + FileFolderOf(path), {"DELE " + FileNameOf(path)});
    // 550: the file (or its folder) is gone already.
    if (reply.ok() || reply.code == 550) {
      ++deleted;
      history_.RemoveLastOf(path);
    } else if (!ftp_.Connected()) {
      kept.push_back(path);
      break;
    }
    view_.ShowStatus(kPanelFailed, "deleted : " + std::to_string(deleted));
  }
  // The folder of the last removed file may be empty now too.
  if (!cancelled_ && ftp_.Connected()) RemoveRemoteFolderIfEmpty(currentFolder);
  std::reverse(kept.begin(), kept.end());
  serverList_ = std::move(kept);
  SaveServerList();
  SaveHistory();
  return true;
}

}  // namespace vlm
