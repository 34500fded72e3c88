// What the back-end installer asks of page plugins that are not part of the
// special pages: the slider galleries' arrow picture. The default does
// nothing until the plugin installs its own.
#pragma once
#include <string>

namespace vlm {

class AdminPluginHooks {
 public:
  virtual ~AdminPluginHooks() = default;
  // The slider galleries' arrows.png into the web folder's images/.
  virtual void CopyArrowsImage(const std::string& programFolder, const std::string& projectFolder) {}
};

AdminPluginHooks& adminPluginHooks();
AdminPluginHooks* setAdminPluginHooks(AdminPluginHooks* hooks);  // nullptr: the do-nothing default

}  // namespace vlm
