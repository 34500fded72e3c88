#include "plugins/core/layers/hidden_layer_content.h"

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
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
  ContentExport exported = ExportContentDocument(settings, storedDocument, page);
  if (!exported.ok) return exported;
  const std::string file = HiddenLayerHtmlFile(settings.ProjectFolder(), id);
  try {
    EnsureFolder(settings.ProjectFolder() + "hiddivs/");
    SaveTextFile(file, exported.html + "<buttons_css>" + buttonCss + "</buttons_css>");
  } catch (const std::exception& error) {
    return {.message = "Cannot write " + file + ": " + error.what()};
  }
  return exported;
}

bool HiddenLayerIdRefused(const std::string& id) { return !id.empty() && !IsLayerId(id); }

}  // namespace vlm
