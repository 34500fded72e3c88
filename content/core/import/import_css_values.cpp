// The value readers of the style sheet reader, shared with the importer.
#include <array>

#include "content/core/import/import_style_sheet.h"
#include "foundation/core/text/numbers/hex_digits.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// Values are read from at most this many characters behind the name.
constexpr std::size_t kMaxValueLength = 100;

struct NamedColour {
  std::string_view name;
  std::uint8_t r, g, b;
};

constexpr std::array<NamedColour, 17> kNamedColours{{
    {"white", 255, 255, 255},
    {"black", 0, 0, 0},
    {"red", 255, 0, 0},
    {"green", 0, 128, 0},
    {"blue", 0, 0, 255},
    {"aqua", 0, 255, 255},
    {"fuchsia", 255, 0, 255},
    {"gray", 128, 128, 128},
    {"lime", 0, 255, 0},
    {"maroon", 128, 0, 0},
    {"navy", 0, 0, 128},
    {"olive", 128, 128, 0},
    {"purple", 128, 0, 128},
    {"silver", 192, 192, 192},
    {"teal", 0, 128, 128},
    {"yellow", 255, 255, 0},
    {"brown", 160, 32, 40},
}};

}  // namespace

// Accepts the name only at the start or behind a blank, ";" or "{". Looking for "color" in
// "background-color:red;color:blue" skips the hit at 11, which follows a "-", and takes the one at
// 21, giving "blue". The comparison is exact, so letter case has to match.
std::string GetImportCssValue(std::string_view declarations, std::string_view name) {
  if (name.empty()) return "";
  std::size_t found = declarations.find(name);
  while (found != std::string_view::npos && found > 0) {
    const char before = declarations[found - 1];
    if (before == ' ' || before == ';' || before == '{') break;
    found = declarations.find(name, found + name.size());
  }
  if (found == std::string_view::npos) return "";
  // The length limit counts from the end of the name, so the colon and blanks removed next use up
  // part of it.
  std::string_view value = declarations.substr(found + name.size(), kMaxValueLength);
  while (!value.empty() && (value.front() == ' ' || value.front() == ':')) value.remove_prefix(1);
  if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
    value.remove_prefix(1);
    // Either kind of quote ends the value; without one the rest of the window is returned.
    return std::string(value.substr(0, value.find_first_of("\"'")));
  }
  // Stopping at "}" as well lets the last declaration of a rule do without its ";".
  return std::string(value.substr(0, value.find_first_of(");>]}")));
}

richdoc::Colour HtmlColorToColor(std::string_view text) {
  text = TrimView(text);
  for (const NamedColour& colour : kNamedColours)
    if (SameTextAscii(text, colour.name)) return RGBToColor(colour.r, colour.g, colour.b);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  std::string digits(text);
  // Each short digit is doubled: "f80" becomes "ff8800", which is 255, 136, 0.
  if (digits.size() == 3) digits = {text[0], text[0], text[1], text[1], text[2], text[2]};
  // Six digits at most keep the value within 24 bits. Shorter input fills the low end, so "ff" is
  // read as 0, 0, 255.
  if (digits.empty() || digits.size() > 6) return clBlack;
  std::uint32_t value = 0;
  for (const char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return clBlack;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return RGBToColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// The closing ";" is required: without it the result is nothing, whereas a value that cannot be
// read as a colour gives black.
std::optional<richdoc::Colour> StyleTokenSheetColor(std::string_view token) {
  constexpr std::string_view kKey = "background-color:";
  const std::size_t key = token.find(kKey);
  if (key == std::string_view::npos) return std::nullopt;
  const std::string_view rest = token.substr(key + kKey.size());
  const std::size_t end = rest.find(';');
  if (end == std::string_view::npos) return std::nullopt;
  return HtmlColorToColor(rest.substr(0, end));
}

}  // namespace vlm
