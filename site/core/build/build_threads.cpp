/*
 * Settles the thread count in steps: an asked count of 0 or more beats the settings, and a result
 * of 0 or less becomes the CPU count.
 */
#include "site/core/build/build_threads.h"

#include <algorithm>
#include <atomic>

#include "foundation/core/system/usable_cpus.h"
#include "site/core/settings/vlm_ini.h"

namespace vlm {
namespace {

std::atomic<int> asked{-1};

}  // namespace

int BuildThreadCount() {
  int threads = asked.load();
  if (threads < 0) threads = VlmIni() ? VlmIni()->BUILDTHREADS : 0;
  if (threads <= 0) threads = UsableCpuCount();
  return std::max(threads, 1);
}

void SetBuildThreadCount(int threads) { asked = threads; }

}  // namespace vlm
