#include "foundation/core/files/writing/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>

#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/save_outcome.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

enum class ReadOutcome { kRead, kMissing, kFailed };

ReadOutcome ReadWholeFile(const std::string& fileName, std::string& bytes, int& error) {
  bytes.clear();
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return error == ENOENT || error == ENOTDIR ? ReadOutcome::kMissing : ReadOutcome::kFailed;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      bytes.clear();
      return ReadOutcome::kFailed;
    }
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return ReadOutcome::kRead;
}

// Whether the file holds exactly `text`, read a piece at a time: a large
// file that did not change is compared without being held whole. Missing is
// set when there is no such file, so the caller need not look again.
bool FileHolds(const std::string& fileName, std::string_view text, bool& missing) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  missing = fd < 0 && (errno == ENOENT || errno == ENOTDIR);
  if (fd < 0) return false;
  struct stat info {};
  bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) == text.size();
  char buffer[65536];
  for (std::size_t at = 0; same;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      same = n == 0 && at == text.size();
      break;
    }
    const auto count = static_cast<std::size_t>(n);
    same = count <= text.size() - at && std::memcmp(buffer, text.data() + at, count) == 0;
    at += count;
  }
  ::close(fd);
  return same;
}

// The date meta tags a page carries; a page that differs only in them is unchanged.
constexpr std::string_view kDateTagStarts[] = {R"(<meta name="date")", R"(<meta http-equiv="last-modified")"};

// Cuts the first tag that starts with tagStart (ignoring case) up to its ">".
void CutTag(std::string& text, std::string_view tagStart) {
  const size_t start = FindAsciiNoCase(text, tagStart);
  if (start == std::string::npos) return;
  const size_t close = FindAsciiNoCase(text, ">", start + tagStart.size());
  text.erase(start, close == std::string::npos ? std::string::npos : close + 1 - start);
}

// The high bit of each byte of Word that equals Byte (no false hits).
std::uint64_t BytesEqual(std::uint64_t word, unsigned char byte) {
  constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fULL;
  const std::uint64_t x = word ^ (0x0101010101010101ULL * byte);
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

std::uint64_t LoadWord(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The next CR or LF at or after pos; npos when none. Eight bytes at a time:
// a page's lines run to dozens of bytes.
size_t NextBreak(std::string_view text, size_t pos) {
  const char* data = text.data();
  size_t i = pos;
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + 8 <= text.size(); i += 8) {
      const std::uint64_t word = LoadWord(data + i);
      const std::uint64_t breaks = BytesEqual(word, '\n') | BytesEqual(word, '\r');
      if (breaks != 0) return i + static_cast<size_t>(std::countr_zero(breaks)) / 8;
    }
  }
  for (; i < text.size(); ++i)
    if (data[i] == '\n' || data[i] == '\r') return i;
  return std::string_view::npos;
}

// Past the break at pos: CR LF counts as one.
size_t AfterBreak(std::string_view text, size_t pos) {
  return pos + ((text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1);
}

// Calls take(line) for every line of text: split at CR, LF or CRLF, and a
// final break adds no empty line.
template <class Take>
void ForEachLine(std::string_view text, Take take) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t end = NextBreak(text, pos);
    if (end == std::string_view::npos) {
      take(text.substr(pos));
      break;
    }
    take(text.substr(pos, end - pos));
    pos = AfterBreak(text, end);
  }
}

// True when every line already ends with CRLF (the common case of files this
// program wrote): every CR is followed by LF and every LF follows a CR, so
// byte i is CR exactly when byte i + 1 is LF. Compared eight bytes at a time,
// as texts of megabytes are checked at every build.
bool HasCrLfLines(std::string_view text) {
  if (text.empty()) return true;
  const std::size_t n = text.size();
  if (n < 2 || text[n - 2] != '\r' || text.back() != '\n' || text.front() == '\n') return false;
  const char* const p = text.data();
  std::size_t i = 0;
  for (; i + 9 <= n; i += 8)
    if (BytesEqual(LoadWord(p + i), '\r') != BytesEqual(LoadWord(p + i + 1), '\n')) return false;
  for (; i + 1 < n; ++i)
    if ((p[i] == '\r') != (p[i + 1] == '\n')) return false;
  return true;
}

std::mt19937& RandomLinesEngine() {
  static std::mt19937 engine(
      static_cast<unsigned>(std::random_device{}() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
  return engine;
}

}  // namespace

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string WithCrLfLines(std::string_view text) {
  if (HasCrLfLines(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + text.size() / 32 + 2);
  ForEachLine(text, [&](std::string_view line) {
    out.append(line);
    out += "\r\n";
  });
  return out;
}

namespace {

// A file's text as read, moved rather than copied when its lines already end in CRLF.
std::string InCrLfLines(std::string bytes) {
  if (HasCrLfLines(bytes)) return bytes;
  return WithCrLfLines(bytes);
}

}  // namespace

std::string TryLoadTextFile(const std::string& fileName, bool& failed) {
  std::string bytes;
  int error = 0;
  const ReadOutcome outcome = ReadWholeFile(fileName, bytes, error);
  failed = outcome == ReadOutcome::kFailed;
  return outcome == ReadOutcome::kRead ? InCrLfLines(std::move(bytes)) : std::string();
}

std::string LoadTextFileNoCase(const std::string& fileName) {
  const std::string found = FindPathNoCase(fileName);
  bool failed = false;
  return found.empty() ? std::string() : TryLoadTextFile(found, failed);
}

std::string LoadTextFile(const std::string& fileName) {
  std::string bytes;
  int error = 0;
  switch (ReadWholeFile(fileName, bytes, error)) {
    case ReadOutcome::kRead: return InCrLfLines(std::move(bytes));
    case ReadOutcome::kMissing: return {};
    case ReadOutcome::kFailed: break;
  }
  ThrowFileError("cannot read file", fileName, error);
}

void SaveTextFile(const std::string& fileName, std::string_view text, FileIdentity* written) {
  EnsureFileFolder(fileName);
  WriteFileAtomic(fileName, WithCrLfLines(text), written);
}

SaveOutcome SaveTextFileWhenChanged(const std::string& fileName, std::string_view text, bool ignoreDate) {
  // Texts this program makes mostly have CRLF lines already: those are
  // compared and written as they are, without copies (a site index runs to
  // megabytes and is compared at every build).
  std::string converted;
  std::string_view wanted = text;
  if (!HasCrLfLines(text)) wanted = converted = WithCrLfLines(text);
  // The same bytes are unchanged whatever the comparison below forgives.
  bool missing = false;
  if (FileHolds(fileName, wanted, missing)) return SaveOutcome::kUnchanged;
  std::string old;
  int error = 0;
  const ReadOutcome outcome = missing ? ReadOutcome::kMissing : ReadWholeFile(fileName, old, error);
  if (outcome == ReadOutcome::kRead) {
    // Compared in the form the file would be written in, so a text with LF
    // breaks is not taken for a change of a file written with CRLF.
    if (!HasCrLfLines(old)) old = WithCrLfLines(old);
    std::string newLines;
    bool cut = false;
    if (ignoreDate) {
      for (std::string_view tag : kDateTagStarts) {
        if (text.find(tag) == std::string_view::npos) continue;
        if (!cut) newLines = wanted, cut = true;
        CutTag(newLines, tag);
        CutTag(old, tag);
      }
    }
    if (TrimView(old) == TrimView(cut ? std::string_view(newLines) : wanted)) return SaveOutcome::kUnchanged;
  }

  try {
    if (outcome == ReadOutcome::kMissing) EnsureFileFolder(fileName);
  } catch (const FileError&) {
    ShowMessage("Cannot save, file (" + fileName + ") is locked!", kIconError);
    return SaveOutcome::kFailed;
  }
  switch (TryWriteFileAtomic(fileName, wanted)) {
    case AtomicWriteResult::kWritten: return SaveOutcome::kWritten;
    case AtomicWriteResult::kWriteFailed:
      ShowMessage("Cannot save, file (" + fileName + ") is locked!", kIconError);
      return SaveOutcome::kFailed;
    case AtomicWriteResult::kReplaceFailed:
      ShowMessage("Cannot delete, file (" + fileName + ") is locked!", kIconError);
      return SaveOutcome::kFailed;
  }
  return SaveOutcome::kFailed;
}

bool SaveTextFileIfChanged(const std::string& fileName, std::string_view text, bool ignoreDate) {
  return SaveTextFileWhenChanged(fileName, text, ignoreDate) == SaveOutcome::kWritten;
}

bool SaveBinaryFileIfChanged(const std::string& fileName, std::string_view bytes) {
  std::string old;
  int error = 0;
  if (ReadWholeFile(fileName, old, error) == ReadOutcome::kRead && old == bytes) return false;
  WriteFileAtomic(fileName, bytes);
  return true;
}

std::string LoadBinaryFile(const std::string& fileName) {
  std::string bytes;
  int error = 0;
  if (ReadWholeFile(fileName, bytes, error) != ReadOutcome::kRead) ThrowFileError("cannot read file", fileName, error);
  return bytes;
}

void WriteStringToStream(std::ostream& stream, std::string_view s) {
  if (!s.empty()) stream.write(s.data(), static_cast<std::streamsize>(s.size()));
}

bool FileContainsText(const std::string& subStr, const std::string& fileName) {
  return PosText(subStr, LoadTextFile(fileName)) > 0;
}

void SeedRandomLines(unsigned seed) { RandomLinesEngine().seed(seed); }

std::string GetRandomLines(const std::string& fileName, int count, bool onOwnLines) {
  const std::vector<std::string> lines = SplitTextLines(LoadBinaryFile(fileName));
  std::string result;
  if (lines.empty()) return result;
  // The last line is left out of the draw unless it is the only one.
  std::uniform_int_distribution<size_t> pick(0, lines.size() > 1 ? lines.size() - 2 : 0);
  for (int i = 0; i < count; ++i) {
    const std::string& line = lines[pick(RandomLinesEngine())];
    if (onOwnLines) result += "\r\n";
    result += line;
    if (onOwnLines) result += "\r\n";
  }
  return result;
}

}  // namespace vlm
