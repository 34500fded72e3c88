// Where the CSS and scripts of an expanded plugin go in its page. A placement
// that finds no target leaves the page as it is.
#pragma once
#include <string>

namespace vlm {

// Into the page head after "<!--scripts-->"; a page without that marker gets
// "<!--scripts-->" + Block + "<!--endscripts-->" before "</head>".
void PlaceInHead(std::string& html, const std::string& block);
// After "<!--scripts-->" only; nothing when the page lacks the marker.
void PlaceAtScriptsMarker(std::string& html, const std::string& block);
// Block and a line break before the first "</body>".
void PlaceBeforeBodyEnd(std::string& html, const std::string& block);
// The page head through the generation helper, at the scripts marker.
void PlaceScriptInHead(std::string& html, const std::string& block);

// The first opening body tag (from "<body", any case, to its ">") followed by
// CRLF and Text; Html unchanged without "<body".
std::string InsertAfterBodyTag(const std::string& html, const std::string& text);

// `<style type="text/css">` CRLF Css `</style>`.
std::string StyleElement(const std::string& css);

}  // namespace vlm
