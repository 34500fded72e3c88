// The record of files confirmed during a run, so an interrupted upload
// resumes where it stopped. A file's history line is appended once the target
// holds the whole file under its real name; the run's end, or the next start
// after a crash, merges the lines into the history and the server list and
// deletes the journal.
//
// What a crash at any moment leaves:
// - The program killed or crashed: every line appended so far, since the
//   system keeps what a dead process wrote. The next run sends exactly the
//   files not journaled; a file cut off mid-transfer was under its temporary
//   name, never its real one.
// - A power loss or system crash: at least the lines up to the last sync.
//   Syncs come every 256 lines or once a second, whichever is first, and at
//   the end of the run, so the files confirmed after the last one are sent
//   again. An FTP server confirmed each file before its line was written; a
//   local folder's copies may be lost with the crash, so there a line counts
//   only when the copy is still there whole (stillHeld), and a folder run
//   makes its copies durable before the history names them. A line the crash
//   cut short is ignored. The worst case is a file sent twice, never a file
//   recorded as sent that the target does not hold.
#pragma once
#include <chrono>
#include <functional>
#include <string>

namespace vlm {

class UploadJournal {
 public:
  explicit UploadJournal(const std::string& historyFile);
  ~UploadJournal();  // syncs what is still pending
  UploadJournal(const UploadJournal&) = delete;
  UploadJournal& operator=(const UploadJournal&) = delete;

  // Writes one history line at once and syncs when a batch is due; false when
  // it cannot be written (the file is then sent again by the next run).
  bool Append(const std::string& line);
  // Makes every appended line durable.
  bool Sync();

 private:
  std::string name_;
  int fd_ = -1;  // opened by the first line, so a run that sends nothing leaves no journal
  int unsynced_ = 0;
  std::chrono::steady_clock::time_point lastSync_;
};

// The journal beside a history file.
std::string UploadJournalName(const std::string& historyFile);

// Merges a journal left by an interrupted run into historyFile and
// serverListFile (paths added once) and deletes it; with stillHeld, only the
// lines whose file the target still holds whole. False when a file could not
// be written; the journal then stays for the next attempt.
bool MergeUploadJournal(const std::string& historyFile, const std::string& serverListFile,
                        const std::function<bool(const std::string& path)>& stillHeld = {});

// Deletes the journal once its lines are saved in the history.
void DiscardUploadJournal(const std::string& historyFile);

}  // namespace vlm
