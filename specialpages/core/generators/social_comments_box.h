// The social network's comment box that blog, podcast, photoblog, calendar,
// shop and catalog pages show under each entry, event or item when the
// page's Facebook Comments is on. It is the network's Comments widget as the
// widget plugin writes it from the program's widget templates
// (plugins/facebook.ini: its markup and the network's script, whose address
// the templates keep), with the project's application id; the page's script
// puts each entry's own address where the box holds "%PAGE_URL%".
#pragma once
#include <string>

namespace vlm {

struct SocialCommentsOptions {
  bool on = false;        // the page's Facebook Comments
  std::string appId;      // the project's FACEBOOKAPI_ID
  std::string templates;  // the text of the widget templates
};

// The box and the network's script; "" when off, so that no page loads
// the network's script unless its owner asked for it.
std::string SocialCommentsBox(const SocialCommentsOptions& options);

// The same with the program's widget templates.
std::string SocialCommentsBox(bool on, const std::string& appId);

}  // namespace vlm
