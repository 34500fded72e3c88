// Sending the upload list to the FTP account the session holds: connecting,
// the remote folders, the retries, permission changes and the logs (each
// file's own transfer is in ftp_transfer.cpp).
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

// Sizes are in bytes and the test is "greater than", so a failed file of exactly 900000 bytes
// starts over, while one of 900001 may resume.
constexpr std::int64_t kRetryResumeAbove = 900000;

std::string ClockStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder keeps only the part below one second: 5045 ms since the epoch leaves 45, printed
  // as "045" after the local time.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d:%03d", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(millis));
  return buffer;
}

// Three failures get a fixed text; any other passes on the reply's own error, which may be empty,
// so ConnectFtp tests the result before logging it.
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
  // Each line is flushed at once, so the file is complete up to the last line even when the
  // program dies in the middle of an upload.
  if (protocolLog_.is_open()) protocolLog_ << ClockStamp() << ' ' << line << '\n' << std::flush;
}

// An open connection is reused as it stands, so UploadFiles can call this before each row. True
// means that the account is logged in and its remote folder, if one is set, has been entered or
// created.
bool UploadSession::ConnectFtp() {
  if (ftp_.Connected()) {
    Log("remote dir: " + target_.remoteFolder);
    return true;
  }
  // Folders found on an earlier connection are forgotten, so MakeRemoteFolder checks them again on
  // the new one.
  readyFolders_.clear();
  for (int attempt = 1; attempt <= 2 && !cancelled_; ++attempt) {
    // The stream is closed before its file is removed and opened anew. Each attempt starts an
    // empty log, so after two attempts only the second one's lines remain; with logging off the
    // old file still goes.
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
      // An empty remote folder skips this step and the session stays where the login put it.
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
    // The pause comes only between the two attempts. A cancel during it is seen by the loop
    // condition, which then ends the loop without a second login.
    if (attempt == 1) SleepMs(2500);
  }
  return false;
}

void UploadSession::DisconnectFtp() {
  if (ftp_.Connected()) Log("> QUIT");
  ftp_.Disconnect();
  readyFolders_.clear();
}

// A refused mode does not stop the upload: it is counted and its line is kept for
// ReportFtpProblems. The command names the item relative to folder; path serves only the report.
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
  // Without "assets/" in the path, in any letter case, a single call creates whatever is missing.
  // Otherwise the path is walked one segment at a time, because the mode has to be set on each
  // folder as it is created. With "blog/assets/img/" and only "blog" on the server, "assets" and
  // "img" are created and get the mode, and "blog" keeps its own.
  if (FindAsciiNoCase(folderPart, "assets/") == std::string::npos)
    return ftp_.EnterFolder(target_.remoteFolder + folderPart, true);
  const std::string mode = settings().CHMOD_UPLOAD.empty() ? "777" : settings().CHMOD_UPLOAD;
  std::string parent = target_.remoteFolder;
  std::string madePath;
  size_t start = 0;
  while (start < folderPart.size()) {
    size_t end = folderPart.find('/', start);
    // A last segment without a final slash runs to the end of the text; start then lies past the
    // end and the loop stops.
    if (end == std::string::npos) end = folderPart.size();
    const std::string segment = folderPart.substr(start, end - start);
    start = end + 1;
    if (segment.empty()) continue;
    const std::string folder = parent + segment + "/";
    madePath += segment + "/";
    // The order saves round trips: first the folders already known, then a plain entry that
    // creates nothing, and only then a creation. A folder that already exists thus never has its
    // mode changed.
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

// Called only for a row the server has taken. The journal line is written first, as the lasting
// record; the lists and counters after it live in memory until UploadFiles saves them.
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
  // A file sent again is already in the server list, so it is added only when absent and the list
  // gains no duplicates.
  if (std::find(serverList_.begin(), serverList_.end(), entry.path) == serverList_.end())
    serverList_.push_back(entry.path);
  // Sizes are bytes and the counter is in KB with fractions: 2560 bytes add 2.5.
  counters_.kbSent += static_cast<double>(entry.size) / 1024;
  ++counters_.filesSent;
  earlierBytes_ += entry.size;
  entry.uploaded = true;
  entry.state = "uploaded";
  view_.ShowRowState(static_cast<int>(row), entry.state);
}

// The row does not enter sentLines_ or the journal, so the history is not updated for it.
void UploadSession::MarkFailed(size_t row) {
  ++counters_.filesFailed;
  entries_[row].state = "failed";
  view_.ShowRowState(static_cast<int>(row), "failed");
}

// Makes one normal attempt and one immediate retry, then goes on by the settings. With
// FTP_AUTORESUME one more retry follows, three attempts in all; without it the user is asked after
// each failure until the file is sent or given up.
bool UploadSession::SendWithRetries(size_t row) {
  const FUploadEntry& entry = entries_[row];
  FtpStatus status = TransferFile(row, false);
  if (status == kFtpSent) return true;
  // A failed ".htaccess" is not retried: the next upload offers it again.
  if (status == kFtpSkipped || status == kFtpLocalFailed || status == kFtpFolderFailed || !serverStop_.empty() ||
      FileNameOf(entry.path) == ".htaccess" || InBarList(refused553_.substr(1), entry.path) || cancelled_)
    return false;
  // Evaluated anew for each retry, so a change to resumeAllowed_ during a transfer counts for the
  // next one; status stays that of the first attempt.
  const auto resumeNow = [&] { return status != kFtpResumeFailed && resumeAllowed_ && entry.size > kRetryResumeAbove; };
  if (RetryTransfer(row, resumeNow())) return true;
  for (;;) {
    if (cancelled_) return false;
    int answer = mrRetry;
    if (!settings().FTP_AUTORESUME)
      answer =
          Ask("Upload stopped. To upload same file again, press Retry. To continue with next file, press "
              "Cancel. To Stop upload press Close!",
              kButtonCancel | kButtonRetry | kButtonClose, 99);
    // Close also ends the row loop in UploadFiles through cancelled_, while Cancel gives up this
    // file only.
    if (answer == mrClose) cancelled_ = true;
    if (answer != mrRetry) return false;
    if (RetryTransfer(row, resumeNow())) return true;
    if (settings().FTP_AUTORESUME) return false;  // the automatic retry is taken once
  }
}

// False means only that the first connection failed; true is returned even when files failed,
// which the counters and messages show. mirrorName appears only in those messages.
bool UploadSession::UploadFiles(const std::string& mirrorName) {
  resumeAllowed_ = true;
  chmodErrors_.clear();
  chmodErrorCount_ = 0;
  refused553_ = "|";
  serverStop_.clear();
  sentLines_.clear();
  // Connecting comes before the counters, server list and journal are touched, so a failed login
  // leaves them as they were.
  if (!ConnectFtp()) return false;
  counters_.filesFailed = counters_.filesSent = 0;
  counters_.kbSent = 0;
  earlierBytes_ = 0;
  LoadServerList();
  // The mark left by a crashed run is read before marks_ is set up for this run.
  inProgress_ = FileInProgress(historyFile_);
  markedLine_.clear();
  journal_.emplace(historyFile_);
  marks_.emplace(historyFile_);
  view_.ShowProgress(0, static_cast<int>(counters_.totalKb));
  size_t row = 0;
  for (; row < uploadList_.size() && !cancelled_ && serverStop_.empty(); ++row) {
    view_.ShowCurrentRow(static_cast<int>(row));
    // A connection lost during an earlier row is opened again here, before the next file.
    if (!ftp_.Connected() && !cancelled_) ConnectFtp();
    if (SendWithRetries(row))
      RecordSent(row);
    else if (!(settings().MYSQL_ENABLED && IsFtpDataFile(entries_[row].path)))
      MarkFailed(row);
    ShowUploadCounters();
  }
  // Files the server never got the chance to take are not sent either.
  if (!serverStop_.empty()) {
    // row already stands one past the file at which the server stopped, as the loop's ++row ran
    // before its condition failed. With 10 rows and a stop at index 3, rows 4 to 9 are marked
    // here. After a cancel the rest stay unmarked.
    for (; row < uploadList_.size(); ++row) MarkFailed(row);
    ShowUploadCounters();
  }
  // Both writers are closed before the files they work on are discarded below.
  marks_.reset();
  journal_.reset();
  for (const std::string& line : sentLines_) UpdateHistoryLine(line);
  // The journal goes only once the history is saved; if saving fails, it remains as the record of
  // what was sent.
  if (SaveHistory()) DiscardUploadJournal(historyFile_);
  DiscardFileInProgress(historyFile_);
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
  // The list starts as a lone "|", so a size above 1 means at least one refused file.
  // "|a.htm|b.htm|" becomes two lines, and Trim removes the outer breaks.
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
