// vlm-publish [--local] [--all|--except-media] [--clean] PROJECT_FOLDER
// Publishes a project's web folder without the window, through the same
// upload session: opens the project, lists what changed since the last
// upload, sends it to the project's target (its FTP account and the mirrors
// of "mirrors.ini" that take part, or with --local the local folder
// UPLOADTODIR_DIR, whatever the project chose), prints the log and writes
// "upload_log.txt". --all and --except-media pick the upload kind, --clean
// removes from the target what the site no longer has. Exit 0 when every
// listed file was sent, 1 when something failed or was refused, 2 when the
// project did not open.
#include <cstdio>
#include <iostream>
#include <string>

#include "generation/core/upload/upload_filter.h"
#include "publishing/core/mirrors/mirrors_ini.h"
#include "publishing/core/upload/upload_session.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"
#include "tools/common/project_run.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: vlm-publish [--local] [--all|--except-media] [--clean] PROJECT_FOLDER\n");
  return 2;
}

class ConsoleView final : public vlm::UploadView {
 public:
  void AddLogLine(const std::string& line) override { std::cout << line << "\n"; }
};

struct Options {
  bool local = false;
  bool clean = false;
  int kind = vlm::kUploadChangesOnly;
  std::string folder;
};

int Publish(const Options& options) {
  vlm::TWebIni& settings = *vlm::WebIni();
  const bool wasLocal = settings.UPLOADTODIR;
  if (options.local) settings.UPLOADTODIR = true;
  ConsoleView view;
  vlm::UploadSession session(view);
  session.uploadKind = options.kind;
  session.cleanUpOrphans = options.clean;
  if (vlm::Project()) vlm::ReadMirrorList(vlm::Project()->folder, session.mirrorsText);
  session.PrepareTarget("", "", false);
  std::cout << session.summary() << "\n";
  const bool sent = session.Upload(settings.UPLOADTODIR);
  session.Close();
  settings.UPLOADTODIR = wasLocal;
  return sent ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--local")
      options.local = true;
    else if (arg == "--all")
      options.kind = vlm::kUploadAll;
    else if (arg == "--except-media")
      options.kind = vlm::kUploadAllButMedia;
    else if (arg == "--clean")
      options.clean = true;
    else if (options.folder.empty() && !arg.starts_with("--"))
      options.folder = arg;
    else
      return Usage();
  }
  if (options.folder.empty()) return Usage();

  return vlm::tools::RunOnProject("vlm-publish", options.folder, [&] { return vlm::WebIni() ? Publish(options) : 2; });
}
