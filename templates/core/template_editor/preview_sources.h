// Reading what the template editor's elements preview shows from the open
// project: the page header and template button drawn as samples, the
// sample blocks, the menus the last build made, the banner picture, the
// site name and the template's editor scripts.
#pragma once
#include <string>

#include "templates/core/template_editor/elements_preview.h"

namespace vlm {

class Dataset;

// Pages stands on the page being edited (its charset and first language
// choose the menus). Frame and Css are the editors' texts; the two blocks
// the editor's own page header and button settings.
ElementsPreviewSources ReadElementsPreviewSources(TWebIni& settings, const std::string& programFolder, Dataset& pages,
                                                  const std::string& frame, const std::string& css,
                                                  const std::string& pageHeaderBlock, const std::string& buttonBlock);

// Writes the preview into the template folder: nfx.html and its style
// sheet; stylesnf.css is merged with the text styles (Override stands for
// textstyles.css when not empty). The address to load, with its stamp.
std::string WritePreviewFiles(TWebIni& settings, const PreviewFiles& files, const std::string& textStylesOverride,
                              const std::string& stamp, const std::string& sheetName = "stylesnf.css");

}  // namespace vlm
