// How often a text holds a part, for the special pages' tests.
#pragma once
#include <string>

namespace vlm::testing {

inline size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace vlm::testing
