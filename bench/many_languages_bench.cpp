// Opening a project whose web.ini lists many site languages and no footers
// for them: the tree load adds a footer record for each and must save web.ini
// once, not once per footer. Times OpenProject and reports how many times
// web.ini was written (watched with inotify).
//
//   many_languages_bench [LANGUAGES]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/testing/rename_watch.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
  const int languages = argc > 1 ? std::atoi(argv[1]) : 10000;
  const fs::path root = fs::temp_directory_path() / ("many_languages_bench_" + std::to_string(getpid()));
  setenv("VELLOMAR_HOME", (root / "app").c_str(), 1);
  fs::create_directories(root);
  fs::copy(VLM_SAMPLE_PROJECT, root / "site", fs::copy_options::recursive);
  std::string list;
  for (int i = 1; i <= languages; ++i) list += "Language" + std::to_string(i) + "|";
  std::ofstream(root / "site" / "web.ini", std::ios::binary) << "SITELANGUAGES=" << list << "\r\nWebID=26\r\n";

  vlm::testing::RenameWatch saves((root / "site").string());
  const auto start = Clock::now();
  const int opened = vlm::OpenProject(root.string() + "/", "site", false, false);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const int writes = saves.Count("web.ini");
  std::printf("OpenProject with %d languages: %.2f s, web.ini written %d times%s\n", languages, seconds, writes,
              opened == vlm::kOpenOk ? "" : " (the project did not open)");
  vlm::CloseProject();
  fs::remove_all(root);
  return opened == vlm::kOpenOk ? 0 : 1;
}
