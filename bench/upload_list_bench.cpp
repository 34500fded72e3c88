// The upload list at scale: a web folder of 10,000 files in 100 folders.
// Times DetermineFiles (scan, history comparison, order, sizes) with no
// history (every file listed) and with a history that matches every file
// (nothing listed), and reports the heap the session holds afterwards and
// the process's peak memory.
//
//   upload_list_bench [FILES]
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/core/files/writing/text_file.h"
#include "publishing/core/upload/upload_session.h"
#include "site/core/project/open/open_project.h"
#include "site/core/project/open/open_result.h"
#include "site/core/settings/web_ini.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

double HeapMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A project with the page table of the publishing tests and `files` small pages.
std::string MakeProject(const fs::path& root, int files) {
  const fs::path project = root / "site";
  fs::create_directories(root);
  fs::copy(VLM_PUBLISH_SITE, project, fs::copy_options::recursive);
  WriteFile(project / "web.ini", "SITELANGUAGES=English|\r\nWebID=6\r\nUPLOADTODIR=TRUE\r\nUPLOADTODIR_DIR=" +
                                     (root / "target").string() + "/\r\n");
  for (int i = 0; i < files; ++i)
    WriteFile(project / "web" / ("folder" + std::to_string(i % 100)) / ("page" + std::to_string(i) + ".html"),
              "<html><body>page " + std::to_string(i) + "</body></html>\n");
  return project.string() + "/";
}

void Measure(const char* caseName, vlm::UploadSession& session) {
  const double heapBefore = HeapMb();
  const auto start = Clock::now();
  session.PrepareTarget("", "", false);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%-22s %8.1f ms  %6zu listed  %7.2f MB heap held  %7.1f MB peak\n", caseName, seconds * 1000,
              session.entries().size(), HeapMb() - heapBefore, PeakMb());
}

}  // namespace

int main(int argc, char** argv) {
  const int files = argc > 1 ? std::atoi(argv[1]) : 10000;
  const fs::path root = fs::temp_directory_path() / ("upload_list_bench_" + std::to_string(getpid()));
  setenv("VELLOMAR_HOME", (root / "app").c_str(), 1);
  const std::string project = MakeProject(root, files);
  if (vlm::OpenProject(root.string() + "/", "site", false, false) != vlm::kOpenOk) {
    std::fprintf(stderr, "upload_list_bench: the project did not open\n");
    return 1;
  }
  {
    vlm::UploadView view;
    vlm::UploadSession session(view);
    std::printf("DetermineFiles over %d files\n", files);
    Measure("no history", session);
    vlm::SaveTextFile(project + "webupload_dir.txt", vlm::JoinTextLines(session.uploadList()));
    Measure("matching history", session);
  }
  vlm::CloseProject();
  fs::remove_all(root);
  return 0;
}
