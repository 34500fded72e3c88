#include "publishing/core/upload/upload_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "foundation/core/files/file_error.h"
#include "foundation/core/files/folder_entries.h"
#include "foundation/core/files/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "generation/core/upload/upload_history.h"
#include "publishing/core/upload/history_list.h"

namespace vlm {

std::string UploadJournalName(const std::string& historyFile) { return historyFile + ".journal"; }

bool AppendToUploadJournal(const std::string& historyFile, const std::string& line) {
  const std::string name = UploadJournalName(historyFile);
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string text = line + "\r\n";
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fdatasync(fd) == 0;
  ::close(fd);
  return written;
}

bool MergeUploadJournal(const std::string& historyFile, const std::string& serverListFile) {
  const std::string journal = UploadJournalName(historyFile);
  if (!IsFile(journal)) return true;
  try {
    HistoryList history(ReadUploadHistoryLines(LoadTextFile(historyFile)));
    std::vector<std::string> onServer = ReadUploadHistoryLines(LoadTextFile(serverListFile));
    for (const std::string& line : ReadUploadHistoryLines(LoadTextFile(journal))) {
      history.Put(line);
      const std::string path = UploadHistoryPath(line);
      if (std::find(onServer.begin(), onServer.end(), path) == onServer.end()) onServer.push_back(path);
    }
    SaveTextFile(historyFile, history.Text());
    SaveTextFile(serverListFile, JoinTextLines(onServer));
  } catch (const FileError& e) {
    ShowMessage(std::string("The files sent by an interrupted upload could not be recorded: ") + e.what(), kIconError);
    return false;
  }
  DiscardUploadJournal(historyFile);
  return true;
}

void DiscardUploadJournal(const std::string& historyFile) { ::unlink(UploadJournalName(historyFile).c_str()); }

namespace {
std::string InProgressName(const std::string& historyFile) { return historyFile + ".sending"; }
}  // namespace

void RecordFileInProgress(const std::string& historyFile, const std::string& line) {
  try {
    SaveTextFile(InProgressName(historyFile), line);
  } catch (const FileError&) {
    // Only a later resume is lost: the file is then sent whole.
  }
}

std::string FileInProgress(const std::string& historyFile) {
  bool failed = false;
  std::string line = TryLoadTextFile(InProgressName(historyFile), failed);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

void ClearFileInProgress(const std::string& historyFile) { ::unlink(InProgressName(historyFile).c_str()); }

}  // namespace vlm
