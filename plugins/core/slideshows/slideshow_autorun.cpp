/*
 * Finds a slideshow's start link by its id and reads the running state from the picture inside
 * that link, editing the page in place when the picture must change.
 */
#include "plugins/core/slideshows/slideshow_autorun.h"

#include <algorithm>

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {

bool SlideshowStartsBySelf(std::string& html, const std::string& id, int& running, bool withMainViewMark) {
  const std::string start = "<a href=\"javascript:void RunShow(slides" + id;
  const size_t at = html.find(start);
  if (at != std::string::npos) {
    // Without a closing tag find returns npos, so the link runs to the page's end.
    const size_t end = std::min(html.find("</a>", at), html.size());
    std::string link = html.substr(at, end - at);
    if (ContainsNoCase(link, "stop.gif")) {
      if (++running > 1) html.replace(at, end - at, ReplaceAllNoCase(link, "stop.gif", "show.gif"));
      return true;
    }
  }
  return withMainViewMark && ContainsNoCase(html, "id=\"arunmainview" + id);
}

}  // namespace vlm
