/*
 * Holds one program-wide callback, which does nothing until it is set.
 */
#include "site/core/ports/linked_views_refill.h"

namespace vlm {
namespace {

std::function<void()>& Refill() {
  static std::function<void()> refill;
  return refill;
}

}  // namespace

void SetLinkedViewsRefill(std::function<void()> refill) { Refill() = std::move(refill); }

void RefillLinkedViews() {
  // Runs a copy, so a callback that installs another one does not destroy itself while running.
  if (const std::function<void()> refill = Refill()) refill();
}

}  // namespace vlm
