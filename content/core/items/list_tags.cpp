/*
 * Builds the opening and closing list tags, the indent CSS and the attributes of list items. The
 * level's list type decides between ol and ul and between a class and a picture marker. Closing a
 * list also lowers context.run.openListItems, and picture markers share context.run.savedBullets
 * with the bullet items, so both depend on the state of the running export.
 */
#include "content/core/items/list_tags.h"

#include "content/core/export/export_context.h"
#include "content/core/pictures/linked_picture.h"
#include "content/core/pictures/picture_files.h"
#include "foundation/core/text/search/text_replace.h"

namespace vlm {

namespace {
// IsOrderedLevel tests the range from kDecimal to kImageListCounter, so the ordered types must
// stay next to each other.
enum ListType {
  kImageList = 2,
  kDecimal = 3,
  kLowerAlpha = 4,
  kUpperAlpha = 5,
  kLowerRoman = 6,
  kUpperRoman = 7,
  kImageListCounter = 8
};
}

bool IsOrderedLevel(const richdoc::ListLevel& level) {
  return level.listType >= kDecimal && level.listType <= kImageListCounter;
}

std::string ListLevelCss(const richdoc::ListLevel& level) {
  const int marker = level.markerIndent, left = level.leftIndent;
  // A marker at or right of the text needs only a first-line indent: marker 30 and left 10 give
  // indent 20 and margin 10.
  if (marker >= left)
    return "text-indent: " + std::to_string(marker - left) + "px; margin-left: " + std::to_string(left) + "px;";
  // A hanging marker: marker 10 and left 34 give indent -24, padding 24 and margin 10, so the text
  // starts at 34 and the marker at 10.
  return "text-indent: " + std::to_string(marker - left) + "px; padding-left: " + std::to_string(left - marker) +
         "px; margin-left: " + std::to_string(marker) + "px;";
}

std::string OrderedListTypeAttribute(const richdoc::ListLevel& level) {
  switch (level.listType) {
    case kLowerAlpha: return " type=\"a\"";
    case kUpperAlpha: return " type=\"A\"";
    case kLowerRoman: return " type=\"i\"";
    case kUpperRoman: return " type=\"I\"";
    default: return {};
  }
}

void WriteListOpenTag(const richdoc::ListLevel& level, int levelIndex, std::string& out, bool useClass, int listNo) {
  std::string classAttr;
  if (useClass && level.firstIndent != -1)
    classAttr = " class=\"ul_" + std::to_string(listNo) + "_" + std::to_string(levelIndex) + "\"";
  out += IsOrderedLevel(level) ? "<ol" + OrderedListTypeAttribute(level) + classAttr + ">" : "<ul" + classAttr + ">";
}

void WriteListCloseTag(ExportContext& context, const richdoc::ListLevel& level, std::string& out) {
  out += IsOrderedLevel(level) ? "</ol>" : "</ul>";
  // One level closes one item: closing every open item here would end the
  // enclosing lists' items as well.
  if (context.run.openListItems > 0) {
    out += "</li>";
    --context.run.openListItems;
  }
}

std::string GetListItemAttributes(ExportContext& context, const richdoc::ListLevel& level, int listNo, int counter) {
  if (level.listType != kImageList && level.listType != kImageListCounter)
    return " class=\"li_" + std::to_string(listNo) + "_" + std::to_string(level.id) + "\"";
  // Counted levels step through the image list from the level's first image: index 4 with counter
  // 3 gives 4 + 3 - 1 = 6.
  int index = level.imageIndex + (level.listType == kImageListCounter ? counter - 1 : 0);
  if (index < 0) return {};
  const TColor background = context.page.backgroundColor;
  std::string location;
  for (const SavedBullet& saved : context.run.savedBullets)
    if (saved.imageList == level.imageList && saved.imageIndex == index && saved.background == background)
      location = saved.location;
  if (location.empty()) {
    std::optional<richdoc::Graphic> picture = context.bulletImage(level.imageList, index, background);
    // Without a picture nothing is saved or remembered, and the item gets no attribute.
    if (!picture) return {};
    PictureFileRequest request;
    request.graphic = &*picture;
    request.imagesPrefix = context.page.picturePrefix;
    request.folder = context.page.exportFolder;
    location = SavePictureFile(context, request);
    context.run.savedBullets.push_back(SavedBullet{level.imageList, index, background, location});
  }
  // The address stands between single quotes inside url(), so a single quote in it is written as
  // %27.
  return " style=\"list-style-image: url('" + ReplaceAll(SafeLocationText(location), "'", "%27") + "')\"";
}

}  // namespace vlm
