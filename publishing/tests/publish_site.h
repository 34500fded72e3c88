// The fixture site opened as the program opens it, a local upload folder and
// a view that records what an upload session shows. The GUI tests name this
// folder's fixtures in VLM_PUBLISHING_FIXTURES.
#pragma once
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/text/encoding/scramble.h"
#include "platform/testing/ftp_server.h"
#include "platform/testing/temp_folder.h"
#include "publishing/core/upload/upload_session.h"
#include "publishing/core/upload/upload_view.h"
#include "site/core/project/open/open_result.h"
#include "site/core/settings/stored_passwords.h"
#include "site/core/settings/web_ini.h"
#include "site/testing/project_sandbox.h"

#ifndef VLM_PUBLISHING_FIXTURES
#define VLM_PUBLISHING_FIXTURES VLM_FIXTURES_DIR
#endif

namespace vlm::testing {

class RecordingUploadView final : public UploadView {
 public:
  void ShowStatus(int panel, const std::string& text) override { panels[panel] = text; }
  void ShowRowState(int row, const std::string& state) override {
    states.emplace_back(row, state);
    if (state == "uploaded" && onUploaded) onUploaded(++uploaded);
  }
  void AddLogLine(const std::string& line) override {
    log.push_back(line);
    if (onLogLine) onLogLine(line);
  }
  void ShowProgress(int position, int maximum) override {
    if (onProgress) onProgress(position, maximum);
  }

  std::map<int, std::string> panels;
  std::vector<std::pair<int, std::string>> states;
  std::vector<std::string> log;
  int uploaded = 0;
  std::function<void(int)> onUploaded;  // called with the count after each file sent
  std::function<void(int, int)> onProgress;
  std::function<void(const std::string&)> onLogLine;  // each log line, protocol lines included
};

class PublishSite {
 public:
  PublishSite() {
    std::filesystem::copy(FixturePath(VLM_PUBLISHING_FIXTURES, "site"), Folder(),
                          std::filesystem::copy_options::recursive);
    opened = OpenProject(box.Projects(), "Site", false, false);
    if (WebIni()) {
      WebIni()->UPLOADTODIR = true;
      WebIni()->UPLOADTODIR_DIR = TargetDir();
    }
  }
  ~PublishSite() { CloseProject(); }

  std::string Folder() const { return box.Projects() + "Site/"; }
  // The upload folder, one level below a scratch folder that holds "outside.txt".
  std::string TargetDir() const { return target.path() + "site/"; }
  std::string Web() const { return Folder() + "web/"; }
  std::string Read(const std::string& projectFile) const { return ReadFileBytes(Folder() + projectFile); }
  void WriteWeb(const std::string& relative, const std::string& bytes) const {
    box.root.Write(Web().substr(box.root.path().size()) + relative, bytes);
  }
  // Moves a web file's time one minute on.
  void Touch(const std::string& relative) const {
    const std::string path = Web() + relative;
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::minutes(1));
  }

  ProjectSandbox box;
  TempFolder target;
  int opened = 0;
};

// The site with a session over it, the list filled for the local folder.
class ListedSite : public PublishSite {
 public:
  ListedSite() {
    if (opened == kOpenOk) session.PrepareTarget("", "", false);
  }
  RecordingUploadView view;
  UploadSession session{view};
};

// A password as web.ini and mirrors.ini keep it.
// How often a text holds a part (counted without overlaps).
inline size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++count;
  return count;
}

inline std::string Stored(const std::string& password) {
  return ProtectForSave(ScrambleText(password), PasswordLegacy::kShifted);
}

// The open project aimed at the server's "/site/www".
inline void AimAt(const FtpServer& server, int sslType, bool trust = true) {
  TWebIni& ini = *WebIni();
  ini.UPLOADTODIR = false;
  ini.FTPHOST = "ftp://127.0.0.1:" + std::to_string(server.port());
  ini.FTPHOSTSUBDIR = "/site/www";
  ini.FTPUSERID = server.user();
  ini.FTPUSERPWD = Stored(server.password());
  ini.FTPSSL = sslType;
  ini.FTPPBSZ = sslType != 0;
  ini.FTPCAFILE = trust ? server.CertificateFile() : "";
}

}  // namespace vlm::testing
