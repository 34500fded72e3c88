// The button dialog's preview page: the button drawn by its own rules among
// the pickers of the "button_factory.ini" block (shapes, shadows,
// gradients, fonts, paddings, icons, the icon's side), and the choices the
// page sends back as addresses the dialog cancels and reads.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

struct CssButtonLook {
  std::string caption;  // UTF-8, as typed
  std::string signClass;
  std::string signPosition;
  std::string style;  // the four blocks
};

// `<a href="javascript:void(0);" class="css_button bpr_1">` with the icon
// before the caption, or after it and a blank for position "r"; the caption
// is element text, the class an attribute value.
std::string CssButtonElement(const CssButtonLook& look);

// The whole preview page.
std::string CssButtonPreviewPage(const CssButtonLook& look);

// The statement that shows a caption being typed without rebuilding the page.
std::string CssButtonCaptionScript(std::string_view caption);

enum class CssButtonPick { kNone, kSize, kSign, kSignPosition, kShape, kShadow, kGradient, kFont, kPadding };

struct CssButtonChoice {
  CssButtonPick pick = CssButtonPick::kNone;
  std::string value;   // the class, the position or the decoded CSS
  std::string height;  // kSize only, with `value` the width
};

// What a navigation of the preview page chose; kNone for any other address.
CssButtonChoice ReadCssButtonChoice(std::string_view url);

}  // namespace vlm::props
