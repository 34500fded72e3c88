// libFuzzer targets over a scratch folder: settings loads any bytes as
// web.ini and vlm.ini; project-open opens a project whose Web.xml is the
// bytes and whose backups hold a good table (VLM_SAMPLE_PROJECT).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "site/core/project/open_fuzz_entry.h"
#include "site/core/settings/settings_fuzz_entry.h"

namespace {

// One scratch folder a process, with the program folder inside it.
const std::string& Scratch() {
  static const std::string folder = [] {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("vlm_fuzz_" + std::to_string(getpid()))).string() + "/";
    std::filesystem::create_directories(path + "home");
    setenv("VELLOMAR_HOME", (path + "home").c_str(), 1);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
#ifdef VLM_FUZZ_PROJECT_OPEN
  const std::string problem = vlm::ExerciseProjectOpen(bytes, Scratch() + "work/", VLM_SAMPLE_PROJECT);
#else
  const std::string problem = vlm::ExerciseSettingsFiles(bytes, Scratch() + "work/");
#endif
  if (!problem.empty()) {
    std::fprintf(stderr, "site files: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
