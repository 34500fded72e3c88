// The page editor's way to a widget's editor: the insert command asks for a
// new widget's tag, the edit command for an existing widget's new tag. The
// plugins install the real editors; until then every kind says it cannot be
// edited yet and nothing changes.
#pragma once
#include <string>

namespace vlm {

class Dataset;

struct PluginEditRequest {
  std::string kind{};            // any case ("sitemap", "MARQUEE")
  std::string params{};          // the widget's current tag; "" for a new widget
  bool flag = false;             // a caller's flag for the form editors
  Dataset* pageTable = nullptr;  // on the edited page's record
  int pageType = 0;
  int charset = 0;
  std::string pageFile{};    // the page's file (script name for special pages)
  std::string pageFolder{};  // below web/, ending in "/"; "" for the site root
};

class PluginEditingPort {
 public:
  virtual ~PluginEditingPort() = default;
  // The widget's whole new tag; "" (or the unchanged Params) when nothing is
  // to change.
  virtual std::string EditPlugin(const PluginEditRequest& request);
};

PluginEditingPort& pluginEditingPort();
PluginEditingPort* setPluginEditingPort(PluginEditingPort* port);  // nullptr: back to the default

}  // namespace vlm
