// The expression that finds file names in generated pages, scripts and
// settings texts: a run of name characters ending in a dot and a two- to
// four-character lower-case extension, right after one of / \ ( " ' | = and
// right before one of " # ) ' | & / ?.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

inline constexpr const char* kFileReferencePattern = R"((?<=[/\\("'|=])[^?*:;{}><|"]+(\.[a-z0-9]{2,4})(?=["#)'|&/?]))";

// Every whole match, left to right, each search starting where the previous
// match ended (case-sensitive).
std::vector<std::string> FindFileReferences(std::string_view text);

}  // namespace vlm
