/*
 * Reads and rewrites a player's switches by plain text search in its parameter string, and gets
 * the list number from the tag. Absent switches have a meaning of their own: repeat on, autoplay
 * off.
 */
#include "properties/core/media/player_object_params.h"

#include <algorithm>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {

bool PlayerRepeats(const std::string& params) { return !ContainsNoCase(params, "&repeat=0"); }

bool PlayerAutoplays(const std::string& params) { return params.find("autoplay=1") != std::string::npos; }

std::string WithPlayerRepeat(const std::string& params, bool on) {
  std::string out = ReplaceAllNoCase(ReplaceAllNoCase(params, "&repeat=0", ""), "&repeat=1", "");
  if (!on) out += "&repeat=0";
  return out;
}

// Decoding comes first so that an escaped tag matches too; "apdb_12.xml" gives 12, and a negative
// number becomes 0.
int PlayerListNumber(const std::string& tag) {
  return std::max(ParseInt(ExtractBetween(UrlDecode(tag), "apdb_", ".xml"), 0), 0);
}

std::vector<std::string> PlaylistPositions(const std::string& skin) {
  if (skin.starts_with("jwplayer6_")) return {"none", "right", "bottom"};
  return {"none", "left", "right", "top", "bottom"};
}

}  // namespace vlm::props
