/*
 * Splits the extra attributes of an HTML element into up to three event slots and a remainder, and
 * joins them again. SplitEventsText cuts the image map out first, so events inside it stay with
 * the map, then takes the events, and what is left goes to the remainder. JoinEventsText reverses
 * the quote escaping done for the slots.
 */
#include "properties/core/html_editors/events_text.h"

#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"

namespace vlm::props {
namespace {

constexpr size_t kMaxEventSlots = 3;

// Cuts [from, to) out of text and returns it.
std::string CutEventPart(std::string& text, size_t from, size_t to) {
  std::string part = text.substr(from, to - from);
  text.erase(from, to - from);
  return part;
}

void AppendEventPart(std::string& more, std::string_view part) {
  if (part.empty()) return;
  if (!more.empty() && more.back() != ' ') more += ' ';
  more += part;
}

}  // namespace

const std::vector<std::string>& EventNames() {
  // This order, not the order in the text, decides which events get the slots: with four different
  // events present, the one listed last here goes to the remainder.
  static const std::vector<std::string> names{"onmouseover", "onmouseout", "onmousemove", "onmouseup",
                                              "onclick",     "ondblclick", "onfocus",     "onkeydown",
                                              "onkeypress",  "onkeyup",    "onmousedown"};
  return names;
}

EventsSplit SplitEventsText(std::string_view input) {
  EventsSplit split;
  std::string text = Trim(input);
  if (const size_t map = FindAsciiNoCase(text, "<map"); map != std::string::npos) {
    const size_t close = FindAsciiNoCase(text, "</map>", map);
    // The 6 is the length of "</map>"; a map that is never closed takes the rest of the text.
    split.more = CutEventPart(text, map, close == std::string::npos ? text.size() : close + 6);
  }
  std::string further;
  for (const std::string& name : EventNames()) {
    const std::string start = name + "=\"";
    size_t at = 0;
    // An attribute with an empty value counts as absent and stays in the text.
    while ((at = FindAsciiNoCase(text, start, at)) != std::string::npos) {
      const size_t valueStart = at + start.size();
      const size_t quote = text.find('"', valueStart);
      const size_t valueEnd = quote == std::string::npos ? text.size() : quote;
      if (valueEnd == valueStart) {
        // Searching on from behind the match is needed, as the same empty attribute would
        // otherwise be found forever.
        at = valueStart;
        continue;
      }
      // The value is copied before the cut, because the cut makes these positions invalid.
      const std::string raw = text.substr(valueStart, valueEnd - valueStart);
      CutEventPart(text, at, quote == std::string::npos ? text.size() : quote + 1);
      // Slots hold plain quotes, while surplus events keep "&quot;" because they go back as
      // attribute text.
      if (split.eventSlots.size() < kMaxEventSlots)
        split.eventSlots.push_back({name, ReplaceAll(raw, "&quot;", "\"")});
      else
        AppendEventPart(further, name + "=\"" + raw + "\"");
      // One value is taken per event name; a repeated attribute stays in the text and ends up in
      // the remainder.
      break;
    }
  }
  // The remainder is ordered as map, surplus events, other text.
  AppendEventPart(split.more, further);
  AppendEventPart(split.more, Trim(text));
  return split;
}

std::string JoinEventsText(const std::vector<EventSlot>& eventSlots, std::string_view more) {
  std::string text;
  // Slots without a value are left out. Each part starts with a blank, so the result can directly
  // follow a tag name or another attribute.
  for (const EventSlot& slot : eventSlots)
    if (!slot.value.empty()) text += " " + slot.name + "=\"" + ReplaceAll(slot.value, "\"", "&quot;") + "\"";
  if (!more.empty()) text += " " + std::string(more);
  return text;
}

std::string MapSkeleton(std::string_view name, int width, int height) {
  return "<map name=\"" + HtmlEncode(name) + "\"><area shape=\"rect\" coords=\"0,0," + std::to_string(width) + "," +
         std::to_string(height) + "\" href=\"\" alt=\"\"></map>";
}

}  // namespace vlm::props
