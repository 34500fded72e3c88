// The live preview: each routine turns one panel's current CSS into a
// jQuery statement and runs it in the main frame of the owner's browser, so
// the element named by the selector shows the panel's values at once. The
// page must load jQuery; nothing is returned, and a script error in the page
// leaves the dialog alone.
#pragma once
#include <string>

namespace vlm::browser {
class BrowserView;
}

namespace vlm::props {

class TAdditionalGroup;
class TBackgroundGroup;
class TBorderGroup;
class TBorderRadiusGroup;
class TBoxShadowGroup;
class TFontGroup;
class TMarginGroup;
class TSettingsGroup;
class TTextShadowGroup;
class TTransformGroup;
class TpaddingGroup;

void RunPreviewScript(browser::BrowserView& browser, const std::string& script);

void PreviewMarginCss(const std::string& selector, const TMarginGroup& group, browser::BrowserView& browser);
void PreviewPaddingCss(const std::string& selector, const TpaddingGroup& group, browser::BrowserView& browser);
void PreviewBorderCss(const std::string& selector, const TBorderGroup& group, browser::BrowserView& browser);
void PreviewBackgroundCss(const std::string& selector, const TBackgroundGroup& group, browser::BrowserView& browser);
void PreviewBorderRadiusCss(const std::string& selector, const TBorderRadiusGroup& group,
                            browser::BrowserView& browser);
void PreviewBoxShadowCss(const std::string& selector, const TBoxShadowGroup& group, browser::BrowserView& browser);
void PreviewTextShadowCss(const std::string& selector, const TTextShadowGroup& group, browser::BrowserView& browser);
void PreviewTransformCss(const std::string& selector, const TTransformGroup& group, browser::BrowserView& browser);
void PreviewAdditionalCss(const std::string& selector, const TAdditionalGroup& group, browser::BrowserView& browser);
void PreviewFontCss(const std::string& selector, const TFontGroup& group, browser::BrowserView& browser);

// The routine that fits the panel's kind, for a panel stack's preview hook;
// panels without a preview (transitions) run nothing.
void PreviewPanelCss(const std::string& selector, const TSettingsGroup& group, browser::BrowserView& browser);

}  // namespace vlm::props
