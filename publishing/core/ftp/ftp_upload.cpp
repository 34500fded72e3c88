// Sending the upload list to the FTP account the session holds: connecting,
// each file stored under a temporary name and renamed when complete, the
// retries, resuming, permission changes and the logs.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/upload/upload_history.h"
#include "publishing/core/ftp/ftp_names.h"
#include "publishing/core/ftp/remote_copy_check.h"
#include "publishing/core/upload/upload_journal.h"
#include "publishing/core/upload/upload_session.h"
#include "site/core/settings/vlm_ini.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr std::int64_t kRetryResumeAbove = 900000;
constexpr std::int64_t kRecordInProgressFrom = 256 * 1024;

std::string ClockStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d:%03d", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(millis));
  return buffer;
}

std::string FailureText(const net::FtpReply& reply) {
  switch (reply.failure) {
    case net::FtpFailure::kUnreachable: return "Server offline or server name wrong!";
    case net::FtpFailure::kLoginDenied: return "Username or password not correct!";
    case net::FtpFailure::kDisconnected: return "Disconnected from server!";
    default: return reply.error;
  }
}

}  // namespace

void UploadSession::OnProtocolLine(const std::string& line) {
  Log(line);
  if (protocolLog_.is_open()) protocolLog_ << ClockStamp() << ' ' << line << '\n' << std::flush;
}

bool UploadSession::ConnectFtp() {
  if (ftp_.Connected()) {
    Log("remote dir: " + target_.remoteFolder);
    return true;
  }
  readyFolders_.clear();
  for (int attempt = 1; attempt <= 2 && !cancelled_; ++attempt) {
    protocolLog_.close();
    const std::string protocolFile = projectFolder_ + "full_upload_log.txt";
    std::remove(protocolFile.c_str());
    if (VlmIni() && VlmIni()->UPLOADLOGGING) protocolLog_.open(protocolFile, std::ios::trunc);
    const net::FtpAccount& account = target_.account;
    Log("Connecting to: " + account.host + " as user " + account.user + "   (" + std::to_string(attempt == 1 ? 2 : 5) +
        ")");
    ftp_.SetTimeout(40);
    const net::FtpReply reply = ftp_.Connect();
    if (reply.ok()) {
      Log("Connected");
      if (settings().FTPMODEZ) Log("Compression not available!");
      if (!target_.remoteFolder.empty() && !ftp_.EnterFolder(target_.remoteFolder, true).ok()) {
        Log("Cannot create directory " + target_.remoteFolder);
        Log("Connection failed");
        DisconnectFtp();
        return false;
      }
      readyFolders_.insert(target_.remoteFolder);
      Log("remote dir: " + target_.remoteFolder);
      return true;
    }
    if (!FailureText(reply).empty()) Log(FailureText(reply));
    Log("Connection failed");
    // Only a server that dropped the line after the login gets a second try,
    // after a pause that gives a busy server time to free a session.
    if (reply.failure != net::FtpFailure::kDisconnected) break;
    DisconnectFtp();
    if (attempt == 1) SleepMs(2500);
  }
  return false;
}

void UploadSession::DisconnectFtp() {
  if (ftp_.Connected()) Log("> QUIT");
  ftp_.Disconnect();
  readyFolders_.clear();
}

void UploadSession::RemoteChmod(const std::string& folder, const std::string& name, const std::string& path,
                                const std::string& mode) {
  const net::FtpReply reply = ftp_.Commands(folder, {"SITE CHMOD " + mode + " " + name});
  // A server that does not know the command ("500") counts as done.
  if (reply.ok() || reply.code == 500) return;
  ++chmodErrorCount_;
  chmodErrors_ += path + " CHMOD " + mode + " failed!\r\n";
}

// The live site's editors write uploaded assets into folders named "assets":
// each such folder the upload creates gets the wider folder mode (CHMOD_UPLOAD).
// Other folders are created in one go, with the server's default mode.
net::FtpReply UploadSession::MakeRemoteFolder(const std::string& folderPart) {
  if (FindAsciiNoCase(folderPart, "assets/") == std::string::npos)
    return ftp_.EnterFolder(target_.remoteFolder + folderPart, true);
  const std::string mode = settings().CHMOD_UPLOAD.empty() ? "777" : settings().CHMOD_UPLOAD;
  std::string parent = target_.remoteFolder;
  std::string madePath;
  size_t start = 0;
  while (start < folderPart.size()) {
    size_t end = folderPart.find('/', start);
    if (end == std::string::npos) end = folderPart.size();
    const std::string segment = folderPart.substr(start, end - start);
    start = end + 1;
    if (segment.empty()) continue;
    const std::string folder = parent + segment + "/";
    madePath += segment + "/";
    if (!readyFolders_.count(folder) && !ftp_.EnterFolder(folder, false).ok()) {
      const net::FtpReply made = ftp_.EnterFolder(folder, true);
      if (!made.ok()) return made;
      RemoteChmod(parent, segment, madePath, mode);
    }
    readyFolders_.insert(folder);
    parent = folder;
  }
  return {};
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
    if (ftp_.Size(folder, partial, held).ok() && held > 0 && held < localSize) offset = held;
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
  put.offset = offset;
  put.ascii = ascii;
  put.createFolders = false;
  put.progress = [this, offset, localSize](std::int64_t bytes) {
    view_.ShowProgress(static_cast<int>((earlierBytes_ + bytes) / 1024), static_cast<int>(counters_.totalKb));
    view_.ShowFileProgress(offset + bytes, localSize);
    return !cancelled_;
  };
  net::FtpReply reply = ftp_.Put(put);
  if (reply.ok()) {
    if (marked && identified) marks_->AddStoredCopy(CopyIdentity(ftp_.storedFacts()));
    reply = ftp_.Commands(folder, {"RNFR " + partial, "RNTO " + name});
    // Some servers refuse to rename over an existing file.
    if (!reply.ok() && ftp_.Connected())
      reply = ftp_.Commands(folder, {"DELE " + name, "RNFR " + partial, "RNTO " + name});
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
  // second try than after the first. A second try the server answered with a
  // refusal of this one file (a size limit) fails that file alone.
  if (serverStop_.empty() && !cancelled_ && !lastTransferRefused_ && heldBefore > 0 &&
      (ftp_.Connected() || ConnectFtp())) {
    std::int64_t heldAfter = -1;
    if (ftp_.Size(folder, partial, heldAfter).ok() && heldAfter <= heldBefore)
      StopForUnstoredFile(folder, partial, path,
                          "it took no more than " + std::to_string(heldAfter) + " bytes of it at the second try");
  }
  return false;
}

// Every further file would meet the same full disk or broken storage: the
// account's upload ends here, and the partial copy does not stay.
void UploadSession::StopForUnstoredFile(const std::string& folder, const std::string& partial, const std::string& path,
                                        const std::string& why) {
  Log(why);
  if (ftp_.Connected()) ftp_.Commands(folder, {"DELE " + partial});
  const bool serverWords = !why.empty() && std::isdigit(static_cast<unsigned char>(why[0]));
  serverStop_ = "the server could not store " + path + (serverWords ? ". It said: " : ": ") + why;
}

void UploadSession::RecordSent(size_t row) {
  FUploadEntry& entry = entries_[row];
  journal_->Append(uploadList_[row]);
  // The mark goes only once the journal names the file: a crash in between
  // leaves the mark, and the next run finds the file on the server.
  if (markedLine_ == uploadList_[row]) {
    marks_->Clear();
    markedLine_.clear();
  }
  sentLines_.push_back(uploadList_[row]);
  if (std::find(serverList_.begin(), serverList_.end(), entry.path) == serverList_.end())
    serverList_.push_back(entry.path);
  counters_.kbSent += static_cast<double>(entry.size) / 1024;
  ++counters_.filesSent;
  earlierBytes_ += entry.size;
  entry.uploaded = true;
  entry.state = "uploaded";
  view_.ShowRowState(static_cast<int>(row), entry.state);
}

void UploadSession::MarkFailed(size_t row) {
  ++counters_.filesFailed;
  entries_[row].state = "failed";
  view_.ShowRowState(static_cast<int>(row), "failed");
}

bool UploadSession::SendWithRetries(size_t row) {
  const FUploadEntry& entry = entries_[row];
  FtpStatus status = TransferFile(row, false);
  if (status == kFtpSent) return true;
  // A failed ".htaccess" is not retried: the next upload offers it again.
  if (status == kFtpSkipped || status == kFtpLocalFailed || status == kFtpFolderFailed || !serverStop_.empty() ||
      FileNameOf(entry.path) == ".htaccess" || InBarList(refused553_.substr(1), entry.path) || cancelled_)
    return false;
  const auto resumeNow = [&] { return status != kFtpResumeFailed && resumeAllowed_ && entry.size > kRetryResumeAbove; };
  if (RetryTransfer(row, resumeNow())) return true;
  for (;;) {
    if (cancelled_) return false;
    int answer = mrRetry;
    if (!settings().FTP_AUTORESUME)
      answer = Ask("Upload stopped. To upload same file again, press Retry. To continue with next file, press "
                   "Cancel. To Stop upload press Close!",
                   kButtonCancel | kButtonRetry | kButtonClose, 99);
    if (answer == mrClose) cancelled_ = true;
    if (answer != mrRetry) return false;
    if (RetryTransfer(row, resumeNow())) return true;
    if (settings().FTP_AUTORESUME) return false;  // the automatic retry is taken once
  }
}

bool UploadSession::UploadFiles(const std::string& mirrorName) {
  resumeAllowed_ = true;
  chmodErrors_.clear();
  chmodErrorCount_ = 0;
  refused553_ = "|";
  serverStop_.clear();
  sentLines_.clear();
  if (!ConnectFtp()) return false;
  counters_.filesFailed = counters_.filesSent = 0;
  counters_.kbSent = 0;
  earlierBytes_ = 0;
  LoadServerList();
  inProgress_ = FileInProgress(historyFile_);
  markedLine_.clear();
  journal_.emplace(historyFile_);
  marks_.emplace(historyFile_);
  view_.ShowProgress(0, static_cast<int>(counters_.totalKb));
  size_t row = 0;
  for (; row < uploadList_.size() && !cancelled_ && serverStop_.empty(); ++row) {
    view_.ShowCurrentRow(static_cast<int>(row));
    if (!ftp_.Connected() && !cancelled_) ConnectFtp();
    if (SendWithRetries(row))
      RecordSent(row);
    else if (!(settings().MYSQL_ENABLED && IsFtpDataFile(entries_[row].path)))
      MarkFailed(row);
    ShowUploadCounters();
  }
  // Files the server never got the chance to take are not sent either.
  if (!serverStop_.empty()) {
    for (; row < uploadList_.size(); ++row) MarkFailed(row);
    ShowUploadCounters();
  }
  marks_.reset();
  journal_.reset();
  for (const std::string& line : sentLines_) UpdateHistoryLine(line);
  if (SaveHistory()) DiscardUploadJournal(historyFile_);
  SaveServerList();
  if (!serverStop_.empty())
    ShowMessage("Not all files were uploaded [" + mirrorName + "]: " + serverStop_, kIconWarning);
  else if (counters_.filesFailed > 0)
    ShowMessage("Not all files were uploaded, try again [" + mirrorName + "]", kIconWarning);
  ReportFtpProblems();
  DisconnectFtp();
  return true;
}

void UploadSession::ReportFtpProblems() {
  if (chmodErrorCount_ > 0) {
    Log("***************");
    Log("CHMOD ERRORS");
    Log(chmodErrors_);
    Log("***************");
  }
  if (refused553_.size() > 1) {
    Log("***************");
    Log("FILES WITH 553 ERROR (Improper Names or Nested Directories)");
    Log("please remove this files manually from your project or contact support");
    std::string list = refused553_;
    std::replace(list.begin(), list.end(), '|', '\n');
    Log(Trim(list));
    Log("***************");
  }
}

}  // namespace vlm
