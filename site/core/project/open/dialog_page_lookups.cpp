/*
 * Gives the settings dialog code its charset names and editor background through callbacks, so it
 * needs no direct call into the page code.
 */
#include "site/core/project/open/dialog_page_lookups.h"

#include <utility>

#include "foundation/core/settings/dialog_page.h"
#include "site/core/pages/page_backgrounds.h"
#include "site/core/pages/page_charset.h"

namespace vlm {

void InstallDialogPageLookups(std::function<std::string()> editorColour) {
  SetDialogPageLookups({[](int charsetId) { return GetCharsetName(charsetId); },
                        [editorColour = std::move(editorColour)] {
                          // The colour is asked for at each lookup, so later changes show; without
                          // a colour function an empty text is passed.
                          return GetEditorBackgroundCss(editorColour ? editorColour() : std::string());
                        }});
}

}  // namespace vlm
