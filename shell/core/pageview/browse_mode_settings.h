// The template's browse-mode settings as the page view uses them: the 15
// numbers and the flag of "bmode.ini", and the template's TEMPLATE-TYPE.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vlm {

class TWebIni;

struct BrowseModeSettings {
  std::array<int, 15> numbers{};  // fields 1 to 15; 5, 6, 7 size the browse layout
  std::string flagExpression = "true";
  int templateType = 0;

  int Number(int field) const { return field >= 1 && field <= 15 ? numbers[static_cast<size_t>(field - 1)] : 0; }
  bool Flag() const;
};

// Fields of a "|" list; a missing or unparsable number is 0, a missing
// flag "true".
BrowseModeSettings ParseBrowseModeSettings(std::string_view list, int templateType);

// The list along the template's lookup chain and TEMPLATE-TYPE of the
// template's "site.ini"; without either, the defaults above.
BrowseModeSettings LoadBrowseModeSettings(const TWebIni& settings);

}  // namespace vlm
