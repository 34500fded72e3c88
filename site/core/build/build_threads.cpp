#include "site/core/build/build_threads.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "site/core/settings/vlm_ini.h"

namespace vlm {
namespace {

std::atomic<int> asked{-1};

}  // namespace

int BuildThreadCount() {
  int threads = asked.load();
  if (threads < 0) threads = VlmIni() ? VlmIni()->BUILDTHREADS : 0;
  if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
  return std::max(threads, 1);
}

void SetBuildThreadCount(int threads) { asked = threads; }

}  // namespace vlm
