/*
 * Turns a snapshot of the caret's object, selection, clipboard, page and template into the context
 * menu's flags and captions, without touching a window. ComputeEditorMenuState starts from a
 * default state and fills it from top to bottom; picture items come from substring tests on the
 * picture's tag, table items from the same kind of tests on the table's tag. The order matters for
 * the Properties item: it is settled before the table step, because a plain table claims it only
 * when nothing else has. Items that no step sets keep their defaults from the header.
 */
#include "shell/core/page_editor/editor_menu_state.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_search.h"
#include "site/core/pages/page_types.h"

namespace vlm {
namespace {

// Upper-cased so that callers can compare with upper-case literals: "&type=image&" gives "IMAGE".
// Callers handle an empty kind like IMAGE.
std::string KindOf(const std::string& tag) { return UpperAscii(ExtractBetween(tag, "&type=", "&")); }

bool IsFlash(const std::string& tag) { return Contains(LowerAscii(tag), ".swf"); }
bool IsPlugin(const std::string& tag) { return Contains(tag, "type=PLUGIN"); }
bool IsBanner(const std::string& tag) { return Contains(tag, "bmloader.swf"); }
bool IsYouTube(const std::string& tag) { return Contains(tag, "youtube=true"); }

bool OpensButtonFactory(const std::string& tag) {
  for (const char* part : {"BUTTONIMAGE", "&btn_type=css&", "PAGEHEADERIMAGE", "MAINMENU-BTN", "SUBMENU-BTN",
                           "type=BUTTON", "SHOP_CHECKOUT_BUTTON", "SHOP_SEARCH", "SHOP_CLEANUP_BUTTON",
                           "javascript%2Ehistory", "action%3Dbasket", "javascript%3Ahistory"})
    if (Contains(tag, part)) return true;
  return false;
}

void SetPictureItems(const EditorMenuSubject& subject, EditorMenuState& state) {
  const std::string& tag = subject.pictureTag;
  const bool flash = IsFlash(tag), plugin = IsPlugin(tag), banner = IsBanner(tag), youtube = IsYouTube(tag);
  const bool slides = Contains(tag, "&SLIDEIMAGES=");
  // Only a still picture can be swapped: Flash, widgets, slide shows, banners and YouTube each
  // rule it out.
  state.replaceImage = !flash && !plugin && !slides && !banner && !youtube;
  state.editRollOverHtml = !flash && !plugin && !banner && Contains(tag, "&HTML=");
  state.buttonToText = GetField(subject.pictureName, 3) == "BUTTONIMAGE";
  state.fontImage = StartsTextAscii(subject.pictureName, "xfi_");
  state.flashProperties = banner || flash || youtube;
  if (state.flashProperties) state.flashPropertiesTag = ParseInt(ExtractBetween(tag, "&id=", "&"), 0);
  const std::string kind = KindOf(tag);
  state.alignment = kind == "IMAGE" || kind.empty();
  // Only 0 to 2 name an alignment entry; a 3 or a -1 falls back to 0, None.
  state.alignmentChecked = subject.pictureAlign >= 0 && subject.pictureAlign <= 2 ? subject.pictureAlign : 0;
  state.buttonFactory = OpensButtonFactory(tag);
}

void SetTableItems(const EditorMenuSubject& subject, EditorMenuState& state) {
  if (!subject.tableTag) return;
  const std::string& tag = *subject.tableTag;
  if (Contains(tag, "type=ul")) {
    state.verticalList = true;
  } else if (Contains(tag, "type=div")) {
    state.divProperties = true;
    // A width of 200 turns on both items, -50 only the column one, and 0 neither.
    state.divSeparator = subject.blockWidth > 0;
    state.divInsertColumn = subject.blockWidth != 0;
  } else if (Contains(tag, "type=tab") || Contains(tag, "type=vtab")) {
    // "type=vtab" does not contain "type=tab", hence its own test; only vertical tabs can also
    // offer cell properties.
    state.tabsProperties = true;
    state.cellProperties = Contains(tag, "type=vtab") && subject.firstColumnCellOnly;
  } else if (Contains(tag, "type=scr")) {
    state.slidebar = true;
    state.slidebarCaption = "Slidebar properties";
    state.slidebarKind = "scr";
  } else if (Contains(tag, "type=hul")) {
    state.slidebar = true;
    state.slidebarCaption = "Accordion properties";
    state.slidebarKind = "hul";
  } else {
    // A tag that matches no branch above counts as a plain table, the only case that gets row
    // insertion and the cell-size captions.
    state.table = state.insertRow = state.insertColumn = state.cellProperties = true;
    SetPlainTableCaptions(subject, state);
  }
}

}  // namespace

std::string PicturePropertiesCaption(const std::string& tag) {
  const std::string kind = KindOf(tag);
  if (kind == "PLUGIN") return "Widget Properties";
  if (kind == "IMAGE" || kind.empty())
    return Contains(tag, "&SLIDEIMAGES=") ? "SlideShow Properties" : "Image Properties";
  if (kind == "BOOKMARK") return "Bookmark Properties";
  if (kind == "FLASH") {
    // The first match wins, so a banner whose tag also has "youtube=true" is still captioned as a
    // banner.
    if (IsBanner(tag)) return "Edit Banner";
    if (Contains(tag, "player.swf")) return "Edit Advanced Player Settings";
    if (IsYouTube(tag)) return "Edit Youtube";
    if (Contains(tag, "zivuziriv.swf")) return "Edit Slideshow";
    return "Flash Properties";
  }
  if (kind == "HIDDEN") return "Hidden Field Properties";
  if (kind == "MEDIA") return "Media Properties";
  if (kind == "TELL%20A%20FRIEND") return "";
  return "Field Properties";
}

EditorMenuState ComputeEditorMenuState(const EditorMenuSubject& subject) {
  EditorMenuState state;
  state.lists = subject.paragraphInList;
  const bool picture = subject.object == CaretObject::kPicture;
  // Text styles 4, 8 and 12 count here; 0, 5 and -4 do not.
  const bool styledText = subject.object == CaretObject::kText && subject.textStyle > 0 && subject.textStyle % 4 == 0;
  if (subject.hasSelection && (picture || subject.object == CaretObject::kLine || styledText)) {
    state.properties = true;
    if (picture) {
      state.propertiesCaption = PicturePropertiesCaption(subject.pictureTag);
      // A TELL%20A%20FRIEND picture has an empty caption, which switches the item off again.
      state.properties = !state.propertiesCaption.empty();
    }
  }
  if (picture)
    SetPictureItems(subject, state);
  else
    state.buttonFactory = true;
  if (subject.object != CaretObject::kNone) {
    // The three checks exclude each other: with left and right both set, only the "both" entry is
    // checked.
    state.clearBothChecked = subject.clearLeft && subject.clearRight;
    state.clearLeftChecked = subject.clearLeft && !subject.clearRight;
    state.clearRightChecked = subject.clearRight && !subject.clearLeft;
    state.unclearEnabled = state.clearBothChecked || state.clearLeftChecked || state.clearRightChecked;
  }
  state.copy = state.cut = subject.hasSelection;
  state.paste = subject.canPaste;
  state.pasteUnicode = subject.canPaste && subject.clipboardHasUnicode;
  state.pasteAsText = subject.clipboardHasText;
  SetTableItems(subject, state);
  state.zeroMode = subject.templateZero;
  state.level2Menu =
      subject.templateZero && subject.templateType != 2 && subject.templateType != 3 && subject.templateType != 4;
  // Needs all that level 2 needs, plus menu level 1, or menu level 0 with sub-pages under the
  // selected page; menu level 2 leaves it off.
  state.level3Menu =
      state.level2Menu && (subject.menuLevel == 1 || (subject.menuLevel == 0 && subject.selectedHasSubPages));
  state.savePagePreset = subject.projectBound && subject.pageType != page_type::kSubmitDetail &&
                         subject.pageType != page_type::kNewsletterSubmit &&
                         subject.pageType != page_type::kPhotoblogGallery;
  return state;
}

}  // namespace vlm
