// The value forms shared by the settings files: Booleans written "TRUE" or
// "FALSE" and read leniently, integers in decimal read with a default that
// also covers empty and malformed values, texts as they stand.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/core/text/numbers/number_text.h"

namespace vlm {

inline std::string SettingText(const std::string& value) { return value; }
inline std::string SettingText(bool value) { return BoolToText(value); }
inline std::string SettingText(std::int32_t value) { return std::to_string(value); }

// text is the file's value (or the default's written form when the key is
// missing); defaultText is the default's written form.
inline void ParseSetting(std::string& value, std::string text, std::string_view) { value = std::move(text); }
inline void ParseSetting(bool& value, const std::string& text, std::string_view) { value = ParseBoolExpr(text); }
inline void ParseSetting(std::int32_t& value, const std::string& text, std::string_view defaultText) {
  value = ParseInt(text, ParseInt(defaultText, 0));
}

}  // namespace vlm
