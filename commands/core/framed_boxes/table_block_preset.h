// A named table-block preset of "blocks.ini": the template style and box
// kind it was made from, its caption font, and for a CSS box its rules.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct TableBlockPreset {
  std::string templateName, style;
  int type = 0;
  std::string captionColor = "#000000";
  std::string fontStyle;
  bool xm3 = false;
  std::string css;  // the box rule and the caption rule, the class written ".txx"
};

TableBlockPreset ReadTableBlockPreset(const std::string& text);

// The names of the presets of "blocks.ini", in list order.
std::vector<std::string> TableBlockPresetNames();
// A preset's text ("" for an unknown name); pictures it names go into MediaFolder.
std::string LoadTableBlockPreset(const std::string& name, const std::string& mediaFolder);

// "<name>value</name>" of a preset text, trimmed; "" when missing.
std::string PresetEntry(const std::string& text, const std::string& name);

// The nine border image names of a preset in the project ("NAME_1.gif" …),
// in slice order: top-left, top, top-right, left, middle, right,
// bottom-left, bottom, bottom-right.
inline constexpr const char* kBoxSliceSources[9] = {"tl", "t", "tr", "l", "m", "r", "bl", "b", "br"};

}  // namespace vlm
