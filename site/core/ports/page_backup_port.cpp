/*
 * Getter and setter share one slot, so a backup goes to the implementation installed at that
 * moment.
 */
#include "site/core/ports/page_backup_port.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

PageBackupPort& pageBackupPort() { return SlotWithDefault<PageBackupPort>().get(); }
PageBackupPort* setPageBackupPort(PageBackupPort* port) { return SlotWithDefault<PageBackupPort>().set(port); }

}  // namespace vlm
