// Running a piece of a test in a child process under resource limits, so a
// test can show what happens when the disk refuses to grow a file or memory
// runs out, without the limit touching the test runner itself.
#pragma once
#include <sys/resource.h>

#include <functional>
#include <optional>

namespace vlm::testing {

struct ChildLimits {
  rlim_t fileSize = RLIM_INFINITY;      // largest file the child may write, in bytes
  rlim_t addressSpace = RLIM_INFINITY;  // the child's virtual memory, in bytes
};

// The virtual memory this process uses now, in bytes (0 when unknown): a
// base for an address-space limit that leaves the job a known margin.
rlim_t AddressSpaceInUse();

// The job's answer; nothing when the child ended another way (an uncaught
// exception, an abort, a signal). A write past the file-size limit fails
// with EFBIG instead of killing the child.
std::optional<bool> RunInLimitedChild(const ChildLimits& limits, const std::function<bool()>& job);

}  // namespace vlm::testing
