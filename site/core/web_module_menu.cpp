#include "site/core/web_module.h"

namespace vlm {

// The menu commands come with the page operations; until then the module
// answers them without acting.
void TWeb_Module::ToggleMenuVisibility() {}
void TWeb_Module::RefreshPageState(bool) {}

}  // namespace vlm
