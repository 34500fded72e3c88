/*
 * Holds the rules of a roll-over's state: the names of kinds and effects, the values derived from
 * the pictures and colour, and the choices posted by the preview page. ReadRolloverChoices turns
 * the posted URL into choices, and ApplyRolloverChoices merges these into the state and tells
 * whether the preview is out of date.
 */
#include "properties/core/rollover/rollover_state.h"

#include <array>

#include "foundation/core/css/css_colour.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

// The order is fixed: kinds count from 1, so kind 3 is entry 2, while effects are indexed
// directly.
constexpr std::array<std::string_view, 4> kRolloverKinds = {"baserover", "colrover", "image_color", "color_image"};
constexpr std::array<std::string_view, 6> kRolloverEffects = {"simple", "fa", "tb", "rl", "ab", "bt"};

}  // namespace

std::string_view RolloverKindName(int kind) {
  return kind >= 1 && kind <= 4 ? kRolloverKinds[kind - 1] : std::string_view();
}

std::string_view RolloverEffectName(int effect) {
  return effect >= 0 && effect <= 5 ? kRolloverEffects[effect] : std::string_view();
}

std::string RolloverEffectSuffix(int effect) {
  return effect >= 1 && effect <= 5 ? " " + std::string(kRolloverEffects[effect]) : std::string();
}

std::string RolloverState::GreyPicture() const {
  const size_t slash = mainPicture.rfind('/');
  // The search starts behind the last slash, so dots in folder names do not count:
  // "my.site/a.b.png" gives "my.site/a_bw.b.png". A name without a dot is returned unchanged.
  const size_t dot = mainPicture.find('.', slash == std::string::npos ? 0 : slash + 1);
  if (dot == std::string::npos) return mainPicture;
  return mainPicture.substr(0, dot) + "_bw." + mainPicture.substr(dot + 1);
}

std::string RolloverState::ColourLayer() const { return "background: " + CssColorWithAlpha(colour, opacity); }

RolloverChoices ReadRolloverChoices(std::string_view url) {
  RolloverChoices choices;
  const size_t at = url.find("?action=apply");
  if (at == std::string_view::npos) return choices;
  // 13 is the length of "?action=apply". The "&" at both ends lets `has` match whole pairs, so
  // "eff=a" is not found in "eff=ab". Each "+" becomes a blank before decoding, which keeps an
  // escaped plus sign.
  const std::string posted = "&" + UrlDecode(ReplaceAll(url.substr(at + 13), "+", " ")) + "&";
  const auto has = [&](std::string_view pair) {
    return posted.find("&" + std::string(pair) + "&") != std::string::npos;
  };
  // The first match decides. "clr=col_white" leaves kind at 0, which means unchanged, even if a
  // colour kind is posted as well.
  if (has("clr=baserover"))
    choices.kind = kRolloverPicture;
  else if (has("clr=colrover"))
    choices.kind = kRolloverGrey;
  else if (!has("clr=col_white")) {
    if (has("clr=image_color"))
      choices.kind = kRolloverToColour;
    else if (has("clr=color_image"))
      choices.kind = kRolloverFromColour;
  }
  // Without a known effect the value stays -1, since 0 is a real effect ("simple").
  for (int effect = 0; effect < static_cast<int>(kRolloverEffects.size()); ++effect)
    if (has("eff=" + std::string(kRolloverEffects[effect]))) choices.effect = effect;
  choices.chooseMain = has("main=Browse");
  choices.chooseRoll = has("roll=Roll-Over");
  return choices;
}

bool ApplyRolloverChoices(const RolloverChoices& choices, RolloverState& state) {
  const int kind = choices.kind > 0 ? choices.kind : state.kind;
  const int effect = choices.effect >= 0 ? choices.effect : state.effect;
  // Compared before the correction below. With effect 4 and the grey kind, picking a colour layer
  // ends at grey again but still returns true, so the page is rebuilt with the right choice
  // marked.
  const bool changed = kind != state.kind || effect != state.effect;
  state.kind = kind;
  state.effect = effect;
  if (changed && !state.mainPicture.empty() && effect == 4 &&
      (kind == kRolloverToColour || kind == kRolloverFromColour))
    state.kind = kRolloverGrey;
  return changed;
}

}  // namespace vlm::props
