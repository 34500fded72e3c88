// A page's background shown in the page editor: which picture, style and
// colour the editor gets, copying a missing picture from the project's
// images/ folder into the site, and the program-wide state the editor's
// background painting reads.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "document/core/graphic.h"
#include "document/core/picture_resolver.h"
#include "foundation/core/colours/colours.h"

namespace vlm {

// What the editor shows behind the page; a headless stand-in for the editor.
struct EditorBackground {
  TColor colour = clNone;
  std::optional<richdoc::Graphic> bitmap;
  int style = 0;  // document background style (richdoc::kBackground…)
};

// Read by the editor's background painting; written by every background shown.
struct EditorBackgroundState {
  int repeatKind = 0;
  int positionCode = 0;
  int contentWidth = 0;  // the page area's width when the background was shown
  std::string lastCss;   // the CSS shown last; the same CSS again shows nothing new
};
EditorBackgroundState& editorBackgroundState();

// Where the page's background comes from besides its own CSS.
struct PageBackgroundSource {
  std::string projectFolder;       // ends with "/"
  std::string defaultBackground;   // the project's BACKGROUNDTAG
  std::string templateBackground;  // the template's background CSS
  int browserWidth = 0;
  richdoc::PictureSizeProbe probe;  // a picture it cannot read is not shown
};

// Shows the background of Css (the page's body tag or style; empty: the
// project's default, and without a picture or colour the template's). Folder
// is the page's folder inside web/ ("" or ending with "/"). Nothing happens
// for a null editor, or for the CSS shown last unless Force, which also
// copies the picture from images/ again.
void ShowPageBackgroundInEditor(EditorBackground* editor, std::string_view css, const std::string& folder, bool force,
                                const PageBackgroundSource& source);

}  // namespace vlm
