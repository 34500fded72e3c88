// Steps both previews of the template editor take on the page frame: the
// charset and banner picture in its head, the menus from the last build,
// the editable areas as boxes, the document type and editor scripts, the
// site name and the menus' ids.
#pragma once
#include <string>

#include "templates/core/template_editor/elements_preview.h"

namespace vlm::preview_steps {

std::string ReplaceFirstPresent(const std::string& s, const std::string& oldText, const std::string& newText);

// The charset meta after "<head>" and the banner picture in place.
std::string CharsetAndBanner(std::string frame, const ElementsPreviewSources& sources);

// The level-1 menu file with its pictures read from the site.
std::string Level1MenuFile(const ElementsPreviewSources& sources, bool& hasLevel2);
// The level-2 menu, "" when there is none.
std::string Level2Menu(const ElementsPreviewSources& sources);

// Site pictures relative to the template folder, the search form and
// language links filled, the menu script macros dropped (the menus of the
// last build bring their scripts) and every
// "<!--%area(name,width,height)%-->" as a marked box.
std::string PicturesSearchAndAreas(std::string frame, const ElementsPreviewSources& sources);

// The document type in front (unless the frame has one), the template's
// editor scripts in its head and a line break after "<body>".
std::string DocTypeAndEditorHead(std::string frame, const ElementsPreviewSources& sources);

// A frame with a picture slider loads the slider's scripts from the
// template folder.
std::string SliderScripts(const std::string& frame);

// One link to the web fonts the preview's style sheet uses, and the slider's
// pictures read from the site.
std::string FontsLinkAndSliderPictures(std::string frame, const std::string& sheet, bool xhtml,
                                       const ElementsPreviewSources& sources);

// The first menu links marked as the active ones.
std::string MarkActiveMenus(std::string frame);

}  // namespace vlm::preview_steps
