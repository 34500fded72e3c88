// A project with its settings for one back-end test, and the tools that check
// what the installer wrote: php -l, and php itself for password hashes.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/core/text/encoding/scramble.h"
#include "platform/testing/command_output.h"
#include "platform/testing/temp_folder.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/settings_sandbox.h"
#include "specialpages/core/admin/central_admin.h"

namespace vlm::testing {

class AdminSite {
 public:
  // Settings: web.ini lines (CRLF or LF). Program: the program folder the
  // back-end is installed from (the shipped one by default).
  explicit AdminSite(const std::string& settings, std::string program = VLM_PROGRAM_DATA_DIR)
      : program_(std::move(program)) {
    box.WriteWebIni("WEBDEFTEMPLATE=tpl\r\n" + settings);
    Reopen();
  }
  void Reopen() { ini = box.Open(); }
  void Install() { TCentralAdmin(*ini, program_, {}, nullptr).WriteScripts(); }

  std::string Web(const std::string& name = "") const { return box.Project() + "web/" + name; }
  std::string Read(const std::string& webName) const { return ReadFileBytes(Web(webName)); }
  bool Has(const std::string& webName) const { return std::filesystem::exists(Web(webName)); }
  std::string WriteProjectFile(const std::string& name, const std::string& text) const {
    return box.root.Write("app/data/Site/" + name, text);
  }

  SettingsSandbox box;
  std::unique_ptr<TWebIni> ini;

 private:
  std::string program_;
};

inline std::string StoredPassword(const std::string& password) { return ScrambleText(password); }

// "" when php -l accepts the file, else what it said.
inline std::string PhpLintErrors(const std::string& file) {
  const CommandResult lint = RunCommand("php -l '" + file + "'");
  return lint.exitCode == 0 ? "" : lint.output;
}

}  // namespace vlm::testing
