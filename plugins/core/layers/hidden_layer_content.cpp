/*
 * Names a hidden layer's two files by its number and writes the HTML one, whose path must stay the
 * one GenerateHiddenDiv loads.
 */
#include "plugins/core/layers/hidden_layer_content.h"

#include "plugins/core/layers/hidden_layer_css.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string HiddenLayerDocumentFile(const std::string& projectFolder, int id) {
  return projectFolder + "hiddivs/" + std::to_string(id) + ".rvf";
}

std::string HiddenLayerHtmlFile(const std::string& projectFolder, int id) {
  return projectFolder + "hiddivs/" + std::to_string(id) + ".html";
}

ContentExport WriteHiddenLayerContent(const TWebIni& settings, const std::string& storedDocument, int id,
                                      const ContentPage& page, const std::string& buttonCss) {
  // The tags around the button CSS are the marks by which the generator finds it and takes it out
  // of the content.
  return ExportContentToFile(settings, storedDocument, page, HiddenLayerHtmlFile(settings.ProjectFolder(), id),
                             "<buttons_css>" + buttonCss + "</buttons_css>");
}

// An empty id is accepted, since HiddenLayerId then falls back to the numbered name.
bool HiddenLayerIdRefused(const std::string& id) { return !id.empty() && !IsLayerId(id); }

}  // namespace vlm
