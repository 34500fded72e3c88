// Framed boxes on the built page: the box markup the table export writes
// ("<BORDER=" + the table's parameters + ">" … "</table></BORDER>") becomes
// the HTML of its box kind, a template section with the caption, the body
// and the box's width, alignment and open state filled in.
#pragma once
#include <functional>
#include <string>

namespace vlm {

// What a conversion reads besides the page: the item sections, the named
// presets and the project's folders.
struct BoxSources {
  std::function<std::string(const std::string& section)> itemHtml;
  // The preset text of a name ("" for an unknown name).
  std::function<std::string(const std::string& presetName)> presetText;
  bool xm3Template = false;
  std::string emptyEnding = ">";   // " />" for XHTML output
  std::string framedTablesFolder;  // the project's border images of presets
  std::string webImagesFolder;     // where the build puts them for the site
};

// At most 349 boxes per call, innermost first; ElementPrefix starts the
// element names ("a" for pages, "r" for randomizer entries); a non-empty
// OutputFolder puts the output one folder below the web root.
std::string ConvertBorderTags(const std::string& html, const std::string& elementPrefix,
                              const std::string& outputFolder, const BoxSources& sources);

// The box kind of a border type: "TOPIC", "NEWS", "SUBMENU" (0, 1, 2);
// above that "FRAMED" for a preset that has CSS or border images.
std::string BoxKindOf(int borderType, bool framedPreset);

}  // namespace vlm
