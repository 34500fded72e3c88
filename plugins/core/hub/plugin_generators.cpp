#include "plugins/core/hub/plugin_generators.h"

#include <cctype>

#include "foundation/core/text/shaping/text_case.h"

namespace vlm {

void PluginGenerators::Add(const std::string& kind, PluginGenerator generator) {
  byKind_[LowerAscii(kind)] = std::move(generator);
}

const PluginGenerator* PluginGenerators::Find(const std::string& kind) const {
  const auto found = byKind_.find(LowerAscii(kind));
  return found == byKind_.end() ? nullptr : &found->second;
}

std::string MissingGeneratorComment(const std::string& kind) {
  // The kind comes from page text: only its letters and digits reach the comment.
  std::string name;
  for (char c : kind)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return "<!-- widget " + LowerAscii(name) + ": this kind of widget is not available yet -->";
}

}  // namespace vlm
