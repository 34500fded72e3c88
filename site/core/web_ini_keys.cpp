/*
 * Expands an included key list into a table that ties each key's name to the WebIniValues member
 * of the same name, for lookup and for reading values as text.
 */
#include "site/core/web_ini_keys.h"

#include <array>

#include "foundation/core/number_text.h"

namespace vlm {
namespace {

constexpr WebIniKey kKeys[] = {
#define VLM_WEB_INI_KEY(group, key, type, def, flags) \
  {group, #key, WebIniType::type, def, flags, WebIniMember(&WebIniValues::key)},
#include "site/core/web_ini_key_list.h"
#undef VLM_WEB_INI_KEY
};

}  // namespace

std::span<const WebIniKey> WebIniKeys() { return kKeys; }

// Compares names exactly, case included; an unknown name gives null.
const WebIniKey* FindWebIniKey(std::string_view name) {
  for (const auto& key : kKeys)
    if (key.name == name) return &key;
  return nullptr;
}

std::string WebIniValueText(const WebIniValues& values, const WebIniKey& key) {
  return std::visit(
      [&](auto member) -> std::string {
        const auto& value = values.*member;
        using T = std::decay_t<decltype(value)>;
        // Each member type gets its own instance of the lambda, so only the matching branch is
        // compiled for it.
        if constexpr (std::is_same_v<T, WebIniText>) return value;
        else if constexpr (std::is_same_v<T, WebIniBool>) return BoolToText(value);
        else return std::to_string(value);
      },
      key.member);
}

}  // namespace vlm
