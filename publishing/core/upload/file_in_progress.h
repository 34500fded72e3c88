// The file an FTP run is sending, so a run after a crash can append only the
// rest of its partial copy when the file is unchanged, or record it without
// sending when the crash came after the copy was put in place. Recording is
// best effort: without it the file is sent whole.
#pragma once
#include <string>

namespace vlm {

struct FileInProgressMark {
  std::string line;        // its history line (path and stamp); "" when none
  std::string serverTime;  // the server's time of the file before the send began; "" when not known
  // What identifies the finished copy once stored under its temporary name
  // (see CopyIdentity); "" until it is stored, or when the server tells none.
  std::string storedCopy = {};
};

// The mark a run left beside a history file; an empty one when there is none.
FileInProgressMark FileInProgress(const std::string& historyFile);

// Removes the mark beside a history file: a run that ends, however it
// ended, has recorded every file it put in place, and a mark it read from
// a killed run has served.
void DiscardFileInProgress(const std::string& historyFile);

// The marks of one run, written in place in one file kept open: saving a
// new file for every file sent, and removing it again, cost a run of large
// files more than its transfers' own round trips (the file system writes a
// file that replaces another out at once). A mark is written in one write
// into the emptied file, so a crash leaves a whole mark or none; the file
// goes when the run ends without a mark in it.
class FileInProgressRecord {
 public:
  explicit FileInProgressRecord(const std::string& historyFile);
  ~FileInProgressRecord();
  FileInProgressRecord(const FileInProgressRecord&) = delete;
  FileInProgressRecord& operator=(const FileInProgressRecord&) = delete;

  void Mark(const FileInProgressMark& mark);
  // Adds the stored copy's identity to the current mark. A line cut short by
  // a crash names no copy, and the file is sent again.
  void AddStoredCopy(const std::string& storedCopy);
  void Clear();

 private:
  bool Open();
  std::string name_;
  int fd_ = -1;  // opened by the first mark, so a run that marks nothing leaves the file as it was
  long size_ = 0;
};

}  // namespace vlm
