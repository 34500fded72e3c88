// The program-wide slots of the site model's ports.
#include "foundation/core/ports/port_slot.h"
#include "site/core/changed_sub_pages.h"
#include "site/core/page_backup_port.h"
#include "site/core/operations_module_port.h"

namespace vlm {
namespace {

PageBackupPort noBackup;
PortSlot<PageBackupPort> backupSlot(noBackup);
OperationsModulePort noModule;
PortSlot<OperationsModulePort> moduleSlot(noModule);

}  // namespace

PageBackupPort& pageBackupPort() { return backupSlot.get(); }
PageBackupPort* setPageBackupPort(PageBackupPort* port) { return backupSlot.set(port); }
OperationsModulePort& operationsModulePort() { return moduleSlot.get(); }
OperationsModulePort* setOperationsModulePort(OperationsModulePort* port) { return moduleSlot.set(port); }

std::string& ChangedSubPageIds() {
  static std::string ids;
  return ids;
}

}  // namespace vlm
