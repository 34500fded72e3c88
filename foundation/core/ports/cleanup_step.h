// Steps a destructor takes that call out (event handlers, ports, file
// removal) run through here: an exception must never leave a destructor,
// because during unwinding that ends the program. A failing step is told
// once through the message sink and the destructor goes on with its next step.
//
//   ~TableWalk() {
//     RunCleanupStep("Restoring the page table's display", [&] { pages_.EnableControls(); });
//   }
#pragma once
#include <functional>
#include <string_view>

namespace vlm {

void RunCleanupStep(std::string_view what, const std::function<void()>& step) noexcept;

}  // namespace vlm
