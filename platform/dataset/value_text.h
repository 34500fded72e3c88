// Values as text and back, for conversions between column kinds.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dataset/field_types.h"

namespace vlm {

constexpr char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Decimal integers with an optional sign; nothing else around them.
std::optional<std::int64_t> ParseIntegerText(std::string_view text);
// Decimal floats with "." as the point ("1.5", "-2e3").
std::optional<double> ParseFloatText(std::string_view text);
// "TRUE"/"FALSE" in any case, also "T"/"F", "Y"/"N", "YES"/"NO", "1"/"0".
std::optional<bool> ParseBooleanText(std::string_view text);

// Integers in decimal, floats in their shortest exact form, Booleans as
// "True"/"False", text as it is, null as "".
std::string ValueToText(const Value& value);
std::string FloatToText(double value);

}  // namespace vlm
