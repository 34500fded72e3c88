/*
 * Expands the key list into one constant table that ties each key's name, default and flags to its
 * member, and serves that table whole, by name or to turn a member into text.
 */
#include "site/core/settings/web_ini_keys.h"

#include <array>

#include "site/core/settings/setting_value.h"

namespace vlm {
namespace {

constexpr WebIniKey kKeys[] = {
#define VLM_WEB_INI_KEY(group, key, type, def, flags) \
  {group, #key, WebIniType::type, def, flags, WebIniMember(&WebIniValues::key)},
#include "site/core/settings/web_ini_key_list.h"
#undef VLM_WEB_INI_KEY
};

}  // namespace

std::span<const WebIniKey> WebIniKeys() { return kKeys; }

const WebIniKey* FindWebIniKey(std::string_view name) {
  for (const auto& key : kKeys)
    if (key.name == name) return &key;
  return nullptr;
}

std::string WebIniValueText(const WebIniValues& values, const WebIniKey& key) {
  // The variant holds a typed member pointer, so the visit reads the field in its own type.
  return std::visit([&](auto member) { return SettingText(values.*member); }, key.member);
}

}  // namespace vlm
