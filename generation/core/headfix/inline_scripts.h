// Scripts and class styles that the content writer leaves in the body, moved
// into the page head.
#pragma once
#include <string>

namespace vlm {

// Every "<xscript>…</xscript>" part leaves the body; their code, joined, goes
// into one script element before "<!--endscripts-->". An "<xscript>" that is
// never closed stays where it is.
std::string MoveInlineScriptsToHead(const std::string& html);

// Every class marker "class=\"<!--icss" + name + "=" + declarations + "-->\""
// becomes a rule appended to Css (an "<a>…</a>" part of the declarations a
// rule for the active link); a plain name stays as the element's class, a
// name starting with "#" or "." leaves the element. An unclosed marker stays.
std::string ExtractInlineClassCss(const std::string& html, std::string& css);

}  // namespace vlm
