/*
 * Forks, caps the child with setrlimit and runs the job there; the answer comes back as the exit
 * status, 0 for true and 1 for false, so nothing the job changes in memory reaches the parent.
 */
#include "platform/testing/limited_child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace vlm::testing {

rlim_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  // The kernel gives VmSize in kB and stoull stops at the unit: "2048 kB" gives 2097152.
  while (std::getline(status, line))
    if (line.rfind("VmSize:", 0) == 0) return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
  return 0;
}

std::optional<bool> RunInLimitedChild(const ChildLimits& limits, const std::function<bool()>& job) {
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limits.fileSize, limits.fileSize};
    const rlimit addressSpace{limits.addressSpace, limits.addressSpace};
    // Statuses above 1 carry no answer: 3 when a limit could not be set, 2 when the job threw.
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0 || ::setrlimit(RLIMIT_AS, &addressSpace) != 0) ::_exit(3);
    try {
      ::_exit(job() ? 0 : 1);
    } catch (...) {
      ::_exit(2);
    }
  }
  int status = 0;
  // A signal can interrupt the wait, and status is valid only once waitpid has returned the child.
  while (::waitpid(child, &status, 0) < 0) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

}  // namespace vlm::testing
