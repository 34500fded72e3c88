/*
 * Rewrites an arriving link in place: blanks in the target are encoded first, then an action link
 * leaves early and any other link gets the target as the front of its tag.
 */
#include "shell/core/page_editor/link_reading.h"

#include "foundation/core/text/search/text_replace.h"

namespace vlm {

void ReadArrivingLink(editor::LinkReading& link, const std::function<void(const std::string& target)>& runAction) {
  const std::string target = ReplaceAll(link.target, " ", "%20");
  if (target.find("?action=") != std::string::npos) {
    if (link.origin == editor::LinkOrigin::OwnDrag) {
      if (runAction) runAction(target);
      link.handled = true;
    } else {
      link.tag.clear();  // another program's action link is kept as its text only
    }
    return;
  }
  const size_t parameters = link.tag.find('&');
  // A tag "old&linkid=5" with the target "a b" becomes "a%20b&linkid=5".
  link.tag = target + (parameters == std::string::npos ? std::string() : link.tag.substr(parameters));
}

}  // namespace vlm
