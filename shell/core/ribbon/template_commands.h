// The Project Template page's commands: the template editor entry points
// (tab, element, variant of each), the editable images, the screenshot of
// the template and the favicon removal.
#pragma once
#include <span>
#include <string>

#include "shell/core/ribbon/ribbon_services.h"

namespace vlm {

class TWebIni;

struct TemplateEditorAction {
  const char* objectName;
  const char* caption;
  int tab, element, variant;
};
// The actions that open the template editor at a fixed place.
std::span<const TemplateEditorAction> TemplateEditorActions();

// The template editor's element of the headline: 5 when the template shows
// the site name as text, else 1.
int HeadlineElement(const TWebIni& settings);
// Opens the template editor at the headline, with the floating editor's
// element code as variant (0 for the ribbon's own entries).
void OpenHeadlineEditor(int variant);
// Opens the template editor for the action of that object name.
bool RunTemplateEditorAction(const std::string& objectName);

// The Editable Images request for the page tree's selection: the footer flag
// is set when the node before the selected one is the "footer" menu.
EditableImagesRequest EditableImagesRequestForTree(bool settingsOnly);

// Where the template's preview picture goes: the project's own, and the
// installed template's (only when the template and style are plain names;
// "" otherwise).
std::string ProjectScreenshotPath(const TWebIni& settings);
std::string InstalledScreenshotPath(const TWebIni& settings);
// Copies the project's screenshot over the installed template's; false (and
// nothing copied) when there is no plain target.
bool CopyScreenshotToTemplate(const TWebIni& settings);

// Deletes the site's favicon files (gif, ico and png) from the web folder.
void RemoveFavicon(const TWebIni& settings);
// ICO_SCALE_SIZE from the size choice (0 16x16, 1 32x32).
void StoreFaviconSize(TWebIni& settings, int itemIndex);

}  // namespace vlm
