// Gives the dialog pages of the foundation the two look-ups of the open site.
#pragma once
#include <functional>
#include <string>

namespace vlm {

// Installs GetCharsetName and GetEditorBackgroundCss as the dialog pages'
// look-ups, once at program start. editorColour answers the page editor's
// colour (six hex digits, "" for its default); without an editor it is left
// empty and the default colour applies.
void InstallDialogPageLookups(std::function<std::string()> editorColour = {});

}  // namespace vlm
