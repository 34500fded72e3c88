// The page background written into the body tag of a generated page.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The editor background style (document background styles) that showing a
// page without background CSS gives it: the template's background picture,
// from web/images/ or as the template's web/documents/back.jpg. WebFolder
// ends with "/". A build computes it once and passes it on, so a generated
// page never depends on the page the editor showed last.
int TemplateBackgroundStyle(std::string_view templateCss, const std::string& webFolder);

// Html with the style attribute of its body tag set to the background of Css
// (the page's or the project's background CSS), or, for an empty Css, to the
// template's back.jpg when TemplateStyle tiles it; removed when there is
// nothing to put. Backgrounds that repeat-x anywhere but at the top are left
// to the stylesheet.
std::string ApplyBackgroundToBodyTag(std::string_view css, std::string_view html, int templateStyle);

}  // namespace vlm
