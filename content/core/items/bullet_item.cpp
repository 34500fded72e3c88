/*
 * Turns a bullet item into an img tag. WriteBulletItemHtml first settles where the picture lies,
 * then puts the attributes before the address. The location comes from context.run.savedBullets
 * when the same image list, index and background were met before in this export. Otherwise it is
 * worked out, the picture is saved if needed, and the result is added to that list, which the
 * list-item code in list_tags.cpp reads and extends too.
 */
#include "content/core/items/bullet_item.h"

#include <filesystem>
#include <vector>

#include "content/core/export/export_context.h"
#include "content/core/pictures/linked_picture.h"
#include "content/core/pictures/picture_files.h"
#include "content/core/params/object_params.h"
#include "content/core/writer/writer_utils.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {

namespace {

const char* const kVerticalAlignWords[] = {"baseline", "sub",    "super",  "top",
                                           "text-top", "middle", "bottom", "text-bottom"};

// The item's own height wins; zero means not set and falls back to the graphic's height, or to 0
// without a graphic.
int DisplayedHeight(const richdoc::Item& item) {
  return item.height != 0 ? item.height : item.graphic ? item.graphic->height : 0;
}

std::string BulletLocation(ExportContext& context, const richdoc::Item& bullet) {
  const TColor background = context.page.backgroundColor;
  // The background is part of the key, so the same image on another page colour is looked up anew.
  for (const SavedBullet& saved : context.run.savedBullets)
    if (saved.imageList == bullet.imageList && saved.imageIndex == bullet.imageIndex && saved.background == background)
      return saved.location;
  // Indexes count from zero and file names from one: index 2 gives bullet3.
  const std::string number = std::to_string(bullet.imageIndex + 1);
  const std::string images = context.project.projectFolder + "web/images/";
  std::string location;
  // One test on bullet1.png decides the extension for the whole template set.
  if (bullet.imageIndex < context.project.templateBulletCount) {
    // Looked at on every export, so the output does not depend on what was built before.
    location = "../images/bullet" + number + (std::filesystem::exists(images + "bullet1.png") ? ".png" : ".gif");
  } else {
    // A file already in the folder is kept as it is and not written again.
    if (!std::filesystem::exists(images + "bullet" + number + ".png")) {
      std::optional<richdoc::Graphic> picture = context.bulletImage(bullet.imageList, bullet.imageIndex, background);
      PictureFileRequest request;
      // The request points into the local picture, which has to live until SavePictureFile
      // returns.
      request.graphic = picture ? &*picture : nullptr;
      request.imagesPrefix = "bullet" + number;
      request.folder = images;
      SavePictureFile(context, request);
    }
    location = "../images/bullet" + number + ".png";
  }
  context.run.savedBullets.push_back(SavedBullet{bullet.imageList, bullet.imageIndex, background, location});
  return location;
}

}  // namespace

std::string ShiftedAlignCss(const richdoc::Item& item) {
  const int height = DisplayedHeight(item);
  if (item.vShift == 0 || height == 0 || item.align != 7) return {};
  // A percentage is taken of the displayed height in whole numbers: height 30 and shift 25 give
  // 750 / 100 = 7.
  const int shift = item.vShiftPercent ? height * item.vShift / 100 : item.vShift;
  return "vertical-align : " + std::to_string(shift);
}

std::string ExtraImageAttributes(const ExportContext& context, int width, int height, bool noSize) {
  // Even without sizes a blank is returned, because callers append the next attribute directly.
  if (!context.project.imageDimensions || noSize) return " ";
  return " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" ";
}

std::string BulletAttributes(const richdoc::Item& bullet, bool useCss) {
  std::vector<std::string> parts;
  if (std::string shifted = ShiftedAlignCss(bullet); useCss && !shifted.empty())
    parts.push_back("style=\"" + shifted + "\"");
  // With CSS the alt attribute is written even for an empty text; without it, only when there is
  // text.
  if (useCss || !bullet.text.empty()) parts.push_back("alt=\"" + HtmlAttributeText(bullet.text) + "\"");
  if (!bullet.hint.empty()) parts.push_back("title=\"" + ReplaceAll(bullet.hint, "\"", "'") + "\"");
  if (!bullet.tag.empty()) {
    int align = StrToIntNone(BareParamValue(bullet.tag, "align=", "5"), 5);
    // Keeps the index inside the eight words of the table; 9 becomes 5, which is "middle".
    if (align < 0 || align > 7) align = 5;
    parts.push_back(std::string("style=\"vertical-align:") + kVerticalAlignWords[align] + "\"");
    for (const char* key : {"hspace", "vspace"}) {
      int value = StrToIntNone(BareParamValue(bullet.tag, std::string(key) + "="), 0);
      if (value != 0) parts.push_back(std::string(key) + "=\"" + std::to_string(value) + "\"");
    }
  } else {
    parts.push_back("class=\"bullet\"");
  }
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : " ") + part;
  return joined.empty() ? joined : " " + joined + " ";
}

void WriteBulletItemHtml(ExportContext& context, const richdoc::Item& bullet, std::string& out) {
  const std::string location = BulletLocation(context, bullet);
  // The true argument suppresses the sizes, so the two zeros never reach the page.
  out += "<img" + ExtraImageAttributes(context, 0, 0, true) + BulletAttributes(bullet, context.page.useCss) + "src=\"" +
         SafeLocationText(location) + "\"" + (context.project.tagEnd == " />" ? " /" : "") + ">";
}

}  // namespace vlm
