// Recording fakes of the URL opener and the process starter.
#pragma once
#include <string>
#include <vector>

#include "foundation/core/ports/process_starter.h"
#include "foundation/core/ports/url_opener.h"

namespace vlm::testing {

class RecordingUrlOpener final : public UrlOpener {
 public:
  RecordingUrlOpener() { previous_ = setUrlOpener(this); }
  ~RecordingUrlOpener() override { setUrlOpener(previous_); }
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;

 private:
  UrlOpener* previous_;
};

struct StartedProcess {
  std::string program;
  std::vector<std::string> arguments;
};

class RecordingProcessStarter final : public ProcessStarter {
 public:
  RecordingProcessStarter() { previous_ = setProcessStarter(this); }
  ~RecordingProcessStarter() override { setProcessStarter(previous_); }
  bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return true;
  }
  std::vector<StartedProcess> started;

 private:
  ProcessStarter* previous_;
};

}  // namespace vlm::testing
