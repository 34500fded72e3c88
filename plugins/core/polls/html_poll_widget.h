// The HTML poll in a built page: a placeholder that the site script's `poll`
// method fills from the site's poll script, and the call that starts it.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

struct HtmlPollOutput {
  std::string html, css, script;
};

// PageFolder is the page's folder below web/ ("" for the site root). The
// poll's id is added to the settings' POLL_USEDIDS (null: none noted).
HtmlPollOutput GeneratePollHtmlPlugin(const std::string& marker, const std::string& pageFolder, TWebIni* settings);

}  // namespace vlm
