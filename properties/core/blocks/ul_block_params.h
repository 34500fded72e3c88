// A vertical list block's parameter text: a container section "[0]".."[/0]"
// and up to four row sections "[1]".."[/4]", each a set of box-style keys;
// a row section applies to the rows its "applyto" code names. Text outside
// the sections is carried along.
#pragma once
#include <string>
#include <string_view>

#include "document/core/document.h"

namespace vlm::props {

// The keys between "[n]" and "[/n]"; empty when the text has no section n.
std::string GetUlSection(std::string_view params, int n);
// The text with section n's keys replaced, or the section appended; every
// "%%%" then becomes "%".
std::string SetUlSection(std::string_view params, int n, std::string_view section);
// The first "key=" of a section (any case), up to the next "&".
std::string UlSectionValue(std::string_view section, std::string_view key, std::string_view fallback = {});
// A panel's CSS from a section: its CSS key URL-decoded when the section has
// one, else the section's older keys as CSS.
std::string UlSectionCss(std::string_view section, std::string_view cssKey);

// What the dialog writes for one section.
struct UlSectionValues {
  std::string background, backgroundActive, width, height, lineHeight, display, border, padding, margin, radius,
      overflow, floatSide;
  bool accordion = false;
  int openRow = 1;
  bool settingsShown = false;
  std::string id, title;
  bool idForRows = false;
  int applyTo = 0;
};
std::string BuildUlSection(const UlSectionValues& values, int n);

// The list's look in the page editor: the container's width, border,
// background and padding on the table, each row's colour and height on its
// cell.
void ApplyUlEditorLook(richdoc::Table& table, std::string_view params);
// Each row's colour and height from the row section that applies to it
// (first, odd, even or last row); rows no section names keep theirs.
void PaintUlRows(richdoc::Table& table, std::string_view params);

}  // namespace vlm::props
