/*
 * Keeps a small text file beside the history with up to three lines: history line, server time and
 * stored copy. Mark empties the file and writes the first two, AddStoredCopy appends the third,
 * and FileInProgress reads them back in a later run. size_ counts the bytes known to be written;
 * at 0 there is no mark, so nothing is appended and closing removes the file.
 */
#include "publishing/core/upload/file_in_progress.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "foundation/core/files/writing/text_file.h"

namespace vlm {
namespace {

std::string InProgressName(const std::string& historyFile) { return historyFile + ".sending"; }

}  // namespace

FileInProgressMark FileInProgress(const std::string& historyFile) {
  bool failed = false;
  const std::vector<std::string> lines = SplitTextLines(TryLoadTextFile(InProgressName(historyFile), failed));
  FileInProgressMark mark;
  if (!lines.empty()) mark.line = lines[0];
  // A run killed before AddStoredCopy leaves no third line, so each field is filled only when its
  // line exists and otherwise stays "".
  if (lines.size() > 1) mark.serverTime = lines[1];
  if (lines.size() > 2) mark.storedCopy = lines[2];
  return mark;
}

void DiscardFileInProgress(const std::string& historyFile) { ::unlink(InProgressName(historyFile).c_str()); }

FileInProgressRecord::FileInProgressRecord(const std::string& historyFile) : name_(InProgressName(historyFile)) {}

FileInProgressRecord::~FileInProgressRecord() {
  // Without an open descriptor this run wrote nothing, and a mark from an earlier run must stay.
  if (fd_ < 0) return;
  ::close(fd_);
  if (size_ == 0) ::unlink(name_.c_str());
}

bool FileInProgressRecord::Open() {
  if (fd_ < 0) fd_ = ::open(name_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

void FileInProgressRecord::Mark(const FileInProgressMark& mark) {
  Clear();
  if (fd_ < 0) return;
  const std::string text = mark.line + "\r\n" + mark.serverTime;
  // size_ grows only after a complete write: a 30-byte line and a 14-byte time give 46.
  if (::pwrite(fd_, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()))
    size_ = static_cast<long>(text.size());
}

void FileInProgressRecord::AddStoredCopy(const std::string& storedCopy) {
  if (fd_ < 0 || size_ == 0 || storedCopy.empty()) return;
  const std::string text = "\r\n" + storedCopy;
  // Writing at size_ keeps the first two lines intact. After a short write size_ is unchanged, so
  // another call starts at the same offset.
  if (::pwrite(fd_, text.data(), text.size(), size_) == static_cast<ssize_t>(text.size()))
    size_ += static_cast<long>(text.size());
}

void FileInProgressRecord::Clear() {
  if (!Open()) return;
  // Emptied before a new mark is written: a crash in between leaves none.
  if (::ftruncate(fd_, 0) == 0) size_ = 0;
}

}  // namespace vlm
