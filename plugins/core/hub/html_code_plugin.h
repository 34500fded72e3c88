// The HTML code widget: HTML the user typed, carried escaped in its marker,
// with "<file>name</file>" includes of files of the project.
#pragma once
#include <string>

namespace vlm {

// The code of a tag or marker (between "<CODE>" and "</CODE>", or the older
// "&CODE=" up to "&%"; "&#44" read as ","), URL-decoded.
std::string HtmlCodeOf(const std::string& tag);
// The widget's tag for Code: "%HTMLCODE&type=PLUGIN&<CODE>" + escaped code + "</CODE>&%".
std::string HtmlCodeTag(const std::string& code);
// HtmlCodeOf(Marker) with its includes expanded.
std::string ExpandHtmlCodePlugin(const std::string& marker, const std::string& projectFolder);

// Every "<file>name</file>" replaced by the text of that file of the project
// folder. A name that would lead out of the project folder, or a missing
// file, gives an empty text; an include without "</file>" stays as written,
// and includes inside included files are followed only a few levels deep.
std::string ExpandFileIncludes(std::string html, const std::string& projectFolder);

}  // namespace vlm
