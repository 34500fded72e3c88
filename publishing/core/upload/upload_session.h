// One upload window's work without the window: the target, the history and
// upload lists, the rows, the counters, the cancel flag, the mirrors text and
// the log. Publishing is plan, then apply: DetermineFiles compares a scan of
// the web folder with the target's history; UploadToFolder sends the list.
// Needs the open project (Project(), WebIni()); reports through its view and
// asks through the foundation prompter.
#pragma once
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "generation/core/upload/upload_time.h"
#include "platform/net/ftp_client.h"
#include "publishing/core/ftp/ftp_target.h"
#include "publishing/core/upload/file_in_progress.h"
#include "publishing/core/upload/history_list.h"
#include "publishing/core/upload/upload_entry.h"
#include "publishing/core/upload/upload_exclusions.h"
#include "publishing/core/upload/upload_journal.h"
#include "publishing/core/upload/upload_view.h"

namespace vlm {

class TWebIni;

class UploadSession {
 public:
  explicit UploadSession(UploadView& view);

  // The window's choices: the upload kind (an UploadFilterMode), the clean-up
  // and auto-resume boxes (from SYNCHRONIZE and FTP_AUTORESUME), the mirrors text.
  int uploadKind = 0;
  bool cleanUpOrphans = false;
  bool autoResume = false;
  std::string mirrorsText;
  bool mainAccountChecked = true;  // "Main FTP" of the mirror check list

  // Rebuilds the list for a target: empty names mean the main account, or the
  // local folder when UPLOADTODIR is on.
  void PrepareTarget(const std::string& mirrorName, const std::string& mirrorBlock, bool hideSiteButton);
  void DetermineFiles(const std::string& webFolder, const std::string& mirrorName);
  // Replaces the history line of the same path, or appends it (not saved).
  void UpdateHistoryLine(const std::string& line);
  void SelectLocalTarget(bool local);

  // List commands: a row's box, all boxes, "Apply" (unchecked rows recorded
  // as sent without sending), and marking every listed file as sent (asks).
  void ToggleRow(int row);
  void CheckAll(bool checked);
  void Apply();
  bool MarkAllAsSent();

  // Local folder.
  bool UploadToFolder(const std::string& folder);
  bool CopyFileToFolder(const std::string& line, const std::string& folder);
  // Whether the local folder holds the file whole (a data file: at all).
  bool FolderHoldsCopy(const std::string& path) const;
  void CleanUpFolderOrphans();

  // FTP: the account PrepareTarget loaded (publishing/core/ftp/).
  bool UploadFiles(const std::string& mirrorName);
  bool CleanUpOrphans(const std::string& mirrorName);
  void UploadToMirrors();

  // One run to the local folder, or to the main FTP account and the
  // included mirrors. True when every listed file was sent.
  bool Upload(bool local);
  void Cancel() { cancelled_ = true; }
  void ShowUploadCounters();
  // Ends the session as closing the window does: ProjectStage 1 and the log
  // saved as "upload_log.txt".
  void Close();

  const std::vector<std::string>& uploadList() const { return uploadList_; }
  const HistoryList& historyList() const { return history_; }
  const std::vector<FUploadEntry>& entries() const { return entries_; }
  const UploadCounters& counters() const { return counters_; }
  const std::string& summary() const { return summary_; }
  const std::vector<std::string>& log() const { return log_; }
  const std::string& historyFile() const { return historyFile_; }
  bool applyVisible() const { return applyVisible_; }

 private:
  void ScanWebFolder(const std::string& root, const std::string& relative, const BannedLists& banned,
                     const ScanZone& zone);
  void ConsiderFile(const std::string& root, const std::string& relative, const std::string& name,
                    const BannedLists& banned, const ScanZone& zone);
  bool SaveHistory();
  bool SaveServerList();
  void LoadServerList();
  void SetApplyVisible(bool visible);
  void Log(const std::string& line);
  std::string UploadedText() const;  // the counters panel
  std::string FailedText() const;    // the failed panel
  TWebIni& settings() const;
  bool KeptOnTarget(const std::string& path) const;  // never removed by a clean-up
  bool UploadToFtp();

  // FTP steps (publishing/core/ftp/).
  enum FtpStatus {
    kFtpNone = 0,
    kFtpSent = 1,
    kFtpFailed = 3,
    kFtpResumeFailed = 4,
    kFtpFolderFailed = 5,
    kFtpLocalFailed = 6,
    kFtpSkipped = 7
  };
  bool ConnectFtp();
  void DisconnectFtp();
  FtpStatus TransferFile(size_t row, bool resume);
  net::FtpReply MakeRemoteFolder(const std::string& folderPart);
  void RemoveRemoteFolderIfEmpty(const std::string& folder);
  bool RetryTransfer(size_t row, bool resume);
  // held: the bytes the server holds of the file, -1 when not known yet.
  void StopForUnstoredFile(const std::string& folder, const std::string& partial, const std::string& path,
                           const std::string& said, std::int64_t held = -1);
  net::FtpReply PutInPlace(const std::string& folder, const std::string& partial, const std::string& name);
  void NoteRefusedResume(const std::string& said);
  bool SendWithRetries(size_t row);
  void RecordSent(size_t row);
  void MarkFailed(size_t row);
  void RemoteChmod(const std::string& folder, const std::string& name, const std::string& path,
                   const std::string& mode);
  void OnProtocolLine(const std::string& line);
  void ReportFtpProblems();

  net::FtpClient ftp_;
  FtpTarget target_;
  std::ofstream protocolLog_;                       // "full_upload_log.txt" while UPLOADLOGGING is on
  std::set<std::string> readyFolders_;              // remote folders entered on this connection
  std::map<std::string, std::string> localCopies_;  // path -> file sent in its place
  std::vector<std::string> sentLines_;
  std::optional<UploadJournal> journal_;  // while a run sends to one target
  std::string refused553_ = "|";          // "|" + each refused path + "|"
  std::string chmodErrors_;
  int chmodErrorCount_ = 0;
  bool resumeAllowed_ = true;
  std::string serverStop_;                     // why the server ended this account's upload early
  bool lastTransferRefused_ = false;           // the server answered the last transfer with a refusal
  FileInProgressMark inProgress_;              // the file a crashed run was sending
  std::optional<FileInProgressRecord> marks_;  // while an FTP run sends to one target
  std::string markedLine_;                     // the file this run marked as being sent
  std::int64_t earlierBytes_ = 0;
  std::int64_t fileBytesSent_ = 0;  // how far the current file's transfer got

  UploadView& view_;
  std::string projectFolder_, webFolder_;
  std::string historyFile_, serverListFile_;  // full names of the target's lists
  HistoryList history_;
  std::vector<std::string> uploadList_;
  std::vector<std::string> serverList_;
  std::vector<FUploadEntry> entries_;
  UploadCounters counters_;
  std::string archivedPages_, keptFiles_;
  std::string summary_;
  std::vector<std::string> log_;
  std::vector<std::string> unlistable_;  // paths a history line cannot hold
  bool cancelled_ = false;
  bool applyVisible_ = false;
};

}  // namespace vlm
