#include "specialpages/core/settings/sp_ini_store.h"

#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/ports/page_settings_written.h"
#include "site/core/project/project.h"

namespace vlm {

namespace {

constexpr const char* kStoreName = "sp2.ini";
constexpr const char* kOlderStoreName = "sp.ini";

std::string OpeningMarker(int pageId) { return "<ID:" + std::to_string(pageId) + ">"; }
std::string ClosingMarker(int pageId) { return "</ID:" + std::to_string(pageId) + ">"; }

// Where a page's block lies in a store text. Markers are found without regard
// to case, and the ">" belongs to them, so "<ID:1>" never matches "<ID:10>".
struct BlockPlace {
  bool found = false;
  bool closed = false;      // ended by its own closing marker
  size_t start = 0;         // the opening marker
  size_t contentStart = 0;  // right after it
  size_t contentEnd = 0;    // the closing marker, or the end of an unclosed block's last line
  size_t end = 0;           // past the part a write replaces
};

// The next opening marker of any page at or after `from`; npos when none.
size_t NextOpeningMarker(const std::string& text, size_t from) {
  for (size_t at = from; (at = FindAsciiNoCase(text, "<ID:", at)) != std::string::npos; ++at) {
    size_t digits = at + 4;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits > at + 4 && digits < text.size() && text[digits] == '>') return at;
  }
  return std::string::npos;
}

// The block whose opening marker stands at `start`. One that lost its
// closing marker ends where the next page's block begins (or the file ends),
// so it never takes in another page's lines; its content ends with its last
// line, and the blank lines before the next block stay between the two.
BlockPlace BlockAt(const std::string& text, size_t start) {
  BlockPlace place;
  place.found = true;
  place.start = start;
  place.contentStart = text.find('>', start) + 1;
  const std::string closing = "</" + text.substr(start + 1, place.contentStart - start - 1);
  const size_t closeAt = FindAsciiNoCase(text, closing, place.contentStart);
  const size_t nextBlock = NextOpeningMarker(text, place.contentStart);
  if (closeAt != std::string::npos && closeAt < nextBlock) {
    place.closed = true;
    place.contentEnd = closeAt;
    place.end = closeAt + closing.size();
    return place;
  }
  const size_t stop = nextBlock == std::string::npos ? text.size() : nextBlock;
  size_t last = stop;
  while (last > place.contentStart && (text[last - 1] == '\r' || text[last - 1] == '\n')) --last;
  if (last > place.contentStart) {  // the last line keeps its own line break
    if (text.compare(last, 2, "\r\n") == 0)
      last += 2;
    else if (last < stop && text[last] == '\n')
      last += 1;
  }
  place.contentEnd = place.end = last;
  return place;
}

BlockPlace FindBlock(const std::string& text, int pageId) {
  const size_t start = FindAsciiNoCase(text, OpeningMarker(pageId));
  return start == std::string::npos ? BlockPlace{} : BlockAt(text, start);
}

// The text with every block that lost its closing marker closed where it
// ends, the marker on a line of its own; unchanged when none did. A write
// starts from it, so no later write can make a block take in what follows.
std::string WithBlocksClosed(const std::string& text) {
  std::string out;
  size_t copied = 0;
  for (size_t at = NextOpeningMarker(text, 0); at != std::string::npos; at = NextOpeningMarker(text, at + 1)) {
    const BlockPlace place = BlockAt(text, at);
    if (place.closed) continue;
    out.append(text, copied, place.contentEnd - copied);
    out += "</ID:" + text.substr(at + 4, place.contentStart - at - 4);
    if (place.contentEnd < text.size() && text[place.contentEnd] != '\r' && text[place.contentEnd] != '\n')
      out += "\r\n";
    copied = place.contentEnd;
  }
  return copied == 0 ? text : out.append(text, copied);
}

std::string BlockContent(const std::string& text, int pageId) {
  const BlockPlace place = FindBlock(text, pageId);
  return place.found ? text.substr(place.contentStart, place.contentEnd - place.contentStart) : std::string();
}

std::string WholeBlock(int pageId, const std::string& content) {
  return OpeningMarker(pageId) + content + ClosingMarker(pageId);
}

// The text with the page's block set to Content: in place of the stored one,
// else appended on a line of its own.
std::string WithBlock(const std::string& text, int pageId, const std::string& content) {
  const BlockPlace place = FindBlock(text, pageId);
  if (!place.found) return text + "\r\n" + WholeBlock(pageId, content);
  return text.substr(0, place.start) + WholeBlock(pageId, content) + text.substr(place.end);
}

}  // namespace

SpIniPaths OpenProjectSpIniPaths() {
  const TProject* project = Project();
  if (project == nullptr) return {};
  return {project->folder, ProgramFolder() + "backup/" + project->name + "/" + kStoreName};
}

SpIniPageSettingsStore::SpIniPageSettingsStore(std::function<SpIniPaths()> paths) : paths_(std::move(paths)) {}

std::string SpIniPageSettingsStore::LoadSpIni() {
  const SpIniPaths paths = paths_();
  if (paths.projectFolder.empty()) return {};
  const std::string file = paths.projectFolder + kStoreName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) CopyFileTo(paths.backupFile, file);
  return LoadTextFile(file);
}

std::string SpIniPageSettingsStore::LoadForWrite(bool& whole) {
  const std::string read = LoadSpIni();
  std::string text = WithBlocksClosed(read);
  whole = text == read;
  return text;
}

void SpIniPageSettingsStore::SaveSpIni(const SpIniPaths& paths, const std::string& text, bool readWhole) {
  SaveTextFile(paths.projectFolder + kStoreName, text);
  // The backup copy is the last whole file: one read damaged keeps it.
  if (readWhole) SaveTextFile(paths.backupFile, text);
}

std::string SpIniPageSettingsStore::GetPageSettings(int pageId) {
  std::string content = BlockContent(LoadSpIni(), pageId);
  if (!content.empty()) return content;
  const std::string folder = paths_().projectFolder;
  return folder.empty() ? std::string() : BlockContent(LoadTextFile(folder + kOlderStoreName), pageId);
}

void SpIniPageSettingsStore::PutPageSettings(int pageId, const std::string& content) {
  const std::lock_guard lock(writing_);
  const SpIniPaths paths = paths_();
  if (paths.projectFolder.empty()) return;
  bool whole = true;
  const std::string text = LoadForWrite(whole);
  SaveSpIni(paths, WithBlock(text, pageId, content), whole);
  PageSettingsWritten(pageId);
}

void SpIniPageSettingsStore::MergePageSettings(int pageId, const std::string& lines, const std::string& exclude) {
  const std::lock_guard lock(writing_);
  const SpIniPaths paths = paths_();
  if (paths.projectFolder.empty()) return;
  bool whole = true;
  const std::string text = LoadForWrite(whole);
  const BlockPlace place = FindBlock(text, pageId);
  const std::string content = !place.found ? lines
                                           : MergeSettingLines(text.substr(place.contentStart, place.contentEnd - place.contentStart),
                                                               lines, exclude);
  SaveSpIni(paths, WithBlock(text, pageId, content), whole);
  PageSettingsWritten(pageId);
}

void SpIniPageSettingsStore::DeletePageSettings(int pageId) {
  const std::lock_guard lock(writing_);
  const SpIniPaths paths = paths_();
  if (paths.projectFolder.empty()) return;
  bool whole = true;
  const std::string text = LoadForWrite(whole);
  const BlockPlace place = FindBlock(text, pageId);
  if (!place.found) return;
  // The line break in front of the block stays, as the appending writer put it.
  SaveSpIni(paths, text.substr(0, place.start) + text.substr(place.end), whole);
}

}  // namespace vlm
