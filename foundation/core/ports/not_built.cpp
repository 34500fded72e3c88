#include "foundation/core/ports/not_built.h"

#include <iostream>
#include <mutex>
#include <set>
#include <string>

namespace vlm {

void SayNotBuiltOnce(const char* service) {
  static std::mutex guard;
  static std::set<std::string> told;
  std::lock_guard lock(guard);
  if (told.insert(service).second) std::cerr << "vellomar: " << service << " is not available yet; skipped\n";
}

}  // namespace vlm
