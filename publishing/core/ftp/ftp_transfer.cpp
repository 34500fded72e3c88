// One file's transfer to the FTP account: stored under a temporary name and
// renamed when complete; a partial copy resumed where the server allows it
// and sent whole where it does not; a partial copy already whole put in
// place; and a server that stopped taking data told from one that refused
// to resume.
#include <cctype>

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/text_search.h"
#include "publishing/core/ftp/ftp_names.h"
#include "publishing/core/ftp/remote_copy_check.h"
#include "publishing/core/upload/upload_session.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr std::int64_t kRecordInProgressFrom = 256 * 1024;

bool IsServerReply(const std::string& text) {
  return text.size() >= 3 && std::isdigit(static_cast<unsigned char>(text[0])) &&
         std::isdigit(static_cast<unsigned char>(text[1])) && std::isdigit(static_cast<unsigned char>(text[2]));
}

}  // namespace

// Some servers refuse to rename over an existing file.
net::FtpReply UploadSession::PutInPlace(const std::string& folder, const std::string& partial,
                                        const std::string& name) {
  net::FtpReply reply = ftp_.Commands(folder, {"RNFR " + partial, "RNTO " + name});
  if (!reply.ok() && ftp_.Connected())
    reply = ftp_.Commands(folder, {"DELE " + name, "RNFR " + partial, "RNTO " + name});
  return reply;
}

// A server that does not let uploads resume (a stock proftpd) refuses every
// one: said once, and the files of this account go whole from now on.
void UploadSession::NoteRefusedResume(const std::string& said) {
  if (resumeAllowed_) Log("The server does not resume uploads (" + said + "): files are sent whole");
  resumeAllowed_ = false;
}

UploadSession::FtpStatus UploadSession::TransferFile(size_t row, bool resume) {
  const std::string& path = entries_[row].path;
  const std::string folderPart = FileFolderOf(path);
  const std::string name = FileNameOf(path);
  if (!net::IsSendableFtpName(path)) {
    refused553_ += path + "|";
    Log("Not sent, the name holds a line break: " + path);
    return kFtpFailed;
  }
  const std::string folder = target_.remoteFolder + folderPart;
  if (!readyFolders_.count(folder)) {
    const net::FtpReply entered = MakeRemoteFolder(folderPart);
    if (!entered.ok()) {
      if (entered.failure == net::FtpFailure::kRefused) return kFtpFolderFailed;
      return kFtpFailed;
    }
    readyFolders_.insert(folder);
  }
  const bool dataFile = IsFtpDataFile(path);
  const std::string mode = dataFile || IsNumberedXml(name) ? settings().CHMOD : std::string();
  if (dataFile) {
    if (settings().MYSQL_ENABLED) {
      Log(path + " skipped (MySQL)");
      return kFtpSkipped;
    }
    // The live site writes its data files: one on the server is never replaced.
    std::int64_t size = 0;
    if (ftp_.Size(folder, name, size).ok()) return kFtpSent;
  }
  const auto local = localCopies_.find(path);
  const std::string localFile = local != localCopies_.end() ? local->second : webFolder_ + path;
  const std::int64_t localSize = FileSizeOf(localFile);
  const std::string partial = PartialUploadName(name);
  const std::string line = uploadList_[row];

  // A text file restarts from its beginning: the server's copy need not hold
  // the local bytes, so its size tells nothing about where to go on.
  const bool ascii = IsAsciiUpload(name, VlmIni() ? VlmIni()->ASCIIUPLOADEXT : std::string());
  const bool crashedOnThis = inProgress_.line == line;
  // A crash between putting the file in place and recording it: the server
  // holds it whole already.
  if (crashedOnThis && !ascii && ServerHoldsFile(ftp_, folder, name, localFile, localSize, inProgress_)) {
    Log(path + " is on the server whole already (sent by the interrupted upload)");
    inProgress_.line.clear();
    markedLine_ = line;  // its mark goes once the journal names it
    if (!mode.empty()) RemoteChmod(folder, name, path, mode);
    return kFtpSent;
  }
  std::int64_t offset = 0;
  if (!ascii && (resume || crashedOnThis)) {
    std::int64_t held = 0;
    if (ftp_.Size(folder, partial, held).ok() && held > 0) {
      // A run that ended between the server's "226" and the rename left the
      // whole file under its temporary name: it only needs the rename.
      if (held == localSize &&
          PartialCopyIsWhole(ftp_, folder, partial, localFile, crashedOnThis ? inProgress_ : FileInProgressMark{}) &&
          PutInPlace(folder, partial, name).ok()) {
        Log(path + " was on the server whole under its temporary name: put in place without sending it again");
        if (crashedOnThis) inProgress_.line.clear();
        markedLine_ = line;
        if (!mode.empty()) RemoteChmod(folder, name, path, mode);
        return kFtpSent;
      }
      if (held < localSize && resumeAllowed_) offset = held;
    }
  }
  const bool marked = localSize >= kRecordInProgressFrom;
  // What tells a later run whether the rename happened: a digest where the
  // server offers one; else the stored copy's facts, which the size check
  // reads on the store's own round; else the time the file has before this
  // send, which costs a question of its own.
  const bool identified = !ascii && !OffersFileDigest(ftp_) && ftp_.offersMlst();
  if (marked) {
    const bool timed = !ascii && !OffersFileDigest(ftp_) && !identified;
    marks_->Mark({line, timed ? RemoteFileTime(ftp_, folder, name) : std::string()});
    markedLine_ = line;
  }

  net::FtpPut put;
  put.folder = folder;
  put.name = partial;
  put.localFile = localFile;
  put.ascii = ascii;
  put.createFolders = false;
  const auto sendFrom = [&](std::int64_t from) {
    put.offset = from;
    fileBytesSent_ = from;
    // bytes: how far into the file, the part the server held before included.
    put.progress = [this, localSize](std::int64_t bytes) {
      fileBytesSent_ = bytes;
      view_.ShowProgress(static_cast<int>((earlierBytes_ + bytes) / 1024), static_cast<int>(counters_.totalKb));
      view_.ShowFileProgress(bytes, localSize);
      return !cancelled_;
    };
    return ftp_.Put(put);
  };
  net::FtpReply reply = sendFrom(offset);
  if (reply.failure == net::FtpFailure::kResumeRefused) {
    // Refused before a byte went out: the copy is sent again whole, now.
    NoteRefusedResume(reply.serverText);
    offset = 0;
    reply = sendFrom(0);
  }
  if (reply.ok()) {
    if (marked && identified) marks_->AddStoredCopy(CopyIdentity(ftp_.storedFacts()));
    reply = PutInPlace(folder, partial, name);
  }
  // A refusal code read, even on a broken data connection, is the server's own answer.
  lastTransferRefused_ = !reply.ok() && reply.code >= 400;
  if (!reply.ok()) {
    if (reply.failure == net::FtpFailure::kLocalFile) {
      Log("Cannot read " + localFile);
      return kFtpLocalFailed;
    }
    if (reply.failure == net::FtpFailure::kNotStored) {
      StopForUnstoredFile(folder, partial, path, reply.serverText);
      return kFtpFailed;
    }
    if (reply.code == 553 && reply.failure == net::FtpFailure::kRefused) refused553_ += path + "|";
    if (offset > 0) resumeAllowed_ = false;
    return offset > 0 ? kFtpResumeFailed : kFtpFailed;
  }
  if (crashedOnThis) inProgress_.line.clear();
  if (!mode.empty()) RemoteChmod(folder, name, path, mode);
  return kFtpSent;
}

bool UploadSession::RetryTransfer(size_t row, bool resume) {
  Log("Retrying...");
  DisconnectFtp();
  Log("Connection closed, trying to connect again");
  if (!ConnectFtp()) {
    ShowMessage("Login Failed!");
    cancelled_ = true;
    serverStop_ = "the connection to the server was lost";
    return false;
  }
  const std::string& path = entries_[row].path;
  if (InBarList(refused553_.substr(1), path)) return false;
  const std::string folder = target_.remoteFolder + FileFolderOf(path), partial = PartialUploadName(FileNameOf(path));
  std::int64_t heldBefore = -1;
  ftp_.Size(folder, partial, heldBefore);
  if (TransferFile(row, resume) == kFtpSent) return true;
  // A server that cannot write (a full disk) may close the data connection
  // before its reply can be read. It then holds no more of the file after a
  // second try, resumed or sent whole, than after the first. A second try
  // the server answered with a refusal of this one file (a size limit) fails
  // that file alone.
  if (serverStop_.empty() && !cancelled_ && !lastTransferRefused_ && heldBefore > 0 &&
      (ftp_.Connected() || ConnectFtp())) {
    std::int64_t heldAfter = -1;
    if (ftp_.Size(folder, partial, heldAfter).ok() && heldAfter <= heldBefore)
      StopForUnstoredFile(folder, partial, path, "", heldAfter);
  }
  return false;
}

// Every further file would meet the same full disk or broken storage: the
// account's upload ends here, and the partial copy does not stay.
void UploadSession::StopForUnstoredFile(const std::string& folder, const std::string& partial, const std::string& path,
                                        const std::string& said, std::int64_t held) {
  if (held < 0 && ftp_.Connected()) ftp_.Size(folder, partial, held);
  if (held < 0) held = fileBytesSent_;  // the server removed its copy: what went out before it stopped
  const std::string words = IsServerReply(said) ? said : "nothing, it closed the data connection without a reply";
  Log("The server stopped taking data at " + std::to_string(held) + " bytes of " + path);
  if (ftp_.Connected()) ftp_.Commands(folder, {"DELE " + partial});
  serverStop_ = "the server stopped taking data at " + std::to_string(held) + " bytes of " + path +
                ": its disk or quota may be full; it said: " + words;
}

}  // namespace vlm
