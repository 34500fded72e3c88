// Placeholders of a special page's script template replaced one after the
// other, each in the mode its page kind gives it.
#pragma once
#include <string>
#include <vector>

namespace vlm {

enum class FillMode {
  kAllAnyCase,    // every occurrence, letters compared without regard to case
  kAll,           // every occurrence, exact case
  kFirst,         // the first occurrence, exact case
  kFirstAnyCase,  // the first occurrence, letters compared without regard to case
};

struct ScriptFill {
  std::string placeholder;
  std::string value;
  FillMode mode;
};

std::string ApplyFill(const std::string& script, const ScriptFill& fill);
// The fills in their order.
std::string ApplyFills(std::string script, const std::vector<ScriptFill>& fills);

}  // namespace vlm
