/*
 * Keeps the program's project link in one slot, which starts with an in-memory fallback and can be
 * given another link.
 */
#include "foundation/core/open_project_link.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {
namespace {

PortSlot<OpenProjectLink>& Slot() {
  static InMemoryProjectLink fallback;
  static PortSlot<OpenProjectLink> slot(fallback);
  return slot;
}

}  // namespace

OpenProjectLink& openProjectLink() { return Slot().get(); }
OpenProjectLink* setOpenProjectLink(OpenProjectLink* link) { return Slot().set(link); }

}  // namespace vlm
