// Menus held back while the user edits (menu_update.h of the site model):
// Apply Menu Updates regenerates every pending language's menus at once.
#pragma once

namespace vlm {

class TWebIni;

// Rebuilds the menus of every language in MENUBUILD_PENDING (each rebuild
// takes its language off the list); answers how many were rebuilt.
int ApplyPendingMenuUpdates(TWebIni& settings);

}  // namespace vlm
