// The preview menu of the main window: one item per installed browser, then
// the online preview.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "site/core/build/browser_preview.h"

class QAction;
class QMenu;

namespace vlm {

// Adds a radio item per browser (its caption; the program path as tool tip;
// the picture index in the "imageIndex" property, for the window's picture
// list), a separator and `onlinePreview`. Choosing a browser calls onChosen
// with its program path.
void FillBrowserMenu(QMenu& menu, const std::vector<BrowserEntry>& browsers, QAction* onlinePreview,
                     std::function<void(const std::string& programPath)> onChosen);

}  // namespace vlm
