/*
 * Applies replacements strictly in list order, each to the result of the one before. A value
 * brought in early can therefore be matched by a later placeholder, unless its text was escaped
 * first.
 */
#include "specialpages/core/generators/script_fill.h"

#include "foundation/core/text/search/text_replace.h"

namespace vlm {

std::string ApplyFill(const std::string& script, const ScriptFill& fill) {
  switch (fill.mode) {
    case FillMode::kAllAnyCase: return ReplaceAllNoCase(script, fill.placeholder, fill.value);
    case FillMode::kAll: return ReplaceAll(script, fill.placeholder, fill.value);
    case FillMode::kFirst: return ReplaceFirst(script, fill.placeholder, fill.value);
    case FillMode::kFirstAnyCase: return ReplaceFirstNoCase(script, fill.placeholder, fill.value);
  }
  // Reached only for a value outside the enumeration; the script then passes through unchanged.
  return script;
}

std::string ApplyFills(std::string script, const std::vector<ScriptFill>& fills) {
  for (const ScriptFill& fill : fills) script = ApplyFill(script, fill);
  return script;
}

}  // namespace vlm
