// The images selection the wizard and the image factory leave for the images
// plugin ("scalepic.txt" in the project folder), one field list a line:
// a picture without pop-up "picture|||caption|source|link|", a thumbnail
// with its pop-up or slide "large|thumb|height|width|caption|source|link|",
// or, before a dialog runs, the chosen source paths one a line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

constexpr const char* kImageSelectionFile = "scalepic.txt";

// ProjectFolder ends with "/". A missing file gives no lines.
std::vector<std::string> ReadImageSelectionList(const std::string& projectFolder);
// Replaces the file atomically; throws FileError.
void WriteImageSelectionList(const std::string& projectFolder, const std::vector<std::string>& lines);

// A caption as the list keeps it: a double quote as "&quot;" and "," as
// "&#44", so it neither closes an attribute nor splits a list.
std::string EscapeSelectionCaption(std::string_view caption);

}  // namespace vlm
