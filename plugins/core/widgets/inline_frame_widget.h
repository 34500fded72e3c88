// The inline frame widget: an iframe with size, alignment, border and
// scrolling; a frame showing a page of the same site can size itself to its
// content through a script block of the template.
#pragma once
#include <string>

namespace vlm {

struct InlineFrameOutput {
  std::string html;
  std::string css;  // the template's auto-size block, for the page head
};

// Folders: where the template's site.ini blocks are looked up (the project's
// template folder, the program's shared one, the project's own overrides).
struct TemplateLookup {
  std::string templateFolder, programFolder, projectFolder;
};

// With Preview the frame's id is "xiframe".
InlineFrameOutput GenerateInlineFramePlugin(const std::string& marker, bool preview, const TemplateLookup& lookup);

// The script that gives the preview's frame ("xiframe") a new height or
// width (Property) in place, as typed: a bare number is pixels.
std::string InlineFramePreviewSizeScript(const std::string& property, const std::string& value);

}  // namespace vlm
