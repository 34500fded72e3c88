// The rich-text editor wraps everything typed in paragraphs and text spans,
// also the macros and tags that later passes replace. These routines take
// those wrappers off a marker, or turn a marker's paragraph into an aligned
// block (the openers of projectValues()).
#pragma once
#include <string>

namespace vlm {

// Tag Name ("CALENDAR_BODY", "/CALENDAR_BODY") alone in a paragraph or span
// loses the wrapper (first of each form; upper case, then lower case).
std::string UnwrapMarkerTag(const std::string& html, const std::string& tagName);

// Marker alone in a paragraph (of the project's paragraph element) or in the
// editor's text span loses the wrapper; a blank or bold around it goes too,
// unless KeepBlanks (a marker inside running text, whose blanks are text).
std::string StripMarkerWrappers(const std::string& html, const std::string& marker, bool keepBlanks = false);

// As MarkerParagraphToDiv, for the marker as passed, upper- and lower-cased,
// with the editor's text span inside too; keepLeft makes a plain paragraph a
// left-aligned block. HTML5 projects whose paragraph element is not "p" are
// left alone.
std::string MarkerParagraphToAlignedDiv(const std::string& html, const std::string& marker, bool keepLeft);

}  // namespace vlm
