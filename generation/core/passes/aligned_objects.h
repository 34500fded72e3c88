// The editor's centred and right-aligned paragraphs around objects (tables,
// reflected pictures, hidden layers, counters, lists, effect links, site
// search forms) become aligned blocks, with the openers the project's HTML
// flavour uses.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// Every table that follows Marker (a paragraph opener with "<table", such as
// "<p class=\"rvps1\"><table") is wrapped in an aligned block: "<div
// align=\"center\">" (HTML5: "<div style=\"text-align:center\">"), a line
// break and four blanks, the table and "</div>"; the paragraph's "</p>" after
// the table goes. Nested tables are wrapped inside the outer one.
std::string AlignTableParagraph(std::string_view html, std::string_view alignment, std::string_view marker);

// All the aligned-object rewrites in their order: table paragraphs, other
// aligned tables, reflected pictures, effect links, hidden layers, counters,
// aligned blocks and lists, site search forms.
std::string ConvertAlignedObjects(const std::string& html);

}  // namespace vlm
