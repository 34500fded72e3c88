#include "foundation/core/memory/heap_room.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vlm {

void PrepareHeapRoom(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
  // Below this a few hundred faults are not worth a call; above it glibc no
  // longer raises its threshold for serving a block by a mapping of its own.
  constexpr std::size_t kLeast = std::size_t{1} << 20, kMost = std::size_t{30} << 20;
  if (bytes < kLeast) return;
  bytes = std::min(bytes, kMost);
  // A block this large is served by a mapping of its own; freeing one raises
  // that threshold to its size (and the heap then keeps twice as much free
  // at its top), so the same request is then served from the heap.
  void* volatile mapped = std::malloc(bytes);
  std::free(mapped);
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  char* const block = static_cast<char*>(std::malloc(bytes));
  if (!block) return;
  if (mallinfo2().hblkhd == mappedBefore) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / page * page;
    // Huge pages where the system gives them: each fresh page costs a fault
    // of its own, and on a virtual machine the first touch of a page costs a
    // trap even after it was made present.
    if (end > start) {
      madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
      madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
    }
  }
  // Back to the heap's top, ready for the blocks to come.
  std::free(block);
#else
  (void)bytes;
#endif
}

}  // namespace vlm
