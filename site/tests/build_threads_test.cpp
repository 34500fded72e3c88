// An automatic build thread count follows the CPUs the process may use, as
// `taskset -c 0,1 vlm-build` narrows them to two.
#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <thread>

#include "foundation/core/system/cpu_quota.h"
#include "site/core/build/build_threads.h"

namespace vlm {
namespace {

// Runs `check` on a thread that may run only on the first `count` CPUs
// this one may use, as taskset starts a program; false where it may use
// fewer.
template <typename Check>
bool OnFirstCpus(int count, Check check) {
  cpu_set_t mine, chosen;
  CPU_ZERO(&mine);
  CPU_ZERO(&chosen);
  if (::sched_getaffinity(0, sizeof mine, &mine) != 0) return false;
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
    if (!CPU_ISSET(cpu, &mine)) continue;
    CPU_SET(cpu, &chosen);
    ++taken;
  }
  if (CPU_COUNT(&chosen) < count) return false;
  std::thread([&] {
    ASSERT_EQ(::sched_setaffinity(0, sizeof chosen, &chosen), 0);
    check();
  }).join();
  return true;
}

TEST(BuildThreads, AnAutomaticCountIsTheCpusTheProcessMayUse) {
  SetBuildThreadCount(0);
  for (const int cpus : {2, 1}) {
    // A CPU quota of the machine's control group may allow fewer.
    const int expected = std::min(cpus, ProcessCpuQuota().value_or(cpus));
    const bool ran = OnFirstCpus(cpus, [&] { EXPECT_EQ(BuildThreadCount(), expected) << cpus << " CPU(s)"; });
    if (!ran) GTEST_LOG_(INFO) << "this process may run on fewer than " << cpus << " CPUs";
  }
  SetBuildThreadCount(-1);
}

}  // namespace
}  // namespace vlm
