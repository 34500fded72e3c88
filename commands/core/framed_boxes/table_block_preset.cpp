/*
 * Reads table-block presets: names and texts come from "blocks.ini", and the text of one preset is
 * taken apart into its tagged entries. PresetEntry fetches a single value, and
 * ReadTableBlockPreset fills the whole struct from such values.
 */
#include "commands/core/framed_boxes/table_block_preset.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/presets.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"

namespace vlm {

std::vector<std::string> TableBlockPresetNames() {
  int userCount = 0;
  std::vector<std::string> names;
  for (const std::string& line : SplitTextLines(LoadPresetList("blocks.ini", userCount, {.listOnly = true})))
    if (!line.empty()) names.push_back(line);
  return names;
}

std::string LoadTableBlockPreset(const std::string& name, const std::string& mediaFolder) {
  return LoadPreset("blocks.ini", name, mediaFolder);
}

std::string PresetEntry(const std::string& text, const std::string& name) {
  return ExtractBetweenTrimmed(text, "<" + name + ">", "</" + name + ">", "", true);
}

// Accepts incomplete text: a type that is no number reads as 0, and a missing colour keeps the
// struct's default. The type's range is not checked here, so callers must do that.
TableBlockPreset ReadTableBlockPreset(const std::string& text) {
  TableBlockPreset p;
  p.templateName = PresetEntry(text, "template");
  p.style = PresetEntry(text, "style");
  p.type = ParseInt(PresetEntry(text, "type"), 0);
  if (const std::string colour = PresetEntry(text, "caption_color"); !colour.empty()) p.captionColor = colour;
  p.fontStyle = PresetEntry(text, "font_style");
  p.xm3 = ParseBoolExpr(PresetEntry(text, "XM3"));
  p.css = PresetEntry(text, "css");
  return p;
}

}  // namespace vlm
