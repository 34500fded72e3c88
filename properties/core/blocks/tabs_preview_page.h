// The preview page of the tabs dialog: the block's markup as the build
// writes it, inside the "[tabbed.ini]" (horizontal) or "[vtabbed.ini]"
// (vertical) skeleton of the program's dialogs_chrome.ini, styled from the
// dialog's current sections and switched by the site's tab script.
#pragma once
#include <string>
#include <string_view>

#include "properties/core/blocks/tab_block_params.h"

namespace vlm::props {

struct TabsPreviewValues {
  TabBlockParams params;  // the dialog's values
  std::string markup;     // the block's exported markup, without its style carrier
  // Horizontal tabs: the page area's Width and Height edits.
  std::string pageWidth, pageHeight;
  // Vertical tabs: the block's Width and Height edits.
  std::string blockWidth, blockHeight;
  int tableWidth = 0;        // the table's best width
  int titleHeight = 0;       // best height of the cell in row 0, column 0
  int pageCellHeight = 0;    // best height of the cell in row 1, column 0
  int titleColumnWidth = 0;  // vertical tabs: best width of the cell in row 0, column 1
  std::string scriptsUrl;    // the folder (ending "/") holding jquery.js and jquery_utils.js
  std::string charsetName;
  std::string pageBackground;  // "%PAGEBG%"
  bool siteRoot = false;       // the page lies in the web folder itself
};

std::string BuildTabsPreviewPage(std::string_view skeleton, const TabsPreviewValues& values);

// The block's markup in an exported page body: what follows its style
// carrier ("</xstyle>", or "</xvstyle>" for vertical tabs); "" without one.
std::string TabsMarkupOfExport(std::string_view body, bool vertical);

}  // namespace vlm::props
