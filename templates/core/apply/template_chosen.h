// What follows a template chosen in the gallery: the template applied to the
// site, the editor's styles and the picture renewed, and the site built.
#pragma once

namespace vlm {

// Works on the open project; nothing without one.
void AfterTemplateChosen();

}  // namespace vlm
