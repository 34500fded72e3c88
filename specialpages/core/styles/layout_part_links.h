// What the two layout dialogs' sample pages share: the blink script that
// marks the clicked part's link, the edit and restore links of a part and
// their pictures, taking every "<!--buttons-->" block out when the layout
// is not edited, and the address of a generated background.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The blink script before the first "</head>", a line break after the first "<body>".
std::string WithBlinkScript(std::string_view page);
// The edit link of the part (id part + "s", blinking when pressed) followed by its restore link.
std::string LayoutPartLinks(std::string_view part, std::string_view title);
// Every block from "<!--buttons-->" to the next "<!--/buttons-->" removed.
std::string WithoutButtonBlocks(std::string page);

// The link and bubble pictures copied into the project's
// template_user/pimages/, unless the largest bubble is there already.
void CopyLayoutLinkIcons(const std::string& projectFolder);
// The background generator's picture as the sample page in web/documents/
// reaches it: "../extimages/" + its name, with or without a prefix before.
std::string GeneratedBackgroundUrl(const std::string& image);

}  // namespace vlm
