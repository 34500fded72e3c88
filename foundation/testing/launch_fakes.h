// Recording fakes of the URL opener and the process starter, each installed
// for its lifetime (the previous port comes back afterwards).
#pragma once
#include <string>
#include <vector>

#include "foundation/core/ports/port_slot.h"
#include "foundation/core/ports/process_starter.h"
#include "foundation/core/ports/url_opener.h"

namespace vlm::testing {

class RecordingUrlOpener final : public UrlOpener {
 public:
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;

 private:
  ScopedPort<UrlOpener> installed_{setUrlOpener, *this};
};

struct StartedProcess {
  std::string program;
  std::vector<std::string> arguments;
};

class RecordingProcessStarter final : public ProcessStarter {
 public:
  bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return true;
  }
  std::vector<StartedProcess> started;

 private:
  ScopedPort<ProcessStarter> installed_{setProcessStarter, *this};
};

}  // namespace vlm::testing
