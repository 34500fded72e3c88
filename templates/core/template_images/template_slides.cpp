/*
 * Edits a slideshow's slide list as plain text and turns it into the forms stored and shown
 * elsewhere. The list travels as one string: an editing function splits it with SlideLines,
 * changes the lines and joins them again, and gives the text back as it came when the index is out
 * of range. Nothing is written to disk here; callers take the returned text, and TakeSlideList
 * refreshes the fields of a record that are derived from it. StoredSlideshowSettings reads back
 * the tags that BuildEdimaText writes, so the two must keep the same tag names.
 */
#include "templates/core/template_images/template_slides.h"

#include <algorithm>

#include "foundation/core/files/folders/folder_lists.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm {
namespace {

constexpr const char* kSlideLineEnd = "\r\n";

std::string SlideFile(const std::string& line) { return Trim(GetField(line, 1)); }

// StoredSlideshowSettings compares the 3D tag with "TRUE", so this spelling is part of the stored
// format.
std::string Bool(bool on) { return on ? "TRUE" : "FALSE"; }

}  // namespace

std::string DefaultSlideList(const std::string& userImages, const std::string& name, const std::string& ext) {
  std::vector<std::string> slides;
  for (const std::string& file : SplitTextLines(ListFiles(userImages + name + "_*.usr", false, "")))
    slides.push_back(RemoveFileExt(file));
  // The order is that of text, not of numbers: "banner_10" comes before "banner_2".
  std::sort(slides.begin(), slides.end());
  if (slides.empty()) slides.push_back(name);
  std::string list;
  for (const std::string& slide : slides) list += slide + ext + "|||" + kSlideLineEnd;
  return list;
}

std::vector<std::string> SlideLines(const std::string& slides) {
  std::vector<std::string> lines;
  for (const std::string& line : SplitTextLines(slides))
    if (!Trim(line).empty()) lines.push_back(line);
  return lines;
}

std::string SlideEntries(const std::string& slides) {
  std::string entries;
  for (const std::string& line : SlideLines(slides)) entries += SlideFile(line) + "|";
  return entries;
}

// With the name "cti_1", the file "cti_1_4.png" leaves "_4.png" and so gives "_4". A file named
// after the picture alone, "cti_1.png", gives "", as does one that doesn't start with the name.
std::string SlideNumberPart(const std::string& line, const std::string& name) {
  const std::string file = SlideFile(line);
  if (!StartsTextAscii(file, name)) return "";
  const std::string rest = file.substr(name.size());
  return rest.substr(0, rest.find('.'));
}

int LastSlideNumber(const std::string& slides, const std::string& name) {
  int last = 1;
  for (const std::string& line : SlideLines(slides)) {
    const std::string part = SlideNumberPart(line, name);
    // Only a part with an underscore and something after it counts: "_12" is parsed from its
    // second character as 12. Text that is no number falls back to 0 and can't lower the result.
    if (part.size() > 1 && part[0] == '_') last = std::max(last, ParseInt(part.substr(1), 0));
  }
  return last;
}

std::string AddSlideLine(const std::string& slides, const std::string& name, int number, const std::string& ext) {
  std::vector<std::string> lines = SlideLines(slides);
  lines.push_back(name + "_" + std::to_string(number) + ext + "|||||");
  return JoinTextLines(lines);
}

std::string SetSlideField(const std::string& slides, int index, int field, std::string value) {
  std::vector<std::string> lines = SlideLines(slides);
  if (index < 0 || index >= static_cast<int>(lines.size())) return slides;
  // Each separator or line-break character becomes one blank, so "a|b" is stored as "a b" and the
  // line keeps its field count. Index counts from 0, field from 1.
  for (const char* cut : {"|", "\r", "\n"}) value = ReplaceAll(value, cut, " ");
  lines[index] = SetField(lines[index], field, value);
  return JoinTextLines(lines);
}

std::string MoveSlideLine(const std::string& slides, int from, int to) {
  std::vector<std::string> lines = SlideLines(slides);
  if (from < 0 || from >= static_cast<int>(lines.size())) return slides;
  const std::string moved = lines[from];
  lines.erase(lines.begin() + from);
  lines.insert(lines.begin() + std::clamp(to, 0, static_cast<int>(lines.size())), moved);
  return JoinTextLines(lines);
}

std::string RemoveSlideLine(const std::string& slides, int index) {
  std::vector<std::string> lines = SlideLines(slides);
  if (index < 0 || index >= static_cast<int>(lines.size())) return slides;
  lines.erase(lines.begin() + index);
  return JoinTextLines(lines);
}

// The record's name must be set before the call, since the last slide number is found by it.
// Entries and number are derived from the tidied list, not from the argument, so that the three
// fields agree.
void TakeSlideList(TEditableImage& image, const std::string& slides) {
  image.slides = JoinTextLines(SlideLines(slides));
  image.entries = SlideEntries(image.slides);
  image.lastSlideNumber = LastSlideNumber(image.slides, image.name);
}

std::string SlideshowXml(const std::string& slides, bool gifPictures) {
  std::string xml = "<?xml version=\"1.0\"?><root tpause=\"6000\">";
  for (const std::string& line : SlideLines(slides)) {
    std::string file = SlideFile(line);
    if (gifPictures) file = ReplaceAllNoCase(file, ".jpg", ".gif");
    const int transition = ParseInt(Trim(GetField(line, 2)), 0);
    // The pause falls back to 6000, so the "|||" lines of DefaultSlideList need no pause of their
    // own.
    const int pause = ParseInt(Trim(GetField(line, 3)), kDefaultSlidePause);
    xml += "<fi p=\"" + HtmlEncode(file) + "\" tr=\"" + std::to_string(transition) + "\" tpause=\"" +
           std::to_string(pause) + "\" title=\"" + HtmlEncode(GetField(line, 4)) + "\" link=\"" +
           HtmlEncode(GetField(line, 5)) + "\"/>";
  }
  return xml + "</root>";
}

SlideshowSettings StoredSlideshowSettings(const std::string& edima, const std::string& name) {
  std::string block = ExtractBetween(edima, "<" + name + ">", "</" + name + ">", "", true);
  // Without an effect tag in the picture's own block the whole setting is searched instead, and
  // the first slideshow block then supplies the values. That works because BuildEdimaText gives
  // its blocks the same settings.
  if (!Contains(LowerAscii(block), "<nf_effect>")) block = edima;
  SlideshowSettings settings;
  settings.effect = ParseInt(ExtractBetween(block, "<nf_effect>", "</nf_effect>"), 0);
  settings.threeD = SameTextAscii(ExtractBetween(block, "<nf_3D>", "</nf_3D>"), "TRUE");
  settings.bullets = ExtractBetween(block, "<nf_bullets>", "</nf_bullets>", "none");
  return settings;
}

std::string BuildEdimaText(const std::vector<TEditableImage>& images, const SlideshowSettings& settings) {
  std::string edima;
  for (const TEditableImage& image : images) {
    // Single pictures are left out, which is why the id below can be a fixed 1.
    if (image.mode != 1) continue;
    edima += "<" + image.name + "><id>1</id><nf>1</nf><nf_effect>" + std::to_string(settings.effect) +
             "</nf_effect><nf_3D>" + Bool(settings.threeD) + "</nf_3D><nf_bullets>" + settings.bullets +
             "</nf_bullets><HEIGHT>" + std::to_string(image.height) + "</HEIGHT><WIDTH>" + std::to_string(image.width) +
             "</WIDTH><ENTRIES>" + image.entries + "</ENTRIES><caption>" + image.captionStyle + "</caption></" +
             image.name + ">";
  }
  return edima;
}

}  // namespace vlm
