// Copying an HTML page to another folder together with the pictures, style
// sheets and scripts it references locally, so that the copy works on its own.
#pragma once
#include <string>
#include <string_view>

#include "foundation/core/web/page_assets.h"

namespace vlm {

// Copies every asset that the quoted attribute values of the page's tags
// reference (including url(...) inside them and single-quoted names inside
// event handlers) and returns the text with those references rewritten.
std::string RewritePageAssets(std::string_view pageText, const AssetCopyTarget& target);

// Copies sourceFile as destFolder + destName (folders created as needed) and
// its assets into destFolder + assetFolder, and returns the rewritten text.
// With noSave the assets are copied but the page is not written. A missing
// source page gives "" and writes nothing; a failed write is reported
// through the message sink and gives "". With pageFolderOnly only assets
// inside the page's own folder are copied.
std::string CopyHtmlWithAssets(const std::string& sourceFile, const std::string& destFolder,
                               const std::string& destName, const std::string& assetFolder, bool noSave = false,
                               bool pageFolderOnly = false);

}  // namespace vlm
