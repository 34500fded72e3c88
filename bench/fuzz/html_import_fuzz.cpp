// libFuzzer target: any bytes through the HTML importer's readers. A broken
// invariant aborts, so the fuzzer keeps the input that shows it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/core/import/import_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = vlm::ExerciseHtmlImport(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!problem.empty()) {
    std::fprintf(stderr, "html-import: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
