// A program folder, a project folder, a user key folder and a fixed clock for
// one settings test; everything goes when the test ends.
#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/core/text/dates/datetime.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/testing/fakes.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_folder.h"
#include "site/core/settings/output_values.h"
#include "site/core/project/manage/projects_folder.h"
#include "site/core/settings/stored_passwords.h"
#include "site/core/settings/web_ini.h"
#include "site/core/settings/web_ini_services.h"

namespace vlm::testing {

// 2024-03-01 10:15:00 local time, day 45352.
inline std::chrono::system_clock::time_point FixedNow() {
  return FromDateTime(EncodeDateTime({2024, 3, 1, 10, 15, 0, 0}));
}

class SettingsSandbox {
 public:
  SettingsSandbox() : clock(FixedNow()) {
    setenv("VELLOMAR_HOME", (root.path() + "app").c_str(), 1);
    root.Write("app/data/.keep", "");
    ResetProgramFolder();
    SetProjectsFolder("");
    ResetPasswordWarnings();
    ResetWebIniServices();
    projectOutputValues() = {};
  }
  ~SettingsSandbox() {
    unsetenv("VELLOMAR_HOME");
    ResetProgramFolder();
  }

  std::string App() const { return root.path() + "app/"; }
  // The project "Site" inside the projects folder.
  std::string Project() const { return App() + "data/Site/"; }
  std::string WriteWebIni(const std::string& text) const { return root.Write("app/data/Site/web.ini", text); }
  std::string ReadWebIni() const { return root.Read("app/data/Site/web.ini"); }
  std::unique_ptr<TWebIni> Open(bool saveOnFree = false) const {
    return std::make_unique<TWebIni>(Project(), saveOnFree, "Site");
  }

  TempFolder root;
  ScopedEnv configHome{"XDG_CONFIG_HOME", root.path() + "config"};
  FakeClock clock;
  RecordingSink messages;
};

}  // namespace vlm::testing
