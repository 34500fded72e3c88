/*
 * Passes the page view's area edit request to the area randomizer editor.
 */
#include "plugins/gui/randomizer/area_editor_services.h"

#include "plugins/gui/randomizer/randomizer_dialog.h"

namespace vlm {

// The vlm:: prefix selects the free function; without it the method would call itself.
void AreaEditorServices::EditAreaRandomizer(const std::string& request) { vlm::EditAreaRandomizer(request); }

}  // namespace vlm
