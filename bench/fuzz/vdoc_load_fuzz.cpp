// libFuzzer target: any bytes as a stored page document.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/core/vdoc_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem =
      vlm::richdoc::ExerciseVdocLoad(std::string_view(reinterpret_cast<const char*>(data), size));
  // An empty text means every check held. Otherwise the message is printed first, because abort
  // ends the process and libFuzzer then saves the input.
  if (!problem.empty()) {
    std::fprintf(stderr, "vdoc: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
