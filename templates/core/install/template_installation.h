// Installing a template style into a project: the style folder copied over
// the project's template copy (keeping the user's administration CSS and own
// rules), the pristine frame and CSS restored, and the style's switches
// carried into the project settings and the program's output values.
#pragma once
#include <string>

namespace vlm {

class TWebIni;

// With copyStyleFolder false the switches are read again from the project's
// existing copy and nothing is copied (a missing style folder has the same
// effect); keepUserFiles false deletes the user's customisation files first.
// Holding Shift also converts the template to the third blocks layout and
// writes it back into the store.
void InstallTemplate(TWebIni& settings, const std::string& projectFolder, const std::string& templateName,
                     const std::string& styleName, bool copyStyleFolder, bool keepUserFiles);

// The style's picture in the main window's template picture.
void LoadTemplateThumbnail(const std::string& styleFolder);

}  // namespace vlm
