// The program-wide slots of the site model's ports.
#include "foundation/core/ports/port_slot.h"
#include "site/core/changed_sub_pages.h"
#include "site/core/page_backup_port.h"
#include "site/core/operations_module_port.h"

namespace vlm {
// Getter and setter name the same slot type, so both work on one slot per port.
PageBackupPort& pageBackupPort() { return SlotWithDefault<PageBackupPort>().get(); }
PageBackupPort* setPageBackupPort(PageBackupPort* port) { return SlotWithDefault<PageBackupPort>().set(port); }
OperationsModulePort& operationsModulePort() { return SlotWithDefault<OperationsModulePort>().get(); }
OperationsModulePort* setOperationsModulePort(OperationsModulePort* port) {
  return SlotWithDefault<OperationsModulePort>().set(port);
}

// Built at the first call and returned by reference, so what one caller appends is seen by all the
// others.
std::string& ChangedSubPageIds() {
  static std::string ids;
  return ids;
}

}  // namespace vlm
