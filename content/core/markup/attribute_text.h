// Texts that go into the attributes of generated HTML.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// CSS for a style="…" attribute: its double quotes become single quotes, so a
// value from page data (url("a b.png")) cannot close the attribute, and the
// rest is escaped as HtmlAttributeValue escapes it (no "<?" of a PHP page).
std::string StyleAttributeText(std::string_view css);

}  // namespace vlm
