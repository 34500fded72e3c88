// What the page keeps of a roll-over image: its link parameters (the
// address, target, the rel and class attributes the site's roll-over
// script reads, the name and the HTML shown over it) and its preset form.
#pragma once
#include <string>
#include <string_view>

#include "properties/core/rollover/rollover_state.h"

namespace vlm::props {

struct RolloverLink {
  int kind = kRolloverPicture;
  int effect = 0;
  std::string url;
  std::string hover;  // "../extimages/<file>" or "background: <colour>"
  std::string name;   // trimmed name, or the picture's file name
  std::string html;   // in the page's encoding, without line breaks
  int startOffset = 0, secondOffset = 0;
};

// The name the page keeps: the box's text trimmed, else the picture's file
// name; "name_" in front of one that starts with a digit.
std::string RolloverName(std::string_view typed, std::string_view pictureFile);

std::string RolloverParams(const RolloverLink& link);

// A link picked for the roll-over: the blanks of its anchor become "_".
std::string RolloverLinkAddress(std::string_view picked);

// "<MAIN>background=…&</MAIN><ROLL>background=…&</ROLL><NAME>…</NAME>…".
std::string WriteRolloverPreset(const RolloverState& state);
// A preset over the state: name and address when present, kind and effect
// always (missing: 0), colour, opacity and offsets when present; the
// pictures stay.
void ReadRolloverPreset(std::string_view preset, RolloverState& state);

}  // namespace vlm::props
