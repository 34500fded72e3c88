/*
 * Callers reach the page area through one slot, whose implementation may change between calls.
 */
#include "site/core/ports/page_view_port.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

PageViewPort& pageViewPort() { return SlotWithDefault<PageViewPort>().get(); }
PageViewPort* setPageViewPort(PageViewPort* port) { return SlotWithDefault<PageViewPort>().set(port); }

}  // namespace vlm
