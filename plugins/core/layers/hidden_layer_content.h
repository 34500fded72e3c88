// A hidden layer's content in the project's hiddivs/ folder: the page
// document (<ID>.rvf) the dialog edits, and its HTML export (<ID>.html) with
// the buttons' CSS that the generator reads.
#pragma once
#include <string>

#include "generation/core/pipeline/stored_content_export.h"

namespace vlm {

std::string HiddenLayerDocumentFile(const std::string& projectFolder, int id);
std::string HiddenLayerHtmlFile(const std::string& projectFolder, int id);

// Exports StoredDocument and writes hiddivs/<ID>.html with the button CSS
// appended; the document itself is the caller's to save.
ContentExport WriteHiddenLayerContent(const TWebIni& settings, const std::string& storedDocument, int id,
                                      const ContentPage& page, const std::string& buttonCss);

// An id the dialog refuses: the id names the element and the layer's CSS
// block, so only a letter followed by letters, digits, "_" or "-" is taken.
bool HiddenLayerIdRefused(const std::string& id);

}  // namespace vlm
