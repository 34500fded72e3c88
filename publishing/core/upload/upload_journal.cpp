/*
 * Appends each confirmed file's history line to a journal and later folds the journal into the
 * history and the server list. UploadJournal opens its file at the first Append and groups the
 * costly syncs, with its destructor making the last one. MergeUploadJournal must save both lists
 * before it discards the journal, because until then the journal is the record of those files.
 */
#include "publishing/core/upload/upload_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "generation/core/upload/upload_history.h"
#include "publishing/core/upload/history_list.h"

namespace vlm {
namespace {

constexpr int kJournalBatchLines = 256;
constexpr auto kJournalBatchTime = std::chrono::seconds(1);

// The lines a crash left whole: ended by a line break and free of the zero
// bytes a file system may show where a write never reached the disk.
std::vector<std::string> WholeJournalLines(const std::string& text) {
  // Text behind the last line break is a line cut short: from "a|1", "b|2" and an unended "c|" the
  // first two are kept. Without any break there is no whole line.
  const size_t end = text.rfind('\n');
  if (end == std::string::npos) return {};
  std::vector<std::string> lines;
  for (std::string& line : ReadUploadHistoryLines(std::string_view(text).substr(0, end + 1)))
    if (line.find('\0') == std::string::npos) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::string UploadJournalName(const std::string& historyFile) { return historyFile + ".journal"; }

UploadJournal::UploadJournal(const std::string& historyFile)
    : name_(UploadJournalName(historyFile)), lastSync_(std::chrono::steady_clock::now()) {}

UploadJournal::~UploadJournal() {
  Sync();
  if (fd_ >= 0) ::close(fd_);
}

bool UploadJournal::Append(const std::string& line) {
  // O_APPEND puts new lines behind those an earlier run left instead of overwriting them.
  if (fd_ < 0) fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  // One write per line: a process killed now leaves whole lines only.
  const std::string text = line + "\r\n";
  if (::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return false;
  ++unsynced_;
  // The time is checked only when a line is appended; no timer runs, so during a long transfer the
  // last lines wait for the next Append, Sync or the destructor.
  if (unsynced_ >= kJournalBatchLines || std::chrono::steady_clock::now() - lastSync_ >= kJournalBatchTime)
    return Sync();
  return true;
}

bool UploadJournal::Sync() {
  // Restarts the interval even when nothing is pending.
  lastSync_ = std::chrono::steady_clock::now();
  if (fd_ < 0 || unsynced_ == 0) return true;
  unsynced_ = 0;
  return ::fdatasync(fd_) == 0;
}

bool MergeUploadJournal(const std::string& historyFile, const std::string& serverListFile,
                        const std::function<bool(const std::string& path)>& stillHeld) {
  const std::string journal = UploadJournalName(historyFile);
  if (!IsFile(journal)) return true;
  try {
    HistoryList history(ReadUploadHistoryLines(LoadTextFile(historyFile)));
    std::vector<std::string> onServer = ReadUploadHistoryLines(LoadTextFile(serverListFile));
    for (const std::string& line : WholeJournalLines(LoadBinaryFile(journal))) {
      const std::string path = UploadHistoryPath(line);
      // A skipped line is not merged, so the history does not gain it and a later scan can list
      // the file again. An empty stillHeld accepts every line.
      if (stillHeld && !stillHeld(path)) continue;
      // Put replaces the path's line and the server list takes a path once, so merging the same
      // journal again after a failed save adds no duplicates.
      history.Put(line);
      if (std::find(onServer.begin(), onServer.end(), path) == onServer.end()) onServer.push_back(path);
    }
    SaveTextFile(historyFile, history.Text());
    SaveTextFile(serverListFile, JoinTextLines(onServer));
  } catch (const FileError& e) {
    ShowMessage(std::string("The files sent by an interrupted upload could not be recorded: ") + e.what(), kIconError);
    return false;
  }
  // Reached only when both saves succeeded; if the second one throws, the journal stays although
  // the history is already written, and the next merge repeats the work.
  DiscardUploadJournal(historyFile);
  return true;
}

void DiscardUploadJournal(const std::string& historyFile) { ::unlink(UploadJournalName(historyFile).c_str()); }

}  // namespace vlm
