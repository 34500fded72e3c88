/*
 * Gives access to a PageViewPort through one slot, created on first use with a default-constructed
 * port as its fallback.
 */
#include "site/core/page_view_port.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {
namespace {

PortSlot<PageViewPort>& Slot() {
  static PageViewPort fallback;
  static PortSlot<PageViewPort> slot(fallback);
  return slot;
}

}  // namespace

PageViewPort& pageViewPort() { return Slot().get(); }
PageViewPort* setPageViewPort(PageViewPort* port) { return Slot().set(port); }

}  // namespace vlm
