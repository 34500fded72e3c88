// How the page editor shows a picture item: as its picture, or as the
// placeholder box of a CSS button, a form field or a media object, and at
// which size. Layout and painting both ask here.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "document/core/style_sheet.h"

namespace vlm {

enum class ItemLook { Picture, CssButton, Field, Media };

// Tag: the item's parameters; Kind: field 3 of the item's text.
ItemLook LookOfItem(std::string_view tag, std::string_view kind);

struct ItemSize {
  int width = 0, height = 0;
};
// The placeholder's size (none for a plain picture); ItemHeight serves memo fields.
std::optional<ItemSize> PlaceholderSize(ItemLook look, std::string_view tag, std::string_view kind, int itemHeight);

// The template's page buttons, as the editor shows "BUTTONIMAGE" pictures
// while the template has button HTML (without it they show as their picture).
inline constexpr std::string_view kButtonImageKind = "BUTTONIMAGE";
struct TemplateButtonLook {
  std::string html;         // the button template HTML; empty: no template buttons
  std::string css;          // the button CSS
  int height = 0;           // 0 or less: the middle picture's height
  int padding = 0;          // horizontal room beside the caption
  int middleHeight = 0;     // the height of the middle picture
  richdoc::TextStyle font;  // the caption's font, the middle picture's
};
bool ShowsTemplateButton(const TemplateButtonLook& look, std::string_view kind);
// A template button's size: its own width, else (with a button height set)
// the padding and CaptionWidth; the button height, else the middle picture's.
ItemSize TemplateButtonSize(const TemplateButtonLook& look, int itemWidth, int captionWidth);
// The template's own picture when the button height is unset and its HTML
// has no "e_button"; otherwise a CSS button from the template's button CSS.
bool DrawsTemplateButtonPicture(const TemplateButtonLook& look);
// The button CSS as a CSS button placeholder reads it.
std::string TemplateButtonStyleText(const TemplateButtonLook& look);

// The caption a media placeholder shows.
std::string MediaCaption(std::string_view params);

// The frame a selected object gets from its tag: width ("&BWIDTH="), colour
// ("&BCOLOR=" as a decimal colour, "none" for none) and style ("&BSTYLE=":
// 3 dashes, 4 dots, else solid).
struct SelectedFrame {
  int width = 0;
  unsigned colour = 0;
  int style = 2;
};
SelectedFrame SelectedFrameOf(std::string_view tag);

}  // namespace vlm
