// A horizontal accordion's parameter text ("type=hul"): four sections
// "[n]".."[/n]" of box-style keys: the accordion as a whole (0), its tab
// headers (1), its slides (2) and the active or hovered header (3). The
// container section also holds the accordion's size, id, title, initial
// slide and how tabs open.
#pragma once
#include <string>
#include <string_view>

#include "document/core/document.h"

namespace vlm::props {

// What the dialog shows and writes for one section; CSS texts decoded.
struct AccordionSection {
  std::string background, border, padding, margin, radius;
  std::string overflow = "visible";
  std::string width, height;
  bool settingsShown = false;
  // The container section only.
  std::string id, title;
  int initialSlide = 1;
  bool onHover = false, autoStart = false;
};

// Section n of the text; a container written before the dialog knew it
// ("upd" not true) with width "100" reads as no width.
AccordionSection ReadAccordionSection(std::string_view params, int n);
std::string BuildAccordionSection(const AccordionSection& section, int n);

// The editor's table is the master of the size: the text's first
// "div_width" and "div_height" values take the table's width and the
// slides' height.
std::string FollowAccordionTableSize(std::string_view params, int width, int height);

// The accordion's look in the page editor: the container's colour, border,
// padding and size on the table (no spacing), the slides' height on the
// second row, then the headers' and slides' colours.
void ApplyAccordionEditorLook(richdoc::Table& table, std::string_view params);
// The headers (even columns of the second row) take section 1's colour, the
// slides (odd columns) section 2's.
void PaintAccordionHeaders(richdoc::Table& table, std::string_view params);

}  // namespace vlm::props
