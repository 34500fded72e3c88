/*
 * Turns style sheets into the key lines of a profile section and back. A key is a prefix, a
 * property name and the style's number, such as "FontSize3"; a list level adds its own number, as
 * in "ListLevelStartFrom1_0". Both directions loop over the property tables, so they agree on
 * names and value forms. Reading puts the section into a map first and lets the count keys say how
 * many styles to build.
 */
#include "document/core/style_ini.h"

#include <unordered_map>

#include "foundation/core/text/numbers/hex_digits.h"
#include "document/core/style_properties.h"

namespace vlm::richdoc {
namespace {

using KeyMap = std::unordered_map<std::string, std::string>;

KeyMap ToMap(const ProfileEntries& entries) {
  KeyMap map;
  for (const auto& [key, value] : entries) map.emplace(key, value);  // the first of twins counts
  return map;
}

// Every property is written, defaults too. Only Text values are escaped, as they alone can hold
// arbitrary characters.
template <class S>
void AddStyle(ProfileEntries& out, const S& style, const std::vector<StyleProperty<S>>& properties,
              const std::string& prefix, const std::string& suffix) {
  for (const StyleProperty<S>& p : properties) {
    const std::string value = p.get(style);
    out.emplace_back(prefix + p.name + suffix, p.kind == ValueKind::Text ? EscapeIniValue(value) : value);
  }
}

template <class S>
S ReadStyle(const KeyMap& keys, const std::vector<StyleProperty<S>>& properties, const std::string& prefix,
            const std::string& suffix) {
  S style{};
  for (const StyleProperty<S>& p : properties) {
    auto it = keys.find(prefix + p.name + suffix);
    if (it == keys.end()) continue;
    // The setter works on a copy, so a value it rejects cannot leave the style half changed. A
    // missing key keeps the member's initial value.
    S probe = style;
    const std::string value = p.kind == ValueKind::Text ? UnescapeIniValue(it->second) : it->second;
    if (p.set(probe, value)) style = std::move(probe);
  }
  return style;
}

// Missing, garbled and negative counts read as 0. The cap keeps a huge number in the file from
// driving the reading loops, which build a style on each turn even when its keys are missing.
int Count(const KeyMap& keys, const std::string& key) {
  int value = 0;
  auto it = keys.find(key);
  if (it == keys.end() || !ParseIntText(it->second, value) || value < 0) return 0;
  return std::min(value, 100000);
}

}  // namespace

std::string EscapeIniValue(const std::string& text) {
  std::string out;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // "%" itself must be escaped, or a text that already reads "%41" would come back as "A". Bytes
    // from 0x80 up pass unchanged, so multibyte characters stay readable in the file.
    if (c == '%' || c < 0x20 || c == 0x7F) {
      out += '%';
      AppendHexByte(out, c);
    } else {
      out += ch;
    }
  }
  return out;
}

std::string UnescapeIniValue(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hex digits after it is kept as a plain character: "50%" stays "50%", while
    // "50%25" becomes "50%".
    if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

StyleSheet ReadStyleSection(const ProfileText& profile, const std::string& section) {
  const KeyMap keys = ToMap(profile.ReadSection(section));
  StyleSheet sheet;
  const int paras = Count(keys, "ParasCount");
  for (int i = 0; i < paras; ++i)
    sheet.paraStyles.push_back(ReadStyle(keys, ParaStyleProperties(), "Para", std::to_string(i)));
  const int fonts = Count(keys, "FontsCount");
  for (int i = 0; i < fonts; ++i)
    sheet.textStyles.push_back(ReadStyle(keys, TextStyleProperties(), "Font", std::to_string(i)));
  const int lists = Count(keys, "ListsCount");
  for (int i = 0; i < lists; ++i) {
    const std::string n = std::to_string(i);
    ListStyle list = ReadStyle(keys, ListStyleProperties(), "List", n);
    // Levels are counted per list: "ListLevelsCount1=2" makes this loop read the keys that end in
    // "1_0" and "1_1".
    const int levels = Count(keys, "ListLevelsCount" + n);
    for (int l = 0; l < levels; ++l)
      list.levels.push_back(ReadStyle(keys, ListLevelProperties(), "ListLevel", n + "_" + std::to_string(l)));
    sheet.listStyles.push_back(std::move(list));
  }
  sheet.spacesPerTab = Count(keys, "SpacesInTab");
  return sheet;
}

void WriteStyleSection(ProfileText& profile, const std::string& section, const StyleSheet& sheet) {
  ProfileEntries out;
  out.emplace_back("ParasCount", std::to_string(sheet.paraStyles.size()));
  for (size_t i = 0; i < sheet.paraStyles.size(); ++i)
    AddStyle(out, sheet.paraStyles[i], ParaStyleProperties(), "Para", std::to_string(i));
  out.emplace_back("FontsCount", std::to_string(sheet.textStyles.size()));
  for (size_t i = 0; i < sheet.textStyles.size(); ++i)
    AddStyle(out, sheet.textStyles[i], TextStyleProperties(), "Font", std::to_string(i));
  out.emplace_back("ListsCount", std::to_string(sheet.listStyles.size()));
  for (size_t i = 0; i < sheet.listStyles.size(); ++i) {
    const std::string n = std::to_string(i);
    const ListStyle& list = sheet.listStyles[i];
    AddStyle(out, list, ListStyleProperties(), "List", n);
    out.emplace_back("ListLevelsCount" + n, std::to_string(list.levels.size()));
    for (size_t l = 0; l < list.levels.size(); ++l)
      AddStyle(out, list.levels[l], ListLevelProperties(), "ListLevel", n + "_" + std::to_string(l));
  }
  // Written only when set, so the sections of sheets without it stay as they were.
  if (sheet.spacesPerTab != 0) out.emplace_back("SpacesInTab", std::to_string(sheet.spacesPerTab));
  profile.WriteSection(section, out);
}

// "StyleName" can mark a stored style because AddStyle writes it even when the name is empty.
// "FontStyleName52" gives 52; a key with no number or other text after the marker is passed over,
// and a repeated key gives its number twice.
std::vector<int> StoredTextStyleNumbers(const ProfileText& profile, const std::string& section) {
  std::vector<int> numbers;
  const std::string marker = "FontStyleName";
  for (const auto& [key, value] : profile.ReadSection(section)) {
    if (key.compare(0, marker.size(), marker) != 0) continue;
    int number = 0;
    if (ParseIntText(std::string_view(key).substr(marker.size()), number) && number >= 0) numbers.push_back(number);
  }
  return numbers;
}

// Each call reads the whole section again. A number the section does not hold gives a default
// style.
TextStyle ReadTextStyleAt(const ProfileText& profile, const std::string& section, int number) {
  return ReadStyle(ToMap(profile.ReadSection(section)), TextStyleProperties(), "Font", std::to_string(number));
}

// No "FontsCount" is written, so ReadStyleSection finds no text styles in such a section; it is
// read through StoredTextStyleNumbers and ReadTextStyleAt. Stored styles whose numbers are not
// passed here are lost with the old section, and a number outside the sheet stores a default
// style.
void WriteTextStylesAt(ProfileText& profile, const std::string& section, const StyleSheet& sheet,
                       const std::vector<int>& numbers) {
  ProfileEntries out;
  for (int number : numbers) AddStyle(out, sheet.Text(number), TextStyleProperties(), "Font", std::to_string(number));
  profile.WriteSection(section, out);
}

}  // namespace vlm::richdoc
