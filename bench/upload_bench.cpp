// Publishing speed against a reference client: one proftpd on 127.0.0.1
// receives the same web folder (many small files and a few large ones) from
// Vellomar's upload and from lftp's `mirror -R` (with its defaults and with
// temporary files, which is how Vellomar stores), over plain FTP and over
// explicit TLS. Prints files/s, MB/s, Vellomar's ratio to each lftp run and
// the time of a second run that finds nothing to send.
//
//   upload_bench [SMALL_FILES [LARGE_MB]]     (defaults 2000 and 50)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "foundation/core/text/scramble.h"
#include "platform/testing/command_output.h"
#include "platform/testing/ftp_server.h"
#include "publishing/core/upload/upload_session.h"
#include "publishing/core/upload/upload_view.h"
#include "site/core/project/open_project.h"
#include "site/core/project/open_result.h"
#include "site/core/settings/stored_passwords.h"
#include "site/core/settings/web_ini.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Site {
  int files = 0;
  double megabytes = 0;
};

// Deterministic contents, so every run sends the same bytes.
Site MakeWebFolder(const fs::path& web, int smallFiles, int largeMb) {
  std::mt19937 random(20261214);
  Site site;
  auto write = [&](const fs::path& path, size_t size) {
    fs::create_directories(path.parent_path());
    std::string bytes(size, ' ');
    for (char& c : bytes) c = static_cast<char>('a' + random() % 26);
    std::ofstream(path, std::ios::binary) << bytes;
    ++site.files;
    site.megabytes += size / (1024.0 * 1024.0);
  };
  for (int i = 0; i < smallFiles; ++i)
    write(web / ("folder" + std::to_string(i % 40)) / ("page" + std::to_string(i) + ".html"),
          1024 + random() % (19 * 1024));
  for (int i = 0; i < 4; ++i)
    write(web / "media" / ("video" + std::to_string(i) + ".mp4"), static_cast<size_t>(largeMb) * 1024 * 1024);
  return site;
}

double Seconds(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// One Vellomar upload of the open project's web folder; false when files failed.
bool UploadWithVellomar(const vlm::testing::FtpServer& server, bool tls, const std::string& remote) {
  vlm::TWebIni& ini = *vlm::WebIni();
  ini.UPLOADTODIR = false;
  ini.FTPHOST = "ftp://127.0.0.1:" + std::to_string(server.port());
  ini.FTPHOSTSUBDIR = remote;
  ini.FTPUSERID = server.user();
  ini.FTPUSERPWD = vlm::ProtectForSave(vlm::ScrambleText(server.password()), vlm::PasswordLegacy::kShifted);
  ini.FTPSSL = tls ? 1 : 0;
  ini.FTPPBSZ = tls;
  ini.FTPCAFILE = tls ? server.CertificateFile() : "";
  vlm::UploadView view;
  vlm::UploadSession session(view);
  session.PrepareTarget("", "", false);
  const size_t listed = session.entries().size();
  session.Upload(false);
  session.Close();
  return session.counters().filesSent == static_cast<int>(listed);
}

// One lftp mirror of the web folder; the password goes through the environment.
bool UploadWithLftp(const vlm::testing::FtpServer& server, bool tls, bool tempFiles, const std::string& web,
                    const std::string& remote) {
  setenv("LFTP_PASSWORD", server.password().c_str(), 1);
  std::string settings = "set cmd:fail-exit yes; set net:max-retries 2; ";
  settings += tls ? "set ftp:ssl-force yes; set ftp:ssl-protect-data yes; set ssl:ca-file " + server.CertificateFile() +
                        "; "
                  : "set ftp:ssl-allow no; ";
  if (tempFiles) settings += "set xfer:use-temp-file yes; ";
  const std::string command = "lftp --env-password -u " + server.user() + " -p " + std::to_string(server.port()) +
                              " -e \"" + settings + "mirror -R --no-perms " + web + " " + remote +
                              "; quit\" 127.0.0.1";
  const vlm::testing::CommandResult result = vlm::testing::RunCommand(command);
  if (result.exitCode != 0) std::fprintf(stderr, "lftp: %s\n", result.output.c_str());
  return result.exitCode == 0;
}

void Report(const char* tool, const char* mode, const Site& site, double seconds, double noChange, double reference) {
  std::printf("%-26s %-5s %8.1f files/s %8.1f MB/s  %5.2fx lftp  no-change run %6.2f s\n", tool, mode,
              site.files / seconds, site.megabytes / seconds, reference > 0 ? reference / seconds : 1.0, noChange);
}

}  // namespace

int main(int argc, char** argv) {
  const int smallFiles = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int largeMb = argc > 2 ? std::atoi(argv[2]) : 50;
  const fs::path root = fs::temp_directory_path() / ("upload_bench_" + std::to_string(getpid()));
  setenv("VELLOMAR_HOME", (root / "app").c_str(), 1);
  fs::create_directories(root);
  fs::copy(VLM_PUBLISH_SITE, root / "site", fs::copy_options::recursive);
  fs::remove_all(root / "site" / "web");
  const Site site = MakeWebFolder(root / "site" / "web", smallFiles, largeMb);
  const std::string web = (root / "site" / "web").string() + "/";
  std::printf("%d files, %.1f MB, one proftpd on 127.0.0.1\n", site.files, site.megabytes);
  std::fflush(stdout);  // the server's child process must not print it again

  std::unique_ptr<vlm::testing::FtpServer> server;
  try {
    server = std::make_unique<vlm::testing::FtpServer>();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "upload_bench: no FTP server: %s\n", error.what());
    return 1;
  }
  if (vlm::OpenProject(root.string() + "/", "site", false, false) != vlm::kOpenOk) {
    std::fprintf(stderr, "upload_bench: the project did not open\n");
    return 1;
  }
  int failures = 0;
  for (const bool tls : {false, true}) {
    const char* mode = tls ? "TLS" : "plain";
    const std::string suffix = tls ? "tls" : "plain";
    double lftpSeconds[2] = {0, 0};
    for (const bool tempFiles : {false, true}) {
      const std::string remote = "/lftp-" + suffix + (tempFiles ? "-temp" : "");
      bool ok = true;
      const double seconds = Seconds([&] { ok = UploadWithLftp(*server, tls, tempFiles, web, remote); });
      const double again = Seconds([&] { ok = UploadWithLftp(*server, tls, tempFiles, web, remote) && ok; });
      failures += ok ? 0 : 1;
      lftpSeconds[tempFiles] = seconds;
      Report(tempFiles ? "lftp mirror -R, temp files" : "lftp mirror -R", mode, site, seconds, again, 0);
    }
    const std::string remote = "/vellomar-" + suffix;
    bool ok = true;
    const double seconds = Seconds([&] { ok = UploadWithVellomar(*server, tls, remote); });
    const double again = Seconds([&] { ok = UploadWithVellomar(*server, tls, remote) && ok; });
    failures += ok ? 0 : 1;
    Report("Vellomar", mode, site, seconds, again, lftpSeconds[0]);
    Report("  against temp files", mode, site, seconds, again, lftpSeconds[1]);
    // The next mode starts with an empty history.
    fs::remove(root / "site" / "webupload.txt");
    fs::remove(root / "site" / "onserver.txt");
  }
  vlm::CloseProject();
  server.reset();
  fs::remove_all(root);
  if (failures) std::fprintf(stderr, "upload_bench: %d runs did not send every file\n", failures);
  return failures ? 1 : 0;
}
