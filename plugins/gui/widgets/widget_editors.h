// The dialogs of the widget kinds built so far, as the editing dispatcher
// opens them.
#pragma once

namespace vlm {

class PluginEditors;

void AddWidgetEditors(PluginEditors& editors);

}  // namespace vlm
