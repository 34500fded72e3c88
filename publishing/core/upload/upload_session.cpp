/*
 * Builds the upload plan for one target and keeps that target's history and on-server list on
 * disk. PrepareTarget loads the FTP account when one is needed, then DetermineFiles resets the
 * session, merges the journal into the history, scans the web folder and fills the rows and totals
 * the view shows. Row i of entries_ describes line i of uploadList_, and the sending code relies
 * on that pairing. File errors while saving are shown as messages and turned into a false result
 * where the method has one.
 */
#include "publishing/core/upload/upload_session.h"

#include <cmath>
#include <cstdio>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/clock.h"
#include "foundation/core/ports/message_sink.h"
#include "generation/core/upload/upload_filter.h"
#include "generation/core/upload/upload_history.h"
#include "publishing/core/upload/upload_journal.h"
#include "publishing/core/upload/upload_order.h"
#include "site/core/project/program_state.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The text is cut at 159 characters. The values pass through C varargs, so each must match its
// format specifier; a std::string cannot be passed.
std::string Formatted(const char* format, auto... values) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

}  // namespace

// Without an open project the folders become "" and "web/" and both boxes keep their false
// defaults, so the session can still be constructed.
UploadSession::UploadSession(UploadView& view) : view_(view) {
  projectFolder_ = Project() ? Project()->folder : std::string();
  webFolder_ = projectFolder_ + "web/";
  if (WebIni()) {
    cleanUpOrphans = settings().SYNCHRONIZE;
    autoResume = settings().FTP_AUTORESUME;
  }
  // The sink holds this session's address, so the session must stay in place while ftp_ can report
  // lines.
  ftp_.SetLineSink([this](const std::string& line) { OnProtocolLine(line); });
}

// Throws instead of dereferencing a null WebIni(), so methods that go through here fail with a
// FileError when no project is open.
TWebIni& UploadSession::settings() const {
  if (!WebIni()) throw FileError("upload", projectFolder_, "no project is open");
  return *WebIni();
}

void UploadSession::PrepareTarget(const std::string& mirrorName, const std::string& mirrorBlock, bool hideSiteButton) {
  view_.ShowInfo("Files To Upload");
  if (!settings().UPLOADTODIR) {
    target_ = ReadFtpTarget(settings(), mirrorBlock);
    ftp_.SetAccount(target_.account);
  }
  DetermineFiles(webFolder_, mirrorName);
}

void UploadSession::DetermineFiles(const std::string& webFolder, const std::string& mirrorName) {
  // The session is reused when the target changes, so nothing of the earlier target's plan may
  // remain.
  uploadList_.clear();
  history_.Clear();
  unlistable_.clear();
  counters_ = {};
  archivedPages_ = ArchivedPagesList();
  keptFiles_ = KeptFilesList();

  const bool local = settings().UPLOADTODIR;
  // An empty mirrorName gives the plain history name and a mirror's name becomes a prefix, which
  // keeps the lists of different targets apart.
  const std::string historyName = local ? kLocalUploadHistoryFile : mirrorName + kUploadHistoryFile;
  historyFile_ = projectFolder_ + historyName;
  serverListFile_ = projectFolder_ + (local ? kLocalOnServerFile : mirrorName + kOnServerFile);
  // Files a crashed run sent are recorded before they are compared; a copy
  // that a crash of the whole system took with it is sent again.
  std::function<bool(const std::string&)> stillHeld;
  // Only a local folder can be checked directly; for FTP the function stays empty.
  if (local) stillHeld = [this](const std::string& path) { return FolderHoldsCopy(path); };
  MergeUploadJournal(historyFile_, serverListFile_, stillHeld);
  history_.Assign(ReadUploadHistoryLines(FilterUploadList(projectFolder_, historyName, false, uploadKind)));

  const BannedLists banned = ReadBannedLists(projectFolder_, settings().EDITOR_TYPE);
  ScanWebFolder(webFolder, "", banned, ScanZoneAt(appClock().Now()));
  if (!unlistable_.empty())
    ShowMessage(std::to_string(unlistable_.size()) +
                    " file(s) cannot be uploaded because their names hold \"|\" or a control character, e.g. " +
                    unlistable_.front(),
                kIconWarning);
  // Sorting has to come before the rows are built, because later code uses one index for both
  // lists.
  SortUploadList(uploadList_);

  entries_.clear();
  view_.ShowStatus(kPanelStep, "Determining Required Files");
  for (size_t i = 0; i < uploadList_.size(); ++i) {
    FUploadEntry entry;
    entry.path = UploadHistoryPath(uploadList_[i]);
    entry.size = FileSizeOf(webFolder + entry.path);
    counters_.totalKb += static_cast<double>(entry.size) / 1024;
    entries_.push_back(std::move(entry));
    view_.ShowProgress(static_cast<int>(i), static_cast<int>(uploadList_.size()) - 1);
  }
  // The size is cast before the subtraction, so an empty list gives a maximum of -1, not a wrapped
  // unsigned number.
  view_.ShowProgress(0, static_cast<int>(uploadList_.size()) - 1);
  view_.ShowRows(entries_);
  // Data files stay in the list and in totalKb but not in this count: 12 rows with 2 data files
  // give 10.
  counters_.filesToUpload = static_cast<int>(uploadList_.size()) - counters_.dataCount;
  const double megabytes = counters_.totalKb / 1024;
  if (counters_.filesToUpload == 0)
    summary_ = "No Files To Upload";
  else if (settings().MYSQL_ENABLED)
    summary_ = Formatted("%d Files - %.2f Mb", counters_.filesToUpload, megabytes);
  else
    summary_ = Formatted("%d Files - %.2f Mb, Data: %d", counters_.filesToUpload, megabytes, counters_.dataCount);
  view_.ShowStatus(kPanelStep, summary_);
}

void UploadSession::UpdateHistoryLine(const std::string& line) { history_.Put(line); }

void UploadSession::SelectLocalTarget(bool local) {
  // Choosing the current target again keeps the list as it is and saves a new scan.
  if (local == settings().UPLOADTODIR) return;
  // Must be set before PrepareTarget, which reads it to choose between folder and FTP.
  settings().UPLOADTODIR = local;
  PrepareTarget("", "", true);
}

std::string UploadSession::UploadedText() const {
  return Formatted("Uploaded:  %d/%d  (%d/%d kBytes)", counters_.filesSent, counters_.filesToUpload,
                   static_cast<int>(std::lround(counters_.kbSent)), static_cast<int>(std::lround(counters_.totalKb)));
}

std::string UploadSession::FailedText() const { return Formatted("Failed:%5d", counters_.filesFailed); }

void UploadSession::ShowUploadCounters() {
  view_.ShowStatus(kPanelCounters, UploadedText());
  view_.ShowStatus(kPanelFailed, FailedText());
}

void UploadSession::Close() {
  SetProjectStage(kStageNormal);
  // The project stage is already reset here, so a log that cannot be written does not hold that
  // up.
  try {
    SaveTextFile(projectFolder_ + "upload_log.txt", JoinTextLines(log_));
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
  }
}

bool UploadSession::SaveHistory() {
  try {
    SaveTextFile(historyFile_, history_.Text());
    return true;
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
    return false;
  }
}

// Replaces serverList_ from the current target's file. UploadToFolder and CleanUpFolderOrphans
// call it before they change the list, since DetermineFiles switches the file name without loading
// the list.
void UploadSession::LoadServerList() {
  bool failed = false;
  serverList_ = ReadUploadHistoryLines(TryLoadTextFile(serverListFile_, failed));
}

// Writes the whole list, so it must hold the entries of the same target that serverListFile_
// names.
bool UploadSession::SaveServerList() {
  try {
    SaveTextFile(serverListFile_, JoinTextLines(serverList_));
    return true;
  } catch (const FileError& e) {
    ShowMessage(e.what(), kIconError);
    return false;
  }
}

void UploadSession::SetApplyVisible(bool visible) {
  applyVisible_ = visible;
  view_.ShowApply(visible);
}

void UploadSession::Log(const std::string& line) {
  log_.push_back(line);
  view_.AddLogLine(line);
}

}  // namespace vlm
