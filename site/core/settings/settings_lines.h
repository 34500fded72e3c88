// The key/value lines of a settings file: a key at the start of a line, a
// separator ("=" in web.ini, a blank in vlm.ini) and the value to the end of
// the line. The first line of a key counts; keys are matched with their case.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vlm {

class SettingsLines {
 public:
  SettingsLines() = default;
  SettingsLines(std::string_view text, char separator);

  // The value of the key's first line; nullopt when no line has the key.
  std::optional<std::string> Find(std::string_view key) const;
  // The value, or fallback when no line has the key.
  std::string Value(std::string_view key, std::string_view fallback) const;
  bool Empty() const { return values_.empty(); }

 private:
  std::unordered_map<std::string, std::string> values_;
};

}  // namespace vlm
