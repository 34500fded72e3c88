// Work over many rows split into parts that run side by side.
#pragma once
#include <cstddef>
#include <functional>

namespace vlm {

// Runs Work(from, to) over the items [0, Count) in at most Threads parts of
// at least MinPerPart items each: the first part on the calling thread, the
// others on threads of their own. Once all have ended, rethrows the error of
// the first part that failed.
void ForEachPart(std::size_t count, int threads, std::size_t minPerPart,
                 const std::function<void(std::size_t from, std::size_t to)>& work);

}  // namespace vlm
