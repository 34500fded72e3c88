#include "site/core/settings/settings_lines.h"

#include "foundation/core/files/writing/text_file.h"

namespace vlm {
namespace {
// A longer value is cut here, so that a damaged file cannot flood the settings.
constexpr std::size_t kMaxValueLength = 1000000;
}  // namespace

SettingsLines::SettingsLines(std::string_view text, char separator) {
  for (const std::string& line : SplitTextLines(text)) {
    auto at = line.find(separator);
    if (at == std::string::npos || at == 0) continue;
    values_.try_emplace(line.substr(0, at), line.substr(at + 1, kMaxValueLength));
  }
}

std::optional<std::string> SettingsLines::Find(std::string_view key) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string SettingsLines::Value(std::string_view key, std::string_view fallback) const {
  auto found = Find(key);
  return found ? *found : std::string(fallback);
}

}  // namespace vlm
