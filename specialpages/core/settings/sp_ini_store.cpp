#include "specialpages/core/settings/sp_ini_store.h"

#include <filesystem>

#include "foundation/core/files/file_ops.h"
#include "foundation/core/files/program_folder.h"
#include "foundation/core/files/text_file.h"
#include "foundation/core/text/text_search.h"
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
  size_t start = 0;         // the opening marker
  size_t contentStart = 0;  // right after it
  size_t contentEnd = 0;    // the closing marker, or the end of the text
  size_t end = 0;           // past the part a write replaces
};

BlockPlace FindBlock(const std::string& text, int pageId) {
  BlockPlace place;
  const std::string opening = OpeningMarker(pageId);
  place.start = FindAsciiNoCase(text, opening);
  if (place.start == std::string::npos) return place;
  place.found = true;
  place.contentStart = place.start + opening.size();
  const std::string closing = ClosingMarker(pageId);
  const size_t closeAt = FindAsciiNoCase(text, closing, place.contentStart);
  if (closeAt != std::string::npos) {
    place.contentEnd = closeAt;
    place.end = closeAt + closing.size();
    return place;
  }
  // A block that lost its closing marker reads to the end of the file, but a
  // write replaces it only up to the next page's block, so that one survives.
  place.contentEnd = text.size();
  const size_t next = FindAsciiNoCase(text, "<ID:", place.contentStart);
  place.end = next == std::string::npos ? text.size() : next;
  return place;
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

void SpIniPageSettingsStore::SaveSpIni(const SpIniPaths& paths, const std::string& text) {
  SaveTextFile(paths.projectFolder + kStoreName, text);
  SaveTextFile(paths.backupFile, text);
}

std::string SpIniPageSettingsStore::GetPageSettings(int pageId) {
  std::string content = BlockContent(LoadSpIni(), pageId);
  if (!content.empty()) return content;
  const std::string folder = paths_().projectFolder;
  return folder.empty() ? std::string() : BlockContent(LoadTextFile(folder + kOlderStoreName), pageId);
}

void SpIniPageSettingsStore::PutPageSettings(int pageId, const std::string& content) {
  const SpIniPaths paths = paths_();
  if (paths.projectFolder.empty()) return;
  SaveSpIni(paths, WithBlock(LoadSpIni(), pageId, content));
}

void SpIniPageSettingsStore::MergePageSettings(int pageId, const std::string& lines, const std::string& exclude) {
  const SpIniPaths paths = paths_();
  if (paths.projectFolder.empty()) return;
  const std::string text = LoadSpIni();
  const BlockPlace place = FindBlock(text, pageId);
  if (!place.found) {
    SaveSpIni(paths, WithBlock(text, pageId, lines));
    return;
  }
  const std::string content = text.substr(place.contentStart, place.contentEnd - place.contentStart);
  SaveSpIni(paths, WithBlock(text, pageId, MergeSettingLines(content, lines, exclude)));
}

void SpIniPageSettingsStore::DeletePageSettings(int pageId) {
  const SpIniPaths paths = paths_();
  if (paths.projectFolder.empty()) return;
  const std::string text = LoadSpIni();
  const BlockPlace place = FindBlock(text, pageId);
  if (!place.found) return;
  // The line break in front of the block stays, as the appending writer put it.
  SaveSpIni(paths, text.substr(0, place.start) + text.substr(place.end));
}

}  // namespace vlm
