/*
 * Draws the button dialog's preview and interprets the addresses that the page navigates to. The
 * button element, the current icon choice and the button's rules are placed into a page built from
 * dialog blocks. A picker click comes back as an address, which is matched by page name and turned
 * into a pick with its value.
 */
#include "properties/core/buttons/css_button_preview.h"

#include "foundation/core/settings/dialog_page.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/macros/button_css.h"

namespace vlm::props {
namespace {

// Stored classes carry blanks as "%20"; "icon%20big" has to become "icon big" to count as two
// classes.
std::string PreviewSignClass(std::string_view signClass) { return ReplaceAll(signClass, "%20", " "); }

std::string PreviewChoiceValue(std::string_view url, std::string_view key) {
  // The "&" in front is part of the match, so a short key such as "w" is not found at the end of a
  // longer name.
  return ExtractBetweenCS(url, "&" + std::string(key) + "=", "&");
}

}  // namespace

std::string CssButtonElement(const CssButtonLook& look) {
  const std::string caption = HtmlEncode(look.caption);
  const std::string signClass = PreviewSignClass(look.signClass);
  std::string inner = caption;
  // Without an icon class there is no "<i>" element, and the position has no effect.
  if (!signClass.empty()) {
    const std::string sign = "<i class=\"" + HtmlEncode(signClass) + "\"></i>";
    inner = look.signPosition == "r" ? caption + " " + sign : sign + caption;
  }
  return "<a href=\"javascript:void(0);\" class=\"css_button bpr_1\">" + inner + "</a>";
}

std::string CssButtonPreviewPage(const CssButtonLook& look) {
  std::string page =
      BuildDialogPage(kUtf8Charset, "plugins.ini", "Button Preview", "button_factory.ini", "Button Sign", "", "", "");
  // An empty position counts as "l", so the left choice is the one shown as checked.
  const std::string position = look.signPosition.empty() ? "l" : look.signPosition;
  const std::string signClass = PreviewSignClass(look.signClass);
  page = ReplaceFirst(page, "%HTML%", CssButtonElement(look));
  page = ReplaceFirst(page, "%HTML2%", "");
  page = ReplaceFirst(page, "%sign_class%", signClass.empty() ? "none" : HtmlEncode(signClass));
  page = ReplaceFirst(page, "%sign_position%", HtmlEncode(position));
  // The radio button is found by this exact text, so the page block must keep the name before the
  // value with one blank between them.
  const std::string chosen = "name=\"sign_position\" value=\"" + position + "\"";
  page = ReplaceAll(page, chosen, chosen + " checked=\"checked\"");
  // "1" and "bpr_" correspond to the class "bpr_1" in CssButtonElement; change them together or
  // the rules no longer reach the button.
  return ReplaceFirst(page, "%button_css%", ButtonStyleToCss(look.style, "1", "bpr_"));
}

std::string CssButtonCaptionScript(std::string_view caption) {
  return "set_caption(\"" + JsStringText(caption) + "\");";
}

CssButtonChoice ReadCssButtonChoice(std::string_view url) {
  struct Route {
    std::string_view page;
    CssButtonPick pick;
    std::string_view key;
  };
  // The names are searched for anywhere in the address. None of them is contained in another,
  // "sign.html" and "sign_position.html" included, so their order is free.
  static constexpr Route kRoutes[] = {
      {"sign.html", CssButtonPick::kSign, "id"},
      {"sign_position.html", CssButtonPick::kSignPosition, "sign_position"},
      {"shapes.html", CssButtonPick::kShape, "css"},
      {"shadows.html", CssButtonPick::kShadow, "css"},
      {"gradients.html", CssButtonPick::kGradient, "css"},
      {"fonts.html", CssButtonPick::kFont, "css"},
      {"padding.html", CssButtonPick::kPadding, "css"},
  };
  CssButtonChoice choice;
  // The size report is handled apart from the table because it carries two values, "w" and "h".
  if (url.find("data.html") != std::string_view::npos) {
    choice.pick = CssButtonPick::kSize;
    choice.value = PreviewChoiceValue(url, "w");
    choice.height = PreviewChoiceValue(url, "h");
    return choice;
  }
  for (const Route& route : kRoutes) {
    if (url.find(route.page) == std::string_view::npos) continue;
    choice.pick = route.pick;
    choice.value = PreviewChoiceValue(url, route.key);
    // CSS arrives fully URL-encoded and is decoded whole; for an icon class or position only the
    // blanks are restored.
    if (route.key == "css")
      choice.value = UrlDecode(choice.value);
    else
      choice.value = ReplaceAll(choice.value, "%20", " ");
    return choice;
  }
  return choice;
}

}  // namespace vlm::props
