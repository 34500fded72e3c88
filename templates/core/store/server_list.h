// The template server's list: a three-line header, then one line per
// template ("template|style|version|flags|" and optional further groups of
// style, version and flags), expanded into one entry line per style.
#pragma once
#include <string>

namespace vlm {

// One line per style, each ended by CRLF: "template|style|" and the style's
// entry fields. A line with exactly four separators stands for its style and
// the styles v2 … v10 with the same version and flags.
std::string ExpandServerLine(const std::string& line);

// The entry of one style ("" when the template or style is not listed); the
// header lines never count as templates. Names compared ignoring case.
std::string GetStyleEntry(const std::string& serverList, const std::string& templateName, const std::string& styleName);

// One line of webtemplates.js. Names are escaped for a JavaScript string and
// the numbers must be numbers ("0" otherwise): the list comes from a server
// and the script runs in the new-site wizard.
std::string FormatScriptEntry(const std::string& last, const std::string& templateName, const std::string& styleName,
                              const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                              const std::string& e);

}  // namespace vlm
