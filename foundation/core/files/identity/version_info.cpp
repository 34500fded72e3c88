/*
 * Finds a program's version by reading the whole file into memory and searching its bytes for a
 * marker followed by key and value pairs. The constructor does all the searching, and the getters
 * answer from the map it filled, or with empty text when no marker qualified. An empty file name
 * takes the values built into this program instead.
 */
#include "foundation/core/files/identity/version_info.h"

#include <fstream>
#include <iterator>

#include "vlm_version.h"

namespace vlm {
namespace {

constexpr std::string_view kMarker = "VLMVERSIONINFO:";

// Parses "Key=Value;Key=Value;" up to the first byte that cannot belong to it.
std::map<std::string, std::string> ParseMarker(std::string_view text) {
  std::map<std::string, std::string> values;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t eq = text.find('=', pos);
    const size_t semi = text.find(';', pos);
    // A pair needs both signs in this order; an unfinished tail such as "FileVersion=1.2" without
    // ";" is dropped.
    if (eq == std::string_view::npos || semi == std::string_view::npos || eq > semi) break;
    values.emplace(std::string(text.substr(pos, eq - pos)), std::string(text.substr(eq + 1, semi - eq - 1)));
    pos = semi + 1;
    if (pos < text.size() && (text[pos] == '\0' || text[pos] < ' ')) break;
  }
  return values;
}

}  // namespace

tVersionInfo::tVersionInfo(const std::string& fileName) : fileName_(fileName) {
  if (fileName_.empty()) {
    values_ = {{"Translation", build::kTranslation}, {"FileVersion", build::kFileVersion}};
    valid_ = true;
    return;
  }
  std::ifstream in(fileName_, std::ios::binary);
  if (!in) return;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (size_t at = bytes.find(kMarker); at != std::string::npos; at = bytes.find(kMarker, at + 1)) {
    const size_t start = at + kMarker.size();
    const size_t end = bytes.find('\0', start);
    auto values =
        ParseMarker(std::string_view(bytes).substr(start, end == std::string::npos ? std::string::npos : end - start));
    // The marker text may also occur without values, as the constant above can in a program's
    // bytes, so a hit counts just when both keys follow it.
    if (values.count("Translation") && values.count("FileVersion")) {
      values_ = std::move(values);
      valid_ = true;
      return;
    }
  }
}

std::string tVersionInfo::GetTranslation() const { return GetValue("Translation"); }

std::string tVersionInfo::GetValue(const std::string& key) const {
  if (!valid_) return {};
  const auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

}  // namespace vlm
