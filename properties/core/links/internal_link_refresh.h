// Keeps an internal-page link pointing at its page when the item properties
// dialog opens it: the page's current address replaces what the link holds,
// with the link's "#anchor" and "?query" kept.
#pragma once
#include <string>

namespace vlm {

class Tdm;

struct RefreshedInternalLink {
  std::string url;  // the address the URL box should show
  int pageId = 0;   // the linked page; 0 when none is found
  bool changed = false;
};

// Params: the link's stored parameters; Url: the address as the dialog shows
// it; Folder: the edited page's folder ("" for the root, "rnd/" in a
// randomizer block).
RefreshedInternalLink RefreshInternalLinkText(Tdm& module, int currentPageId, const std::string& folder,
                                              const std::string& params, const std::string& url);

// The URL box text without the page path shown after it ("  [path]").
std::string WithoutLinkPath(const std::string& text, const std::string& path);

}  // namespace vlm
