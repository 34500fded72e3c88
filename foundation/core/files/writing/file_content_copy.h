// Copying the bytes of one open file to the end of another, with system
// calls only: the atomic writer copies with it, and so does the keeper
// process, which may call nothing that takes a lock.
#pragma once
#include <cstdint>
#include <span>

namespace vlm {

// Appends `length` bytes of `from`, from `offset` on, to `to`: the whole of
// `from` into an empty `to` shares its blocks where the file system can (a
// reflink: nothing is copied, and a later write to either file leaves the
// other as it was); else the system copies them without passing them
// through this process where it can, else through `buffer`. 0, or the errno
// of the failure (EIO for a source that ends early).
int CopyFileContent(int from, std::uint64_t offset, std::uint64_t length, int to, std::span<char> buffer);

}  // namespace vlm
