/*
 * Keeps each page's settings as a marked block inside one text file. The write methods share a
 * path: take the writing_ lock, ask for the paths, load the text through LoadForWrite, replace,
 * append or cut out the block, and pass the result to SaveSpIni. The "whole" flag travels along
 * from the load to the save and decides whether the backup copy is replaced. Reading finds the
 * block the same way and decodes its content.
 */
#include "specialpages/core/settings/sp_ini_store.h"

#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "site/core/ports/page_settings_written.h"
#include "site/core/project/project.h"
#include "site/core/settings/settings_blocks.h"

namespace vlm {

namespace {

constexpr const char* kStoreName = "sp2.ini";
constexpr const char* kOlderStoreName = "sp.ini";

// The page's decoded settings in a store text; "" when it has no block.
std::string BlockContent(const std::string& text, int pageId) {
  const SettingsBlockPlace place = FindSettingsBlock(text, pageId);
  if (!place.found) return {};
  return DecodeSettingsContent(
      std::string_view(text).substr(place.contentStart, place.contentEnd - place.contentStart));
}

// The text with the page's block set to Content, encoded: in place of the
// stored one, else appended on a line of its own.
std::string WithBlock(const std::string& text, int pageId, const std::string& content) {
  const std::string block = SettingsBlock(pageId, EncodeSettingsContent(content));
  const SettingsBlockPlace place = FindSettingsBlock(text, pageId);
  if (!place.found) return text + "\r\n" + block;
  // place.start and place.end enclose the block with its markers, unlike contentStart and
  // contentEnd, so the text around it stays as it was.
  return text.substr(0, place.start) + block + text.substr(place.end);
}

}  // namespace

SpIniPaths OpenProjectSpIniPaths() {
  const TProject* project = Project();
  // The empty project folder is the sign by which the store's methods do nothing or return "".
  if (project == nullptr) return {};
  return {project->folder, ProgramFolder() + "backup/" + project->name + "/" + kStoreName};
}

SpIniPageSettingsStore::SpIniPageSettingsStore(std::function<SpIniPaths()> paths) : paths_(std::move(paths)) {}

std::string SpIniPageSettingsStore::LoadSpIni() {
  const SpIniPaths paths = paths_();
  if (paths.projectFolder.empty()) return {};
  const std::string file = paths.projectFolder + kStoreName;
  std::error_code error;
  // Even a plain read can thus create the project file. The error_code form of exists reports
  // trouble without throwing.
  if (!std::filesystem::exists(file, error)) CopyFileTo(paths.backupFile, file);
  return LoadTextFile(file);
}

std::string SpIniPageSettingsStore::LoadForWrite(bool& whole) {
  const std::string read = LoadSpIni();
  // Judged on the text as read, before the blocks are closed: afterwards a block that lacked its
  // marker would no longer show, and the damaged file would replace the backup. Callers hold
  // writing_, which is not recursive, so neither this nor LoadSpIni may lock it.
  whole = SettingsBlocksWhole(read);
  return WithSettingsBlocksClosed(read);
}

void SpIniPageSettingsStore::SaveSpIni(const SpIniPaths& paths, const std::string& text, bool readWhole) {
  SaveTextFile(paths.projectFolder + kStoreName, text);
  // The backup copy is the last whole file: one read damaged keeps it.
  if (readWhole) SaveTextFile(paths.backupFile, text);
}

std::string SpIniPageSettingsStore::GetPageSettings(int pageId) {
  std::string content = BlockContent(LoadSpIni(), pageId);
  // A block that is there but empty counts like a missing one, so the older file is asked then
  // too.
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
  // Runs after the save but with writing_ still held, so nothing it calls may write to this store
  // on the same thread.
  PageSettingsWritten(pageId);
}

void SpIniPageSettingsStore::MergePageSettings(int pageId, const std::string& lines, const std::string& exclude) {
  const std::lock_guard lock(writing_);
  const SpIniPaths paths = paths_();
  if (paths.projectFolder.empty()) return;
  bool whole = true;
  const std::string text = LoadForWrite(whole);
  const SettingsBlockPlace place = FindSettingsBlock(text, pageId);
  // Without a stored block the lines become the content as they stand, and exclude plays no part.
  const std::string content = !place.found ? lines : MergeSettingLines(BlockContent(text, pageId), lines, exclude);
  SaveSpIni(paths, WithBlock(text, pageId, content), whole);
  PageSettingsWritten(pageId);
}

void SpIniPageSettingsStore::DeletePageSettings(int pageId) {
  const std::lock_guard lock(writing_);
  const SpIniPaths paths = paths_();
  if (paths.projectFolder.empty()) return;
  bool whole = true;
  const std::string text = LoadForWrite(whole);
  const SettingsBlockPlace place = FindSettingsBlock(text, pageId);
  // Nothing to cut out, so neither file is saved again.
  if (!place.found) return;
  // The line break in front of the block stays, as the appending writer put it.
  SaveSpIni(paths, text.substr(0, place.start) + text.substr(place.end), whole);
}

}  // namespace vlm
