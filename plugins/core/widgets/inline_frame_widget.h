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

}  // namespace vlm
