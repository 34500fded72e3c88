// The keys of "web.ini" as data: one member of WebIniValues per key, and the
// table the loader and the writer walk (built from web_ini_key_list.h).
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vlm {

// Texts too long for the key list itself.
inline constexpr const char* kHtml401Doctype =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
    "\"http://www.w3.org/TR/html4/loose.dtd\">";
inline constexpr const char* kSampleVideoAddress = "https://video.example.com/watch?v=vellomar-sample";

enum WebIniKeyFlag : unsigned {
  kEscaped = 1,          // written "%"-escaped, decoded when read
  kPassword = 2,         // kept in the protected form
  kWrittenOnly = 4,      // derived or fixed; the file's value is not read
  kReadOnly = 8,         // read for a migration, never written
  kEmptyToDefault = 16,  // a blank value reads as the default
  kFolder = 32,          // a folder: "\" read as "/", ends with "/" when set
  kLanguageList = 64,    // one entry per site language, completed at load
};

enum class WebIniType { Text, Bool, Int };

using WebIniText = std::string;
using WebIniBool = bool;
using WebIniInt = std::int32_t;

struct WebIniValues {
#define VLM_WEB_INI_KEY(group, key, type, def, flags) WebIni##type key{};
#include "site/core/settings/web_ini_key_list.h"
#undef VLM_WEB_INI_KEY
};

using WebIniMember = std::variant<WebIniText WebIniValues::*, WebIniBool WebIniValues::*, WebIniInt WebIniValues::*>;

struct WebIniKey {
  int group;
  std::string_view name;
  WebIniType type;
  std::string_view defaultText;
  unsigned flags;
  WebIniMember member;

  bool Has(WebIniKeyFlag f) const { return (flags & f) != 0; }
};

// Every key in the order of the file.
std::span<const WebIniKey> WebIniKeys();
// The key of that name (exact case); nullptr when unknown.
const WebIniKey* FindWebIniKey(std::string_view name);

// A member's value in the written form ("TRUE", "12", text as held).
std::string WebIniValueText(const WebIniValues& values, const WebIniKey& key);

}  // namespace vlm
