// The slides of a template picture shown as a slideshow. The slide list
// "template_user/<name>.ini" holds one slide a line, five fields
// "file|transition|pause ms|caption|link" (the file "<name>_<n><ext>"); each
// slide's picture is the user version "<name>_<n>.usr". The project setting
// TEMPLATE_EDIMA keeps one tagged block per slideshow picture, and the
// slideshow's XML lists the slides for the site.
#pragma once
#include <string>
#include <vector>

#include "templates/core/template_images/editable_images.h"

namespace vlm {

inline constexpr int kDefaultSlidePause = 6000;

// The list a picture starts with: a line per "<name>_*.usr" of the user
// images, or a single line for the picture itself.
std::string DefaultSlideList(const std::string& userImages, const std::string& name, const std::string& ext);

// The list's lines without empty ones.
std::vector<std::string> SlideLines(const std::string& slides);
// Field 1 of every line, each followed by "|".
std::string SlideEntries(const std::string& slides);
// The highest number after "<name>_" among the slides' files, at least 1.
int LastSlideNumber(const std::string& slides, const std::string& name);
// The part of the line's file between the name and the first "." ("_3").
std::string SlideNumberPart(const std::string& line, const std::string& name);
// A new last line "<name>_<number><ext>|||||".
std::string AddSlideLine(const std::string& slides, const std::string& name, int number, const std::string& ext);
// Field (1 to 5) of line Index set to Value; a caption or link cannot carry
// the field separator or a line break into the list.
std::string SetSlideField(const std::string& slides, int index, int field, std::string value);
// Line From moved to place To (beyond the last: to the end).
std::string MoveSlideLine(const std::string& slides, int from, int to);
std::string RemoveSlideLine(const std::string& slides, int index);

// Entries and slides of the record taken from the slide list.
void TakeSlideList(TEditableImage& image, const std::string& slides);

// The XML the site reads; with gifPictures every ".jpg" becomes ".gif".
std::string SlideshowXml(const std::string& slides, bool gifPictures);

// The settings every slideshow block carries alike.
struct SlideshowSettings {
  int effect = 0;  // index in the transition list
  bool threeD = false;
  std::string bullets = "none";  // "none", "bullets1" or "bullets2"
};
// The picture's block, or the first slideshow block, read back; defaults
// when there is none.
SlideshowSettings StoredSlideshowSettings(const std::string& edima, const std::string& name);
// One block per slideshow picture in record order; pictures shown as a
// single picture add nothing.
std::string BuildEdimaText(const std::vector<TEditableImage>& images, const SlideshowSettings& settings);

}  // namespace vlm
