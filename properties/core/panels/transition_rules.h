// The transitions panel's rules that need no window: its lists, which
// control holds the hover value of a property, how the whole-second edits
// are read and the hover part the panel appends to its transition.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

const std::vector<std::string>& TransitionTimingItems();
// The empty item first; "height", "width" and "background" follow only
// without the property editor (so those two then appear twice).
std::vector<std::string> TransitionPropertyItems(bool propertyEditor);

// The control that holds a property's hover value.
enum class TransitionTarget { kNone, kOpacity, kColour, kValue };
TransitionTarget TransitionTargetOf(std::string_view property);

// A duration or delay edit's text: its first "s" removed, trimmed, read as
// a whole number (0 when it is none).
int TransitionSeconds(std::string_view text);

// The hover part with its leading blank: the colour with its alpha, the
// opacity percent, or another value with "px" added when it has no unit;
// empty when that value is empty.
struct TransitionTargetTexts {
  std::string colour, opacity, value;
  int alpha = 100;
};
std::string TransitionTargetPart(std::string_view property, const TransitionTargetTexts& texts);

}  // namespace vlm::props
