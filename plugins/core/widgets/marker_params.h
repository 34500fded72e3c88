// The "&KEY=value&" parameters a widget keeps in its marker text, read by the
// widget's generator and by its settings dialog alike.
#pragma once
#include <string>

#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/settings/tagged_settings.h"

namespace vlm {

inline std::string MarkerKey(const char* key) { return std::string("&") + key + "="; }

// Whether the marker names the key at all (letters compared without case).
inline bool HasMarkerParam(const std::string& marker, const char* key) {
  return ContainsNoCase(marker, MarkerKey(key));
}

// The key's value as stored; `fallback` when the key is missing.
inline std::string MarkerParam(const std::string& marker, const char* key, const char* fallback = "") {
  return ExtractBetween(marker, MarkerKey(key), "&", fallback);
}

inline std::string DecodedMarkerParam(const std::string& marker, const char* key) {
  return UrlDecode(MarkerParam(marker, key));
}

// A setting of a widget whose dialog writes tagged entries ("<key>value</key>"),
// also found in the older "&key=value&" form.
inline std::string SettingParam(const std::string& marker, const char* key, const char* fallback = "") {
  const std::string tagged = ReadTagValue(marker, key);
  return tagged.empty() ? MarkerParam(marker, key, fallback) : tagged;
}

inline std::string DecodedSettingParam(const std::string& marker, const char* key) {
  return UrlDecode(SettingParam(marker, key));
}

// A value as the marker stores it: every character but letters and digits escaped.
inline std::string EscapedMarkerValue(const std::string& value) { return EscapeNonWordChars(value, "%"); }

}  // namespace vlm
