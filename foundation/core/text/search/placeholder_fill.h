// Filling a template's placeholders in one pass: each placeholder is looked
// for in the template text only, never in a value already put in, so a value
// that happens to hold another placeholder's name stays as it is.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vlm {

struct Placeholder {
  enum Mode { kFirst, kEvery, kEveryExact };
  std::string_view name;  // kFirst and kEveryExact match exactly, kEvery ignores A-Z case
  std::string value;
  Mode mode = kEvery;
};

// The text with its placeholders replaced; where several match at one place
// the first of the list wins.
std::string FillPlaceholders(std::string_view text, std::span<const Placeholder> placeholders);

}  // namespace vlm
