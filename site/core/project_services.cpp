/*
 * Keeps the project services in a replaceable slot that starts with the default ones.
 */
#include "site/core/project_services.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {
namespace {

PortSlot<ProjectServices>& Slot() {
  // Declared before the slot that is built on it, so it also outlives it.
  static ProjectServices defaults;
  static PortSlot<ProjectServices> slot(defaults);
  return slot;
}

}  // namespace

ProjectServices& projectServices() { return Slot().get(); }
ProjectServices* setProjectServices(ProjectServices* services) { return Slot().set(services); }

}  // namespace vlm
