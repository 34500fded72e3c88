/*
 * Builds the opening and closing tag from a bare name and leaves the searching to the shared text
 * helpers. ReadTagValue returns what stands between the tags, GetTagValueDefault the entry with
 * its tags, and MakeTagValue writes the form both of them read.
 */
#include "plugins/core/settings/tagged_settings.h"

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

std::string OpeningTag(std::string_view name) { return "<" + std::string(name) + ">"; }
std::string ClosingTag(std::string_view name) { return "</" + std::string(name) + ">"; }

}  // namespace

std::string ReadTagValue(std::string_view settings, std::string_view name, std::string_view defaultValue,
                         bool allowParamForm) {
  std::string value = ExtractBetweenTrimmed(settings, OpeningTag(name), ClosingTag(name));
  if (value.empty() && allowParamForm) {
    const std::string param = "&" + std::string(name) + "=";
    if (settings.find(param) != std::string_view::npos) value = ExtractBetween(settings, param, "&");
  }
  // An entry that is present but empty counts as missing: "<w></w>" with the default "5" gives
  // "5".
  return value.empty() ? std::string(defaultValue) : value;
}

std::string ReadTagValueFromFile(const std::string& fileName, std::string_view name) {
  return ReadTagValue(LoadTextFile(fileName), name);
}

std::string GetTagValueDefault(std::string_view text, std::string_view tagName, std::string_view defaultValue) {
  const std::string opening = OpeningTag(tagName);
  // Here the opening tag alone decides, so an empty entry comes back as "<w></w>" and not as the
  // default.
  if (FindAsciiNoCase(text, opening) == std::string_view::npos) return std::string(defaultValue);
  return Trim(ExtractBetweenWithMarkers(text, opening, ClosingTag(tagName)));
}

std::string MakeTagValue(std::string_view value, std::string_view name) {
  return OpeningTag(name) + std::string(value) + ClosingTag(name);
}

}  // namespace vlm
