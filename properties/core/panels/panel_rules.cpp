/*
 * Small stateless decisions on folding, colour texts and key filtering, each made from its
 * arguments alone.
 */
#include "properties/core/panels/panel_rules.h"

#include "foundation/core/colours/typed_colour.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm::props {

FoldAfterLoad FoldAfterLoading(const PanelAfterLoad& panel) {
  if (panel.found && panel.minimized) return FoldAfterLoad::kExpand;
  // A panel without autoHeight stays open even when the load found nothing for it.
  if (panel.autoHeight && !panel.found && !panel.minimized) return FoldAfterLoad::kCollapse;
  return FoldAfterLoad::kKeep;
}

bool IsCompleteColourText(std::string_view text, bool emptyAllowed) {
  return IsTypedHexColour(text) || SameTextAscii(text, "none") || (emptyAllowed && text.empty());
}

std::string RecordColour(std::string_view text, std::string_view swatchHex) {
  const std::string_view trimmed = TrimView(text);
  if (trimmed.empty() || SameTextAscii(trimmed, "none")) return {};
  // A half-typed text such as "ff0" is not complete, so the swatch's colour is recorded instead.
  return LowerAscii(IsTypedHexColour(text) ? TypedColourDigits(text) : swatchHex);
}

bool IsLengthKey(char32_t key) {
  // Control characters must pass, or keys such as backspace would be blocked.
  if (key <= 32 || key == '%' || (key >= '0' && key <= '9')) return true;
  return key == 'e' || key == 'm' || key == 'p' || key == 't' || key == 'x';
}

}  // namespace vlm::props
