/*
 * Builds the CSS background for a page and for the editor, each from a chain of sources that ends
 * in a fixed colour. When WebIni() returns null, the settings are left out of the chain.
 */
#include "site/core/pages/page_backgrounds.h"

#include "foundation/core/text/search/extract.h"
#include "platform/dataset/dataset.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string GetPageBackgroundCss(Dataset& page) {
  // The other two entries start empty and are passed over unless settings fill them.
  std::string candidates[3] = {page.FieldByName("W_PAGEBODYTAG").AsString()};
  if (const TWebIni* settings = WebIni()) {
    candidates[1] = settings->BACKGROUNDTAG;
    candidates[2] = settings->TEMPLATE_BACKGROUNDTAG;
  }
  for (const std::string& text : candidates) {
    if (text.find("background") == std::string::npos) continue;
    std::string declaration = ExtractBetweenWithMarkers(text, "background", ";", true);
    // An empty extraction moves on to the next source instead of ending the search.
    if (!declaration.empty()) return declaration;
  }
  return "background: #ffffff;";
}

std::string GetEditorBackgroundCss(std::string_view editorColour) {
  std::string colour = editorColour.empty() ? "FFFFFF" : std::string(editorColour);
  if (const TWebIni* settings = WebIni();
      settings != nullptr && !settings->EDITOR_BG.empty() && settings->EDITOR_BG != "none")
    colour = settings->EDITOR_BG;
  return "background: #" + colour + ";";
}

}  // namespace vlm
