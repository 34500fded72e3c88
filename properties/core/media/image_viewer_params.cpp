/*
 * Recognises image viewers by searching the tag text and reads or rewrites the autoplay switch in
 * their decoded parameters. The presence of "imdb_" decides which switch WithAutoplay uses.
 */
#include "properties/core/media/image_viewer_params.h"

#include <algorithm>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {

ViewerKind ViewerKindOf(const std::string& tag) {
  if (tag.find("zivuziriv") != std::string::npos) return ViewerKind::ImageViewer;
  // The equals sign is also looked for URL-encoded, since this test does not decode the tag.
  if (tag.find("database=imdb_") != std::string::npos || tag.find("database%3Dimdb_") != std::string::npos)
    return ViewerKind::DatabaseSlideshow;
  return ViewerKind::None;
}

int ViewerDatabaseNumber(const std::string& tag) {
  return std::max(ParseInt(ExtractBetween(UrlDecode(tag), "imdb_", ".xml"), 0), 0);
}

bool ViewerAutoplays(const std::string& params) { return params.find("&slideshow=1") != std::string::npos; }

std::string WithAutoplay(const std::string& params, bool on) {
  const bool database = params.find("imdb_") != std::string::npos;
  // Old switches go first, so setting twice leaves one: "&autoplay=0" turned on becomes
  // "&autoplay=1".
  const char* const cleared[2][2] = {{"&autoplay=0", "&autoplay=1"}, {"&slideshow=1", "&autoplay=1"}};
  std::string out = params;
  for (const char* old : cleared[database ? 1 : 0]) out = ReplaceAll(out, old, "");
  if (on) out += database ? "&slideshow=1" : "&autoplay=1";
  return out;
}

}  // namespace vlm::props
