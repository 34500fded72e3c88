// Starts another program with an argument list, without a shell and without
// waiting for it, so no argument can change what is run.
#pragma once
#include <string>
#include <vector>

namespace vlm {

class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  // True when the program was started.
  virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

ProcessStarter& processStarter();
ProcessStarter* setProcessStarter(ProcessStarter* starter);  // nullptr: back to "starts nothing"

}  // namespace vlm
