/*
 * Keeps the current plugin hooks in one shared slot, which starts with the do-nothing default;
 * both functions reach the same slot.
 */
#include "specialpages/core/admin/plugin_hooks.h"

#include "foundation/core/ports/port_slot.h"

namespace vlm {

AdminPluginHooks& adminPluginHooks() { return SlotWithDefault<AdminPluginHooks>().get(); }
AdminPluginHooks* setAdminPluginHooks(AdminPluginHooks* hooks) { return SlotWithDefault<AdminPluginHooks>().set(hooks); }

}  // namespace vlm
