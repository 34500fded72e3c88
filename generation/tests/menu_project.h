// The settings of a sandbox project for menu tests; the test writes its
// template.
#pragma once
#include <memory>
#include <string>

#include "site/core/settings/web_ini.h"
#include "site/testing/settings_sandbox.h"

namespace vlm::testing {

// A sandbox project with default settings; the test writes its template.
class MenuProject {
 public:
  MenuProject() {
    box.WriteWebIni("");
    settings = box.Open();
  }
  std::string TemplateFolder() const { return settings->projectTemplateFolder; }
  void WriteSiteIni(const std::string& text) const {
    box.root.Write(TemplateFolder().substr(box.root.path().size()) + "site.ini", text);
  }

  SettingsSandbox box;
  std::unique_ptr<TWebIni> settings;
};

}  // namespace vlm::testing
