// A plugin in exported page HTML: "<PLUGIN>" + tag + "<\PLUGIN>", the tag
// being "%" + KIND + "&type=PLUGIN&" + the kind's settings + "&%".
#pragma once
#include <string>
#include <string_view>

namespace vlm {

inline constexpr std::string_view kPluginOpen = "<PLUGIN>";
inline constexpr std::string_view kPluginClose = "<\\PLUGIN>";

// The kind of a marker as written (the text between "PLUGIN>%" and the next
// "&", or after `PLUGIN>"%` when that is empty); compare it without regard
// to case.
std::string PluginMarkerKind(std::string_view marker);

// Kinds whose output is a block, so that an aligned paragraph around their
// marker becomes an aligned block.
bool IsBlockPluginKind(std::string_view kind);

}  // namespace vlm
