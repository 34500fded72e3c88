/*
 * Hands out and replaces the current project link; both functions use the same slot, whose default
 * is the in-memory link.
 */
#include "foundation/core/files/paths/open_project_link.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

OpenProjectLink& openProjectLink() { return SlotWithDefault<OpenProjectLink, InMemoryProjectLink>().get(); }
OpenProjectLink* setOpenProjectLink(OpenProjectLink* link) {
  return SlotWithDefault<OpenProjectLink, InMemoryProjectLink>().set(link);
}

}  // namespace vlm
