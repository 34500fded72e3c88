/*
 * Gives access to the installed editing services, with getter and setter sharing one slot chosen
 * by type.
 */
#include "site/core/ports/editing_services.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

EditingServices& editingServices() { return SlotWithDefault<EditingServices>().get(); }
EditingServices* setEditingServices(EditingServices* services) {
  return SlotWithDefault<EditingServices>().set(services);
}

}  // namespace vlm
