// Room on the heap made ready at once for many small blocks about to be made
// together, such as the rows of a large table: the heap grows in one step and
// its pages are made present in one call, instead of one page fault for each
// fresh page as the blocks are made. Where a page fault is dear (a virtual
// machine), the faults cost more than decoding the rows.
#pragma once
#include <cstddef>

namespace vlm {

// Readies about `bytes` (at most a few dozen megabytes) at the heap's top;
// does nothing for a small amount or where the system cannot.
void PrepareHeapRoom(std::size_t bytes);

}  // namespace vlm
