/*
 * Holds the replaceable port that widget commands call; its default answers an empty tag, which
 * those commands treat as no change, so the document stays as it is.
 */
#include "shell/core/page_editor/plugin_editing_port.h"

#include "foundation/core/ports/not_built.h"
#include "foundation/core/ports/port_slot.h"

namespace vlm {

std::string PluginEditingPort::EditPlugin(const PluginEditRequest&) {
  SayNotBuiltOnce("widget editors");
  return {};
}

PluginEditingPort& pluginEditingPort() { return SlotWithDefault<PluginEditingPort>().get(); }
PluginEditingPort* setPluginEditingPort(PluginEditingPort* port) {
  return SlotWithDefault<PluginEditingPort>().set(port);
}

}  // namespace vlm
