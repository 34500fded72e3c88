// Buttons the site draws with CSS instead of a picture: a link with a
// caption and an optional icon sign. Every distinct style text of a page is
// one page rule; its position names the button's class "bpr_<n>".
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class ExportContext;

// Appends the button's "<a>" element to Html. ClassAttr is empty or
// ` class="…"`; Params the button's tag ("&css=", "&sign_class=",
// "&sign_position="); LinkAttrs starts with "href="; ExtraAttrs carries its
// own leading blank; field 2 of ItemText is the URL-encoded caption.
void BuildCssButtonLink(ExportContext& context, std::string_view classAttr, std::string_view params,
                        std::string_view linkAttrs, std::string_view extraAttrs, std::string_view itemText,
                        std::string& html);

// An icon class of the older icon font ("icon-ok") as the current class
// pair ("fa fa-check").
std::string IconClassName(std::string_view name);

}  // namespace vlm
