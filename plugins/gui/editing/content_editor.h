// What the dialogs that edit a widget's own content (hidden layers,
// randomizer entries) share: the page editor's styles for their mini
// editor, and the project's pictures for loading and saving the content.
#pragma once
#include <string>

#include "document/core/document.h"
#include "document/core/picture_resolver.h"
#include "foundation/core/colours/colours.h"

namespace vlm {

richdoc::SharedStyleSheet ContentEditorSheet();
richdoc::DefaultPictureResolver ContentPictureResolver(const std::string& projectFolder);
// The page editor's background colour (clNone without a page editor), which
// the mini editors of content shown in the page take too.
TColor MainEditorColour();
// The open project's folder; "" without one.
std::string OpenProjectFolder();

}  // namespace vlm
