// The libFuzzer program of one target, named by VLM_FUZZ_TARGET. A broken
// invariant aborts, so the fuzzer keeps the input that shows it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vlm::fuzz::FuzzTarget* const target = vlm::fuzz::FindFuzzTarget(VLM_FUZZ_TARGET);
  if (target == nullptr) {
    std::fprintf(stderr, "no fuzz target named %s\n", VLM_FUZZ_TARGET);
    std::abort();
  }
  const std::string problem = target->run(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", VLM_FUZZ_TARGET, problem.c_str());
    std::abort();
  }
  return 0;
}
