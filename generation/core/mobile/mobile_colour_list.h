// The twelve colours of first-generation mobile pages (MOBILE_COLORS): six
// hex digits each, followed by "|", in the order of their colour boxes.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

struct MobileColourBox {
  const char* name;     // the box's object name
  const char* caption;  // its label
  bool menuPage;        // on the menu page (else on the content page)
};

// The boxes in list-field order (field 1 first).
inline constexpr std::array<MobileColourBox, 12> kMobileColourBoxes = {{
    {"ed_menu_pagebg", "Background", true},
    {"ed_menubg", "Menu Background", true},
    {"ed_menu_menuborder", "Menu Border", true},
    {"ed_menu_menusep1", "Menu Separator", true},
    {"ed_menu_menutextcolor1", "Text Color 1", true},
    {"ed_menu_menutextcolor2", "Text Color 2", true},
    {"ed_page_background", "Background", false},
    {"ed_page_titlecolor", "Title Text", false},
    {"ed_page_topgradient1", "Top Gradient", false},
    {"ed_page_topgradient2", "Top Gradient", false},
    {"ed_menu_menusep2", "Menu Separator 2", true},
    {"ed_menubg_hover", "Menu Background Hover", true},
}};

// Typing in the fields up to this one shows the change in the preview at once;
// the later ones wait for the next preview.
inline constexpr int kLastLiveMobileColour = 9;

// A typed box text that is a whole colour: six characters, or "none" in any case.
bool IsWholeTypedColour(std::string_view text);

// The box texts as the list: each followed by "|".
std::string JoinMobileColours(const std::vector<std::string>& texts);

}  // namespace vlm
