// The CSS background of a page and of the page editor.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class Dataset;

// The "background…;" declaration of the page's body tag, else of the
// project's BACKGROUNDTAG, else of the template's page background;
// "background: #ffffff;" when none has one.
std::string GetPageBackgroundCss(Dataset& page);
// "background: #" + EDITOR_BG when set (and not "none"), else the editor's
// own colour (six hex digits; "" for its default, white).
std::string GetEditorBackgroundCss(std::string_view editorColour);

}  // namespace vlm
