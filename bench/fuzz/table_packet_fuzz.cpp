// libFuzzer targets for the page table's readers: table-xml feeds any bytes
// as a table file (the readers tell the form by content); table-compact
// feeds them as the payload of a compact file with a true checksum. A broken
// invariant aborts, so the fuzzer keeps the input that shows it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/core/dataset/packet_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
#ifdef VLM_FUZZ_COMPACT_PAYLOAD
  const std::string problem = vlm::ExerciseCompactPayload(bytes);
#else
  const std::string problem = vlm::ExerciseTablePacket(bytes);
#endif
  if (!problem.empty()) {
    std::fprintf(stderr, "table packet: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
