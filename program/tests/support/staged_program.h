// A program folder and a runtime folder of its own for one test: the
// shipped files, the sample project as data/demo, and vlm.ini as the test
// writes it. The environment points the program at them while it lives.
// With the shipped data, the built program folder's webtemplates/, install/
// and presets/ are linked in, so a build installs the site's back-end.
// BuiltSample does the same with the whole shipped program folder and the
// sample built once by vlm-build (its template installed).
#pragma once
#include <sys/stat.h>

#include <QProcessEnvironment>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/program_home.h"
#include "platform/testing/php_server.h"
#include "platform/testing/scoped_env.h"
#include "platform/testing/temp_folder.h"

namespace vlm::testing {

// The sample project's index page, written as web/index.html.
inline constexpr int kSampleIndexPageId = 23;

class StagedProgram {
 public:
  explicit StagedProgram(const std::string& vlmIni = "", bool withShippedData = false) {
    namespace fs = std::filesystem;
    root.Write("app/data/vlm.ini", vlmIni);
    // No template server is reached: its address is a port where nothing listens.
    root.Write("app/data/paths.ini",
               "vlm_templateserver=http://127.0.0.1:" + std::to_string(FreeLocalPort()) + "/\r\n");
    fs::copy(VLM_SAMPLE_PROJECT, App() + "data/demo", fs::copy_options::recursive);
    if (withShippedData) {
      for (const char* shipped : {"webtemplates", "install", "presets", "patterns"})
        fs::create_directory_symlink(BuiltProgramFolder() + shipped, App() + shipped);
    } else {
      fs::create_directories(App() + "webtemplates/___shared/images");
      fs::copy_file(std::string(VLM_SHIPPED_FOLDER) + "webtemplates/___shared/images/special_pages.png",
                    App() + "webtemplates/___shared/images/special_pages.png");
    }
    fs::create_directories(Runtime());
    chmod(Runtime().c_str(), 0700);
    setenv("VELLOMAR_HOME", App().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", Runtime().c_str(), 1);
    configHome_.emplace("XDG_CONFIG_HOME", root.path() + "config");
    ResetProgramFolder();
  }
  ~StagedProgram() {
    unsetenv("VELLOMAR_HOME");
    ResetProgramFolder();
  }

  // The shipped templates, for a run whose build puts pages into their frame.
  void AddShippedTemplates() const {
    namespace fs = std::filesystem;
    fs::copy(std::string(VLM_SHIPPED_FOLDER) + "webtemplates", App() + "webtemplates",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
  }

  std::string App() const { return root.path() + "app/"; }
  std::string Runtime() const { return root.path() + "run"; }
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELLOMAR_HOME", QString::fromStdString(App()));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(Runtime()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(root.path() + "config"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
  }

  TempFolder root;

 private:
  std::optional<ScopedEnv> configHome_;
};

// The settings of a run on the sample: no start dialog, no downloader.
inline std::string SampleSettings(const std::string& more = "") {
  return "DEFADMIN demo\r\nSELECT_PROJECT_ONSTART FALSE\r\nAUTOUPDATE FALSE\r\n" + more;
}

class BuiltSample {
 public:
  BuiltSample() {
    namespace fs = std::filesystem;
    fs::copy(VLM_SAMPLE_PROJECT, Project(), fs::copy_options::recursive);
    SaveTextFile(home.path() + "data/vlm.ini", SampleSettings("MAINPOS |0|0|1200|760|\r\n"));
    const std::string build =
        std::string("VELLOMAR_HOME='") + home.path() + "' " + VLM_BUILD_TOOL + " '" + Project() + "' >/dev/null 2>&1";
    built = std::system(build.c_str()) == 0;
    fs::create_directories(runtime.path() + "run");
    fs::permissions(runtime.path() + "run", fs::perms::owner_all);
    setenv("VELLOMAR_HOME", home.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (runtime.path() + "run").c_str(), 1);
    ResetProgramFolder();
  }
  ~BuiltSample() {
    unsetenv("VELLOMAR_HOME");
    ResetProgramFolder();
  }
  std::string Project() const { return home.path() + "data/demo/"; }

  StagedProgramHome home;
  TempFolder runtime;
  ScopedEnv configHome{"XDG_CONFIG_HOME", runtime.path() + "config"};
  bool built = false;
};

}  // namespace vlm::testing
