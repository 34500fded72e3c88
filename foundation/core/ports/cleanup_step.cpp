#include "foundation/core/ports/cleanup_step.h"

#include <exception>
#include <string>

#include "foundation/core/ports/message_sink.h"

namespace vlm {

void RunCleanupStep(std::string_view what, const std::function<void()>& step) noexcept {
  std::string reason;
  try {
    step();
    return;
  } catch (const std::exception& e) {
    reason = e.what();
  } catch (...) {
    reason = "unknown error";
  }
  try {
    ShowMessage(std::string(what) + ": " + reason, kIconError);
  } catch (...) {
    // The sink itself failed; there is no one left to tell.
  }
}

}  // namespace vlm
