/*
 * Finds out which kind a parameter text names and keeps the writers under those kinds. The text
 * from TableKindOf is the key for Find, whose null result sends the caller to the plain table.
 */
#include "content/core/tables/table_kinds.h"

#include <array>

namespace vlm {

void TableKindRegistry::Register(const std::string& kind, TableKindWriter writer) {
  writers_[kind] = std::move(writer);
}

void TableKindRegistry::Unregister(std::string_view kind) {
  if (auto it = writers_.find(kind); it != writers_.end()) writers_.erase(it);
}

const TableKindWriter* TableKindRegistry::Find(std::string_view kind) const {
  if (kind.empty()) return nullptr;
  auto it = writers_.find(kind);
  // A kind registered with an empty function counts as missing, so callers never invoke an empty
  // writer.
  return it == writers_.end() || !it->second ? nullptr : &it->second;
}

TableKindRegistry& tableKindWriters() {
  static TableKindRegistry registry = [] {
    TableKindRegistry fresh;
    RegisterContainerWriters(fresh);
    return fresh;
  }();
  return registry;
}

std::string_view TableKindOf(std::string_view params) {
  static constexpr std::array<std::string_view, 6> kKinds{"scr", "tab", "vtab", "div", "ul", "hul"};
  for (std::string_view kind : kKinds) {
    // The marker includes "type=", so "type=vtab" is not mistaken for "tab".
    std::string marker = "type=" + std::string(kind);
    if (params.find(marker) != std::string_view::npos) return kind;
  }
  return {};
}

}  // namespace vlm
