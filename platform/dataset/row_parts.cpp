/*
 * Cuts a range of items into contiguous parts, runs them in parallel and holds any exception back
 * until all have ended.
 */
#include "platform/dataset/row_parts.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace vlm {

void ForEachPart(std::size_t count, int threads, std::size_t minPerPart,
                 const std::function<void(std::size_t from, std::size_t to)>& work) {
  if (count == 0) return;
  // 1500 items at a minimum of 400 make 3 parts, even with 8 threads allowed.
  const std::size_t parts = std::clamp<std::size_t>(count / std::max<std::size_t>(minPerPart, 1), 1,
                                                    static_cast<std::size_t>(std::max(threads, 1)));
  std::vector<std::exception_ptr> errors(parts);
  auto run = [&](std::size_t part) {
    try {
      // Each part ends where the next begins: 10 items in 3 parts give 0-3, 3-6, 6-10.
      work(count * part / parts, count * (part + 1) / parts);
    } catch (...) {
      // An exception leaving a thread would end the program; each part writes only its own slot,
      // so no lock is needed.
      errors[part] = std::current_exception();
    }
  };
  {
    // Leaving this block joins the threads, so errors is complete when read below.
    std::vector<std::jthread> pool;
    for (std::size_t part = 1; part < parts; ++part) pool.emplace_back(run, part);
    run(0);
  }
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}

}  // namespace vlm
