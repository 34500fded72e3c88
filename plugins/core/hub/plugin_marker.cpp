/*
 * Works out the kind of a marker from its text and tells which kinds produce block output. The
 * first function keeps the case as written, the second ignores it.
 */
#include "plugins/core/hub/plugin_marker.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {

std::string PluginMarkerKind(std::string_view marker) {
  std::string kind = ExtractBetween(marker, "PLUGIN>%", "&");
  // A quote before the percent sign defeats the first search. If this one fails too, the kind is
  // empty.
  if (kind.empty()) kind = ExtractBetween(marker, "PLUGIN>\"%", "&");
  return kind;
}

bool IsBlockPluginKind(std::string_view kind) {
  static constexpr std::string_view kBlockKinds[] = {"BOOKMARKS", "INLINEFRAME", "RSS",     "GOOGLEMAPS",
                                                     "HTMLCODE",  "DROPDOWN",    "SITEMAP", "HIDDENDIV",
                                                     "FORMS",     "RANDOMIZER"};
  // The table is in upper case while the hub passes lower-case kinds, so the name is trimmed and
  // raised before comparing.
  const std::string upper = UpperAscii(Trim(kind));
  for (std::string_view block : kBlockKinds)
    if (upper == block) return true;
  return false;
}

}  // namespace vlm
