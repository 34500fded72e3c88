// vlm-build [--full] [--threads N] PROJECT_FOLDER
// Builds a project's site without the window, through the same build driver:
// opens the project, builds it (with --full the Full Build), finishes it as a
// publish does (XML sitemaps, mobile index) without the upload, prints the
// build summary and closes the project (the page table saved). --threads
// composes the pages on N threads (0, the default: one per CPU it may use,
// as its affinity and CPU quota allow; 1: one page after the other),
// whatever the program's settings say. Exit 0 when built, 1 when the build
// was refused, cancelled or failed or left a page unwritten, 2 when the
// project did not open. Each question of the build that no installed service
// answered, so only its default did, is named on stderr.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "foundation/core/files/writing/file_release.h"
#include "generation/core/default_answers.h"
#include "site/core/build/build_statistics.h"
#include "site/core/build/build_threads.h"
#include "site/core/build/site_build.h"
#include "site/core/operations/web_module.h"
#include "site/core/project/project.h"
#include "tools/common/headless_build.h"
#include "tools/common/project_run.h"

namespace {

bool ParseThreadCount(const std::string& text, int& threads) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  threads = std::stoi(text);
  return true;
}

// A question only a default answered built its pages without that part.
void ReportDefaultAnswers() {
  for (const auto& [question, times] : vlm::DefaultAnswers())
    std::cerr << "vlm-build: only the default answered " << question << " (" << times << " times)\n";
}

int Usage() {
  std::fprintf(stderr, "usage: vlm-build [--full] [--threads N] PROJECT_FOLDER\n");
  return 2;
}

int Build(bool full) {
  vlm::TWeb_Module& module = *vlm::Project()->webModule;
  vlm::ResetPagesProcessed();
  const auto started = std::chrono::steady_clock::now();
  const bool built = full ? module.PrepareProject({}) : module.BuildSite({});
  if (!built) {
    std::cerr << "vlm-build: the build was refused, cancelled or failed\n";
    return 1;
  }
  vlm::FinishBuild(false, false);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
  std::printf("Last Build Time : %.2f sec  Pages Processed : %d\n", seconds.count(), vlm::PagesProcessed());
  if (const int missing = vlm::PagesNotWritten(); missing > 0) {
    std::cerr << "vlm-build: " << missing << " page(s) could not be written\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool full = false;
  int threads = 0;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--full")
      full = true;
    else if (arg == "--threads" && i + 1 < argc && ParseThreadCount(argv[i + 1], threads))
      ++i;
    else if (folder.empty() && !arg.starts_with("--"))
      folder = arg;
    else
      return Usage();
  }
  if (folder.empty()) return Usage();
  // The table files a build replaces are freed, and the table's copy in the
  // backup folder is made, after the build returns.
  vlm::ReleaseFilesAfterExit();
  vlm::SetBuildThreadCount(threads);
  const vlm::tools::HeadlessBuildPorts ports;

  const int status = vlm::tools::RunOnProject("vlm-build", folder, [&] {
    if (!vlm::Project()->webModule) {
      std::cerr << "vlm-build: the project has no operations module\n";
      return 2;
    }
    return Build(full);
  });
  ReportDefaultAnswers();
  return status;
}
