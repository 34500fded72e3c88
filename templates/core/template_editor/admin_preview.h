// The template editor's administration preview: the page frame holding a
// sample of the site's online administration screen, styled by the
// administration style sheet being edited, with a cog on each of its parts
// and a colour button for each chart colour.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "templates/core/template_editor/elements_preview.h"

namespace vlm {

struct AdminPreviewSources {
  ElementsPreviewSources page;              // the frame, its menus, banner and site name
  std::string adminCss;                     // as the editor shows it
  std::string layout;                       // the sample screen ("[CA_LAYOUT]" of dialogs_chrome.ini)
  bool fullscreen = false;                  // the layout fills the whole page
  std::array<std::string, 4> chartColours;  // six hex digits each
};

// A cog that links to "?action=" + Action.
std::string MakeCogLink(const std::string& id, const std::string& action, const std::string& title);
// A button in Colour that links to "?action=" + Action.
std::string MakeColorButton(const std::string& action, const std::string& colour, const std::string& title);

// The sample screen with its cogs and colours in place.
std::string FillAdminLayout(const TWebIni& settings, const AdminPreviewSources& sources);

// The page and its style sheet (written as stylesnf2.css for a full-screen
// layout, which the page then links).
PreviewFiles BuildAdminPreview(const TWebIni& settings, const AdminPreviewSources& sources);

// The name of a preset of the administration: a full-screen one holds "Fullscreen ".
bool IsFullscreenAdminPreset(const std::string& preset);

// The four chart colours of CA_GRAPH_COLORS ("\"c1\",\"c2\",\"c3\",\"c4\"").
std::array<std::string, 4> SplitChartColours(const std::string& quoted);

// Writes the panels' rule back into the administration style sheet: in the
// part the user owns (after "/*user-editable*/"), where a rule there is
// replaced and a new one appended, so it outlives a change of preset and
// wins over the preset's own rule.
std::string PutAdminRule(const std::string& adminCss, const std::string& selector, const std::string& body);
// The preset's sheet with the user's own part of Current in place of its own.
std::string WithAdminUserPart(const std::string& presetCss, const std::string& current);
// The pictures a sheet names ("url(images/x.png)" gives "x.png"); only plain
// file names, so a copy never leaves the pictures' folder.
std::vector<std::string> AdminCssPictures(const std::string& css);

// The rule of Selector as the sheet applies it: the user's own when there is
// one, else the preset's; "Selector{}" when neither.
std::string FindAdminRule(const std::string& adminCss, const std::string& selector);

}  // namespace vlm
