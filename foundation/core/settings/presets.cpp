/*
 * Keeps named parameter texts as "[name]" … "[END]" blocks in a main file, with the names in its
 * "[TEMPLATES]" block, and merges in the names and blocks of an optional second file.
 * LoadPresetList gives the list, LoadPreset a text, and SavePresetAs asks for a name before it
 * passes on to SavePreset. Blocks and list are edited as plain text and must stay in step, since
 * LoadPresetList shows a preset only when it is listed. The two dialog callbacks are shared state,
 * to be set through SetPresetDialogs before the manager or the name question can work.
 */
#include "foundation/core/settings/presets.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/settings/preset_media.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {
namespace {

constexpr std::string_view kListBlock = "TEMPLATES";
// The line breaks on both sides make this match a whole line only, and replacing it with one CRLF
// keeps the neighbours apart: a, default and b on three lines become a and b on two.
constexpr std::string_view kDefaultLine = "\r\ndefault\r\n";

PresetDialogs& Dialogs() {
  static PresetDialogs dialogs;
  return dialogs;
}

// A preset file of the presets folder; an existing file whose name differs
// only in letter case counts as the same file.
std::string PresetPath(const std::string& fileName) {
  const std::string path = PresetsFolder() + fileName;
  const std::string found = FindPathNoCase(path);
  // A name with no match is returned as built, so that saving can create the file.
  return found.empty() ? path : found;
}

// The second file: the one named, none when asked for none, else the ".def"
// twin of the main file ("" when the name holds no ".ini", so the main file
// is never read twice).
std::string SecondPath(const std::string& presetFile, const std::string& secondFile, bool noSecondFile) {
  if (!secondFile.empty()) return PresetPath(secondFile);
  if (noSecondFile) return "";
  const size_t at = presetFile.find(".ini");
  if (at == std::string::npos) return "";
  return PresetPath(std::string(presetFile).replace(at, 4, ".def"));
}

// The block of `name` with its markers, as found (case ignored); "" when the
// name has no block closed by "[END]".
std::string BlockChunk(std::string_view text, std::string_view name) {
  return ExtractBetweenWithMarkers(text, SectionHeader(name), kSectionEnd, true);
}

std::string JoinLines(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (!text.empty()) text += kCrLf;
    text += name;
  }
  return text;
}

// A shipped "default" that the second file also lists is dropped from the
// main file for good: from its list and with its block.
void DropShippedDefault(const std::string& mainPath) {
  std::string text = ReplaceFirst(LoadTextFile(mainPath), kDefaultLine, kCrLf);
  text = ReplaceFirstNoCase(text, BlockChunk(text, "default"), "");
  SaveTextFile(mainPath, text);
}

}  // namespace

std::string PresetsFolder() { return ProgramFolder() + "presets/"; }

std::vector<std::string> PresetNames(std::string_view fileText) {
  std::vector<std::string> names;
  for (const std::string& line : SplitTextLines(GetTextSection(fileText, kListBlock, true))) {
    std::string name = Trim(line);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

std::string LoadPresetList(const std::string& presetFile, int& userCount, const PresetListOptions& options) {
  const std::string mainPath = PresetPath(presetFile);
  const std::string secondPath = SecondPath(presetFile, options.secondFile, options.noSecondFile);
  std::string allText = LoadTextFile(mainPath);
  // Despite its name, `shipped` is the main file's list; the second file's is secondNames.
  std::string shipped = GetTextSection(allText, kListBlock, true);

  std::string list;
  bool offerManager = false;
  if (IsFile(secondPath)) {
    const std::string secondText = LoadTextFile(secondPath);
    // Put in front, the second file's blocks are met first by a forward search when both files
    // hold a name.
    allText = secondText + allText;
    // The list is trimmed, so a "default" on its first line is not matched
    // and stays in the main file.
    if (shipped.find(kDefaultLine) != std::string::npos && secondText.find(kDefaultLine) != std::string::npos) {
      shipped = ReplaceFirst(shipped, kDefaultLine, kCrLf);
      DropShippedDefault(mainPath);
    }
    const std::string secondNames = GetTextSection(secondText, kListBlock, true);
    const std::string secondFields = ReplaceAll(secondNames, kCrLf, "|");
    // Counts the bars between names: three names give "a|b|c" and so 2.
    userCount = CountSeparators(secondFields);
    std::vector<std::string> remaining;
    for (const std::string& line : SplitTextLines(shipped)) {
      const std::string name = Trim(line);
      // Only names the second file lacks are kept: with a, b there and b, c here, `remaining` is c
      // and the list reads a, b, c.
      if (!name.empty() && FindField(secondFields, name) == 0) remaining.push_back(name);
    }
    list = secondNames;
    if (!remaining.empty()) {
      if (!list.empty()) list += kCrLf;
      list += JoinLines(remaining);
    }
    offerManager = !remaining.empty();
  } else {
    list = shipped;
    offerManager = !shipped.empty();
  }

  std::string result = list;
  if (!options.listOnly) {
    result = std::string(kSelectPresetLine) + std::string(kCrLf) + list;
    if (offerManager) result += std::string(kCrLf) + std::string(kManagePresetsLine);
  }
  if (options.withBlocks) {
    result += "******presets******";
    // Walks `list` rather than `result`, so the select and manage lines are not looked up as
    // presets.
    for (const std::string& line : SplitTextLines(list)) {
      const std::string name = Trim(line);
      if (name.empty()) continue;
      result += ExtractBetweenWithMarkers(allText, SectionHeader(name), kSectionEnd);
      result += kCrLf;
    }
  }
  return result;
}

std::string LoadPreset(const std::string& presetFile, const std::string& presetName, const std::string& mediaFolder,
                       const std::string& secondFile) {
  const std::string mainPath = PresetPath(presetFile);
  if (SameTextAscii(presetName, kManagePresetsLine)) {
    const auto& manage = Dialogs().managePresets;
    // The callback is tested before the call, because calling an empty std::function throws.
    return std::string(manage && manage(mainPath) ? kManageReset : kManageCancel);
  }
  std::string text = GetTextSection(LoadTextFile(mainPath), presetName, true);
  const std::string secondPath = SecondPath(presetFile, secondFile, false);
  // An empty block in the main file counts as missing here, so the second file's text is used
  // instead.
  if (text.empty() && IsFile(secondPath)) text = GetTextSection(LoadTextFile(secondPath), presetName, true);
  RestorePresetMedia(text, mediaFolder);
  return text;
}

std::string SavePresetAs(const std::string& presetFile, const std::string& paramText, const std::string& mediaFolder,
                         bool keepBlanks) {
  int userCount = 0;
  // LoadPresetList can already drop a "default" from the main file here, before the user answers
  // or cancels.
  const std::string names = LoadPresetList(presetFile, userCount, {.listOnly = true});
  const auto& ask = Dialogs().askPresetName;
  const std::string name = ask ? ask("Name for preset?", names) : std::string();
  if (name.empty()) return "";
  return SavePreset(name, presetFile, paramText, mediaFolder, keepBlanks);
}

std::string SavePreset(const std::string& presetName, const std::string& presetFile, const std::string& paramText,
                       const std::string& mediaFolder, bool keepBlanks) {
  const std::string path = PresetPath(presetFile);
  const std::string name = keepBlanks ? presetName : ReplaceAll(presetName, " ", "_");
  const std::string block = SectionHeader(name) + paramText + std::string(kSectionEnd);
  std::string text = LoadTextFile(path);

  // A header without "[END]" after it is no block: the preset is appended
  // rather than swallowing the rest of the file.
  const std::string oldBlock = BlockChunk(text, name);
  if (oldBlock.empty())
    text += "\r\n\r\n" + block;
  else
    text = ReplaceAllNoCase(text, oldBlock, block);

  const std::string listBlock = ExtractBetweenWithMarkers(text, SectionHeader(kListBlock), kSectionEnd, true);
  if (listBlock.empty()) {
    text += "\r\n\r\n[TEMPLATES]\r\n" + name + "\r\n[END]";
  } else if (PosText("\r\n" + name + "\r\n", listBlock) == 0) {
    std::string newList = listBlock;
    // The chunk ends in "[END]", so this puts the name just ahead of it as the last entry; with a
    // listed, adding b gives a, b.
    newList.insert(newList.size() - kSectionEnd.size(), name + "\r\n");
    text = ReplaceFirstNoCase(text, listBlock, newList);
  }

  // Pictures go first: if copying throws, the preset file is still unwritten.
  StorePresetMedia(paramText, mediaFolder);
  SaveTextFile(path, text);
  return presetName;
}

// Once any name is marked, the list is rebuilt from `choices` alone, not from the old list, so
// callers must pass every name of the file: one left out loses its list line while its block
// stays. With a, b and c given and b marked, the list becomes a, c. Only text is returned; saving
// it is up to the caller.
std::string RemovePresets(std::string_view fileText, const std::vector<PresetChoice>& choices) {
  std::string text(fileText);
  std::string kept;
  bool removed = false;
  for (const PresetChoice& choice : choices) {
    if (choice.remove) {
      text = ReplaceFirstNoCase(text, BlockChunk(text, choice.name), "");
      removed = true;
    } else {
      kept += choice.name + "\r\n";
    }
  }
  if (!removed) return text;
  const std::string listBlock = ExtractBetweenWithMarkers(text, SectionHeader(kListBlock), kSectionEnd, true);
  return ReplaceFirstNoCase(text, listBlock, "[TEMPLATES]\r\n" + kept + std::string(kSectionEnd));
}

void SetPresetDialogs(PresetDialogs dialogs) { Dialogs() = std::move(dialogs); }
// The reference is to the shared set, so a later SetPresetDialogs shows through it.
const PresetDialogs& CurrentPresetDialogs() { return Dialogs(); }

}  // namespace vlm
