#include "foundation/core/system/usable_cpus.h"

#include <sched.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <thread>
#include <vector>

#include "foundation/core/system/cpu_quota.h"

namespace vlm {
namespace {

// The CPUs in the calling thread's affinity mask; a mask larger than the
// system's CPU count is asked for again with more room.
int AffinityCpuCount() {
  for (std::size_t cpus = 1024; cpus <= (std::size_t{1} << 18); cpus *= 8) {
    std::vector<unsigned long> mask(cpus / (sizeof(unsigned long) * CHAR_BIT));
    if (::sched_getaffinity(0, mask.size() * sizeof(unsigned long), reinterpret_cast<cpu_set_t*>(mask.data())) == 0) {
      int count = 0;
      for (const unsigned long word : mask) count += std::popcount(word);
      return count;
    }
    if (errno != EINVAL) break;
  }
  return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace

int UsableCpuCount() {
  int cpus = AffinityCpuCount();
  if (const std::optional<int> quota = ProcessCpuQuota()) cpus = std::min(cpus, *quota);
  return std::max(cpus, 1);
}

}  // namespace vlm
