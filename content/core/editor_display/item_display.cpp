/*
 * Decides from an item's tag and kind how the editor shows it, and supplies the sizes, captions
 * and frame that go with that look. LookOfItem comes first, and its result selects the branch in
 * PlaceholderSize. Template buttons are a separate path, worked out from a TemplateButtonLook
 * instead of the item's tag. Nothing here keeps state, so layout and painting get the same answer
 * for the same input.
 */
#include "content/core/editor_display/item_display.h"

#include "content/core/params/object_params.h"
#include "foundation/core/colours/colours.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_url.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// Kinds must match exactly; one that is not listed ends up as a plain picture in LookOfItem.
bool IsField(std::string_view kind) {
  for (std::string_view field : {"FIELDBUTTON#EDIT", "FIELDBUTTON#LIST", "FIELDBUTTON#FILE", "FIELDBUTTON#MEMO",
                                 "FIELDBUTTON#TOPICITEM", "FIELDBUTTON#CHECK", "FIELDBUTTON#RADIO"})
    if (kind == field) return true;
  return false;
}

// The fallback serves twice, for a missing key and for a value that is not a number.
int IntParam(std::string_view params, std::string_view key, int fallback) {
  return ParseInt(ParamValue(params, key, std::to_string(fallback)), fallback);
}

}  // namespace

// The order decides: a form field whose tag has "&btn_type=css&" looks like a CSS button, since
// the kind is tested after the tag.
ItemLook LookOfItem(std::string_view tag, std::string_view kind) {
  if (Contains(tag, "&btn_type=css&")) return ItemLook::CssButton;
  if (Contains(tag, "&type=FLASH&") && !Contains(tag, "bmloader.swf")) return ItemLook::Media;
  if (IsField(kind)) return ItemLook::Field;
  return ItemLook::Picture;
}

bool ShowsTemplateButton(const TemplateButtonLook& look, std::string_view kind) {
  return kind == kButtonImageKind && !look.html.empty();
}

// With no width of its own, a set height, padding 20 and a caption of 60, the button is 80 wide.
// Without a set height the width stays 0.
ItemSize TemplateButtonSize(const TemplateButtonLook& look, int itemWidth, int captionWidth) {
  ItemSize size{itemWidth, look.height > 0 ? look.height : look.middleHeight};
  if (size.width == 0 && look.height > 0) size.width = look.padding + captionWidth;
  return size;
}

bool DrawsTemplateButtonPicture(const TemplateButtonLook& look) {
  return look.height <= 0 && look.html.find("e_button") == std::string::npos;
}

std::string TemplateButtonStyleText(const TemplateButtonLook& look) {
  return "<button_css>" + look.css + "</button_css><font_css>" + look.css + "</font_css>";
}

// Only the CSS button's tag is URL-decoded before its values are read.
std::optional<ItemSize> PlaceholderSize(ItemLook look, std::string_view tag, std::string_view kind, int itemHeight) {
  switch (look) {
    case ItemLook::CssButton: {
      const std::string decoded = UrlDecode(tag);
      return ItemSize{IntParam(decoded, "button_width", 80), IntParam(decoded, "button_height", 30)};
    }
    case ItemLook::Media:
      // This flag overrides any width and height in the tag.
      if (ParamValue(tag, "w_pro") == "true") return ItemSize{499, 399};
      return ItemSize{IntParam(tag, "width", 180), IntParam(tag, "height", 180)};
    case ItemLook::Field:
      if (kind == "FIELDBUTTON#RADIO" || kind == "FIELDBUTTON#CHECK") return ItemSize{18, 18};
      // A memo field is the one field that takes its height from the item.
      if (kind == "FIELDBUTTON#MEMO") return ItemSize{IntParam(tag, "width", 180), itemHeight};
      return ItemSize{IntParam(tag, "width", 180), 18};
    case ItemLook::Picture: break;
  }
  return std::nullopt;
}

std::string MediaCaption(std::string_view params) {
  if (Contains(params, "youtube")) return "YOUTUBE WIDGET. Double click to edit.";
  if (Contains(params, "zivuziriv.swf")) return "ZIVUZIRIV. Double click to edit.";
  if (Contains(params, "singlemp3.swf") || Contains(params, "single.swf")) return "A/V PLAYER. Double click to edit.";
  return "FLASH OBJECT. Double click to edit.";
}

SelectedFrame SelectedFrameOf(std::string_view tag) {
  SelectedFrame frame;
  frame.width = ParseInt(ParamValue(tag, "BWIDTH", "0"), 0);
  const std::string colour = ParamValue(tag, "BCOLOR", "0");
  // "none" is caught before parsing, because as a number it would fall back to 0, which is black.
  frame.colour = SameTextAscii(colour, "none") ? clNone : static_cast<unsigned>(ParseInt(colour, 0));
  frame.style = ParseInt(ParamValue(tag, "BSTYLE", "2"), 2);
  return frame;
}

}  // namespace vlm
