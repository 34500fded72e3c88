// The template's textstyles.css as the pages load it: the CSS of the site's
// text styles with the page body rule merged in, then a block of runtime
// styles (template rules the pages need, search, button, ranking, login,
// list and footer styles) between "/* runtime styles */" and
// "/* end runtime styles */". Written after a build's first stage, after an
// interactive page render and after a style change; unchanged text leaves
// the file alone.
#pragma once
#include <string>

#include "content/core/styles/site_text_css.h"
#include "document/core/style_sheet.h"

namespace vlm {

class TWebIni;

// The page editor's colour and margins that the body rule takes. A build has
// no editor: EDITOR_BG (white without it) and a new page's margins.
CssBodyBox HeadlessEditorBox(const TWebIni& settings);

// Writes template/textstyles.css of the open project from Sheet (a copy:
// writing completes its sizes). temp/textstyles_temp.css is the work file,
// removed also when a step fails.
void WriteRuntimeStyles(TWebIni& settings, richdoc::StyleSheet sheet, const CssBodyBox& editor);
// The same with the open project's site sheet and the headless editor.
void WriteRuntimeStyles(TWebIni& settings);

// responsive_css.css of the shared template folder with "%1" the first
// field of TEMPLATE_RESPONSIVE_OPTIONS and "%2" the mobile icon colour.
std::string GetResponsiveCss(const TWebIni& settings);

}  // namespace vlm
