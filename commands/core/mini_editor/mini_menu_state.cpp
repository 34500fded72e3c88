/*
 * Works out the menu in two independent parts: the object at the caret decides the properties and
 * picture entries, the tag of the surrounding table decides the block entries.
 * ComputeMiniMenuState starts from the struct's defaults and the helpers overwrite just the fields
 * of their case. A field no helper touches keeps its default, so buttonFactory stays true when the
 * object is not a picture.
 */
#include "commands/core/mini_editor/mini_menu_state.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// The first group matches in any case, the second in exact case: "shop_search" counts,
// "ACTION%3Dbasket" does not.
bool MiniTagNamesButton(const std::string& tag) {
  for (const char* part : {"BUTTONIMAGE", "PAGEHEADERIMAGE", "MAINMENU-BTN", "SUBMENU-BTN", "type=BUTTON",
                           "SHOP_CHECKOUT_BUTTON", "SHOP_SEARCH", "SHOP_CLEANUP_BUTTON"})
    if (ContainsNoCase(tag, part)) return true;
  for (const char* part : {"&btn_type=css&", "javascript%2Ehistory", "action%3Dbasket", "javascript%3Ahistory"})
    if (Contains(tag, part)) return true;
  return false;
}

// Flash is settled before PicturePropertiesCaption is asked; an empty answer from that call falls
// back to the field caption.
std::string MiniPictureCaption(const std::string& tag) {
  if (UpperAscii(ExtractBetween(tag, "&type=", "&")) == "FLASH") return "Flash Properties";
  const std::string caption = PicturePropertiesCaption(tag);
  return caption.empty() ? "Field Properties" : caption;
}

void SetMiniPictureItems(const EditorMenuSubject& subject, MiniMenuState& state) {
  const std::string& tag = subject.pictureTag;
  state.buttonToText = GetField(subject.pictureName, 3) == "BUTTONIMAGE";
  // One of these three marks is enough to rule out replacing the picture. The caller has already
  // set the flag to true for pictures, so this must run after it.
  state.replaceImage =
      !ContainsNoCase(tag, "&SLIDEIMAGES=") && !Contains(tag, "bmloader.swf") && !ContainsNoCase(tag, "type=BUTTON");
  state.buttonFactory = MiniTagNamesButton(tag);
  state.propertiesCaption = MiniPictureCaption(tag);
}

void SetMiniTableItems(const EditorMenuSubject& subject, MiniMenuState& state) {
  // Without a table around the caret the block flags all stay false.
  if (!subject.tableTag) return;
  const std::string& tag = *subject.tableTag;
  // "type=tab" is also the start of "type=tabs…"; the kinds are told apart
  // by their whole value.
  const std::string kind = ExtractBetween(tag, "type=", "&");
  if (kind == "div") {
    state.divProperties = true;
    // Width is signed: 300 is pixels and offers columns, -100 is a percentage and does not.
    state.divColumns = subject.blockWidth > 0;
  } else if (kind == "ul" || kind == "hul") {
    state.verticalList = true;
  } else if (kind == "tab" || kind == "vtab") {
    state.tabs = true;
    // A "vtab" block offers cell properties under the first-column condition; a "tab" block never
    // does.
    state.cellProperties = kind == "vtab" && subject.firstColumnCellOnly;
  } else if (kind == "scr") {
    state.slidebar = true;
  } else {
    // A kind that matches none of the names above is treated as a plain table.
    state.table = state.cellProperties = true;
    SetPlainTableCaptions(subject, state);
  }
}

}  // namespace

MiniMenuState ComputeMiniMenuState(const EditorMenuSubject& subject) {
  MiniMenuState state;
  state.lists = subject.paragraphInList;
  const bool picture = subject.object == CaretObject::kPicture;
  // Link text has a style number of 4, 8, 12 and so on; the test above zero is needed because 0 %
  // 4 is also 0.
  const bool linkText = subject.object == CaretObject::kText && subject.textStyle > 0 && subject.textStyle % 4 == 0;
  state.properties = subject.hasSelection && (picture || subject.object == CaretObject::kLine || linkText);
  state.replaceImage = picture;
  if (picture) SetMiniPictureItems(subject, state);
  state.copy = state.cut = subject.hasSelection;
  state.paste = subject.canPaste;
  SetMiniTableItems(subject, state);
  return state;
}

}  // namespace vlm
