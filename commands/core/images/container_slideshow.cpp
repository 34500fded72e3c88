/*
 * Moves the slides of a selection list into the external images folder, builds one escaped entry
 * per slide, and writes the tags of the pictures that carry such a list. MoveContainerSlides runs
 * first and fills a ContainerSlides; ContainerPictureTag and SliderMainViewTag then turn that
 * value into tag text without touching files. Both put the caption and the entries into the tag as
 * they stand, so escaping has to be finished before the value reaches them.
 */
#include "commands/core/images/container_slideshow.h"

#include <algorithm>

#include "commands/core/images/picture_links.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"

namespace vlm {

ContainerSlides MoveContainerSlides(const std::vector<std::string>& lines, const std::string& tempFolder,
                                    const std::string& extimagesFolder, bool captions) {
  ContainerSlides slides;
  std::string lastName;
  for (const std::string& line : lines) {
    const std::string large = GetFieldBy(line, 1, '|');
    if (!IsSingleEntryName(large)) continue;
    EnsureFolder(extimagesFolder);
    const std::string target = GetUniqueFileName(extimagesFolder, large, "_");
    // A failed copy skips the slide but leaves its file in the temp folder, since deletion comes
    // after the copy.
    if (!CopyFileTo(tempFolder + large, target)) continue;
    DeleteFiles(tempFolder + large);
    // A slide's main copy has no use once the slide is placed.
    const std::string copy = GetFieldBy(line, 2, '|');
    if (copy != large && IsSingleEntryName(copy)) DeleteFiles(tempFolder + copy);
    const std::string name = FileNameOf(target);
    const std::string caption = captions ? GetFieldBy(line, 5, '|') : std::string();
    const std::string height = GetFieldBy(line, 3, '|'), width = GetFieldBy(line, 4, '|');
    // The entry is escaped as a whole and the closing bar added afterwards, so the bar remains a
    // plain separator between entries.
    slides.entries += EscapeTagText("\"../extimages/" + name + "\"," + height + "," + width + ",\"" + caption +
                                    "\",\"" + GetFieldBy(line, 7, '|') + "\"") +
                      "|";
    slides.largestHeight = std::max(slides.largestHeight, ParseInt(height, 0));
    slides.largestWidth = std::max(slides.largestWidth, ParseInt(width, 0));
    // lastName is empty only until the first slide has been placed, so a later slide's caption is
    // not taken up even when the first one's is empty. With captions on, the last placed file's
    // name without its extension then serves instead.
    if (slides.caption.empty() && lastName.empty()) slides.caption = caption;
    lastName = name;
  }
  if (captions && slides.caption.empty()) slides.caption = RemoveFileExt(lastName);
  slides.caption = PopupCaption(slides.caption, captions);
  return slides;
}

namespace {
std::string Truth(bool on) { return on ? "TRUE" : "FALSE"; }
}  // namespace

std::string ContainerPictureTag(const ContainerSlides& slides, const ImagesSettings& s, const std::string& n) {
  return "javascript:void(0)&TARGET=_blank&CAPTION=" + slides.caption + "&title=" + slides.caption +
         "&POPPARAMS=width=0,height=0,&linktype=4&EVENTS=onclick=\"openContainer(slides" + n +
         ",0)\"&SLIDESHOW=TRUE&SLIDEIMAGES=" + slides.entries + "&autorun=" + Truth(s.autorun) +
         "&usecaption=" + Truth(s.useCaptions) + "&MAXH_P=" + std::to_string(s.popupBoxHeight) +
         "&fresh=1&MAXW_P=" + std::to_string(s.popupBoxWidth) + "&";
}

// The advanced text follows the mode number with nothing between them, so unless it is empty it
// has to bring its own leading "&" or it would run into the SLID value.
std::string SliderMainViewTag(const ContainerSlides& slides, const ImagesSettings& s, const std::string& n) {
  return "javascript:void(0)&TARGET=_blank&name=mainview" + n + "&CAPTION=" + slides.caption +
         "&title=" + slides.caption + "&linktype=4&EVENTS=onclick=\"mootools(slides" + n +
         ",0)\"&SLIDESHOW=TRUE&SLIDEIMAGES=" + slides.entries + "&autorun=" + Truth(s.autorun) +
         "&usecaption=" + Truth(s.useCaptions) + "&MAXH_P=" + std::to_string(s.popupBoxHeight) +
         "&MAXW_P=" + std::to_string(s.popupBoxWidth) + "&fresh=1&SLID=" + std::to_string(s.mode) + s.advanced +
         "&vheight=" + std::to_string(slides.largestHeight) + "&vwidth=" + std::to_string(slides.largestWidth) +
         "&slfont=&slbg=&slborder=&";
}

}  // namespace vlm
