/*
 * Keeps a picture's presets as numbered files next to a small positions file and shifts both by
 * the same slots, so that a position stays with its picture. No list is held in memory: a query
 * looks at the folder again, and a change reads the positions file whole, edits the array and
 * writes it back. Add pushes the presets towards slot 1 and fills slot 5; Delete closes the gap it
 * leaves. Files move in rising slot order, so a slot is vacated before the next picture arrives in
 * it.
 */
#include "templates/core/template_images/image_presets.h"

#include <array>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

constexpr int kImagePresets = 5;
constexpr const char* kPresetExtensions[] = {".jpg", ".gif", ".png"};

// Slots 1 to 5 of the positions file ("" where a slot has no line).
using PresetPositions = std::array<std::string, kImagePresets + 1>;

PresetPositions ReadPresetPositions(const std::string& file) {
  PresetPositions positions;
  for (const std::string& line : SplitTextLines(LoadTextFile(file))) {
    if (!StartsTextAscii(line, "ID")) continue;
    const size_t blank = line.find(' ');
    // For "ID3 10|20" the blank is at index 3, so one character is cut from index 2 and n becomes
    // 3. A line without a blank is parsed as well, but the test below drops it.
    const int n = ParseInt(line.substr(2, blank == std::string::npos ? std::string::npos : blank - 2), 0);
    if (n >= 1 && n <= kImagePresets && blank != std::string::npos) positions[n] = Trim(line.substr(blank + 1));
  }
  return positions;
}

// Empty slots get no line, so a cleared slot vanishes from the file and reads back as empty.
void WritePresetPositions(const std::string& file, const PresetPositions& positions) {
  std::string text;
  for (int n = 1; n <= kImagePresets; ++n)
    if (!positions[n].empty()) text += "ID" + std::to_string(n) + " " + positions[n] + "\r\n";
  SaveTextFile(file, text);
}

}  // namespace

std::string ImagePresets::PictureStem(int n) const {
  return folder_ + (name_ == "banner" ? "preset" : "preset_" + name_ + "_") + std::to_string(n);
}

std::string ImagePresets::PositionsFile() const {
  return folder_ + (name_ == "banner" ? "presets.ini" : "presets_" + name_ + ".ini");
}

std::string ImagePresets::Picture(int n) const {
  for (const char* ext : kPresetExtensions)
    if (IsFile(PictureStem(n) + ext)) return PictureStem(n) + ext;
  return {};
}

std::optional<std::pair<int, int>> ImagePresets::Position(int n) const {
  if (n < 1 || n > kImagePresets) return std::nullopt;
  const std::string value = ReadPresetPositions(PositionsFile())[n];
  if (value.empty()) return std::nullopt;
  // The added separator closes the second field: "12|40" is read as "12|40|" and gives the pair
  // (12, 40).
  return std::pair{ParseInt(GetField(value + "|", 1), 0), ParseInt(GetField(value + "|", 2), 0)};
}

void ImagePresets::SetPosition(int n, int x, int y) const {
  if (n < 1 || n > kImagePresets) return;
  PresetPositions positions = ReadPresetPositions(PositionsFile());
  positions[n] = std::to_string(x) + "|" + std::to_string(y);
  WritePresetPositions(PositionsFile(), positions);
}

void ImagePresets::Add(const std::string& picture) const {
  EnsureFolder(folder_);
  PresetPositions positions = ReadPresetPositions(PositionsFile());
  // Each slot takes its successor's value before that one is overwritten, which needs the rising
  // order; the old value of slot 1 is lost.
  for (int n = 1; n < kImagePresets; ++n) positions[n] = positions[n + 1];
  positions[kImagePresets] = "0|0";
  WritePresetPositions(PositionsFile(), positions);
  for (int n = 1; n < kImagePresets; ++n) {
    // The old file goes first because the incoming one may have another extension: Picture would
    // find a leftover ".jpg" before a moved ".png".
    if (const std::string old = Picture(n); !old.empty()) DeleteFiles(old);
    if (const std::string next = Picture(n + 1); !next.empty())
      MoveFileTo(next, PictureStem(n) + LowerAscii(ExtractFileExt(next)));
  }
  if (const std::string last = Picture(kImagePresets); !last.empty()) DeleteFiles(last);
  CopyFileTo(picture, PictureStem(kImagePresets) + LowerAscii(ExtractFileExt(picture)));
}

void ImagePresets::Delete(int n) const {
  // A slot without a picture ends the call here, before the positions are touched.
  if (n < 1 || n > kImagePresets || Picture(n).empty()) return;
  DeleteFiles(Picture(n));
  PresetPositions positions = ReadPresetPositions(PositionsFile());
  for (int k = n; k < kImagePresets; ++k) positions[k] = positions[k + 1];
  positions[kImagePresets].clear();
  WritePresetPositions(PositionsFile(), positions);
  for (int k = n; k < kImagePresets; ++k)
    if (const std::string next = Picture(k + 1); !next.empty())
      MoveFileTo(next, PictureStem(k) + LowerAscii(ExtractFileExt(next)));
}

}  // namespace vlm
