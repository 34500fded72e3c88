/*
 * Reads and replaces the operations module port through one shared slot, so callers need not know
 * which implementation answers.
 */
#include "site/core/ports/operations_module_port.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

OperationsModulePort& operationsModulePort() { return SlotWithDefault<OperationsModulePort>().get(); }
OperationsModulePort* setOperationsModulePort(OperationsModulePort* port) {
  return SlotWithDefault<OperationsModulePort>().set(port);
}

}  // namespace vlm
