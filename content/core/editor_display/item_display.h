// How the page editor shows a picture item: as its picture, or as the
// placeholder box of a CSS button, a form field or a media object, and at
// which size. Layout and painting both ask here.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vlm {

enum class ItemLook { Picture, CssButton, Field, Media };

// Tag: the item's parameters; Kind: field 3 of the item's text.
ItemLook LookOfItem(std::string_view tag, std::string_view kind);

struct ItemSize {
  int width = 0, height = 0;
};
// The placeholder's size (none for a plain picture); ItemHeight serves memo fields.
std::optional<ItemSize> PlaceholderSize(ItemLook look, std::string_view tag, std::string_view kind, int itemHeight);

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
