/*
 * Tells on stderr or in a message box that something is not available, and remembers in static
 * sets what was told already.
 */
#include "foundation/core/ports/not_built.h"

#include <iostream>
#include <mutex>
#include <set>
#include <string>

#include "foundation/core/ports/message_sink.h"
#include "foundation/core/ports/prompter.h"

namespace vlm {

void SayNotBuiltOnce(const char* service) {
  static std::mutex guard;
  static std::set<std::string> told;
  // Held during the output as well, so that lines from several threads do not mix.
  std::lock_guard lock(guard);
  if (told.insert(service).second) std::cerr << "vellomar: " << service << " is not available yet; skipped\n";
}

std::string NotInThisVersionText(const std::string& what) { return what + " is not in this version yet."; }

void SayNotInThisVersion(const std::string& what) { Ask(NotInThisVersionText(what), kButtonOk, kIconInformation); }

void SayNotInThisVersionOnce(const std::string& what) {
  static std::set<std::string> told;
  // second is false for a text already in the set, which skips the box.
  if (told.insert(what).second) SayNotInThisVersion(what);
}

}  // namespace vlm
