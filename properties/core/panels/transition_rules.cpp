/*
 * Provides the transition lists and turns the edits' texts into numbers and CSS parts. The
 * property name steers the hover part: TransitionTargetOf picks the kind of control, and
 * TransitionTargetPart reads only the text that belongs to it.
 */
#include "properties/core/panels/transition_rules.h"

#include "foundation/core/css/css_colour.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {

const std::vector<std::string>& TransitionTimingItems() {
  static const std::vector<std::string> items{"linear", "ease", "ease-in", "ease-out", "ease-in-out"};
  return items;
}

std::vector<std::string> TransitionPropertyItems(bool propertyEditor) {
  std::vector<std::string> items{""};
  if (!propertyEditor) items.insert(items.end(), {"height", "width", "background"});
  items.insert(items.end(),
               {"background-color", "opacity", "height", "width", "border-radius", "border-width", "border-color",
                "padding", "padding-left", "padding-right", "padding-top", "padding-bottom", "margin"});
  return items;
}

TransitionTarget TransitionTargetOf(std::string_view property) {
  if (property.empty()) return TransitionTarget::kNone;
  if (property == "opacity") return TransitionTarget::kOpacity;
  if (property == "background-color" || property == "border-color") return TransitionTarget::kColour;
  // Any other name, listed or not, is treated as a length-like value.
  return TransitionTarget::kValue;
}

int TransitionSeconds(std::string_view text) {
  std::string s(text);
  if (const size_t at = s.find('s'); at != std::string::npos) s.erase(at, 1);
  // Trimming comes after the "s" is removed, so the blank left over from "2 s" goes too and the
  // result is 2.
  return ParseInt(Trim(s), 0);
}

std::string TransitionTargetPart(std::string_view property, const TransitionTargetTexts& texts) {
  std::string value;
  switch (TransitionTargetOf(property)) {
    case TransitionTarget::kNone: return {};
    case TransitionTarget::kColour:
      // Without a colour the value stays empty, so an alpha alone writes no hover part.
      if (!texts.colour.empty()) value = CssColorWithAlpha(texts.colour, texts.alpha);
      break;
    case TransitionTarget::kOpacity: value = texts.opacity; break;
    case TransitionTarget::kValue: value = AddPxUnit(Trim(texts.value)); break;
  }
  // The blank separates the part from the transition text it is appended to; an empty value must
  // not leave a stray one.
  return value.empty() ? std::string() : " " + value;
}

}  // namespace vlm::props
