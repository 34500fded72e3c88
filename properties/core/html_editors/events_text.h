// The events editor's text: an image's event attributes split into three
// named slots and the rest (further events, the image map, anything else),
// and joined again. Texts are in the page's 8-bit encoding.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

// The events the slots offer, in the order they are looked for.
const std::vector<std::string>& EventNames();

struct EventSlot {
  std::string name;   // one of EventNames()
  std::string value;  // the attribute's value, quotes as the user reads them
};

struct EventsSplit {
  std::vector<EventSlot> eventSlots;  // at most three
  std::string more;                   // the map, further events and the rest
};

// The image map (from "<map" to "</map>") goes to `more` first; then each
// event of the list, found in any case, fills the next slot, or after three
// slots is added to `more` as its attribute; what remains follows. Every
// attribute found is taken out of the text, whatever its case.
EventsSplit SplitEventsText(std::string_view text);

// " name=\"value\"" for each slot with a value, then a blank and `more`.
// A double quote in a value is written as "&quot;" so the attribute holds.
std::string JoinEventsText(const std::vector<EventSlot>& eventSlots, std::string_view more);

// The map the image-map pop-up inserts: one rectangle over the picture.
std::string MapSkeleton(std::string_view name, int width, int height);

}  // namespace vlm::props
