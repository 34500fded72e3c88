/*
 * Turns effect settings into CSS text: a transition whose fifth word carries a hover value, and a
 * transform under two names. SplitCssTransitions takes such transitions apart again by word
 * position, so BuildCssTransition has to keep the order property, duration, timing, delay, target.
 * Nothing is kept between calls; hover declarations are added to the caller's text.
 */
#include "foundation/core/css/css_effects_build.h"

#include <utility>
#include <vector>

#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

constexpr std::string_view kTransition = "transition:";

// D without its fifth word (the hover target), and that word.
std::pair<std::string, std::string> SplitTarget(std::string_view declaration) {
  // Words are cut at each single blank, so two blanks in a row give an empty word that counts too.
  // "opacity 2s ease 0s 50" gives "opacity 2s ease 0s" and the target "50"; below five words the
  // target stays empty.
  std::vector<std::string_view> words;
  for (size_t pos = 0;;) {
    const size_t blank = declaration.find(' ', pos);
    words.push_back(declaration.substr(pos, blank == std::string_view::npos ? blank : blank - pos));
    if (blank == std::string_view::npos) break;
    pos = blank + 1;
  }
  std::string target;
  if (words.size() >= 5) {
    target = words[4];
    words.erase(words.begin() + 4);
  }
  std::string rest;
  for (size_t i = 0; i < words.size(); ++i) rest += (i ? " " : "") + std::string(words[i]);
  return {Trim(rest), target};
}

}  // namespace

std::string BuildCssTransition(std::string_view property, int duration, std::string_view timing, int delay,
                               std::string_view target) {
  if (duration <= 0 || property.empty()) return {};
  std::string rest;
  std::string timingText(timing);
  // The target must land in fifth place, so a delay or target forces the words before it to be
  // written: "opacity", 2, no timing, 0 and " 50" give "transition: opacity 2s ease 0s 50;".
  if (delay > 0 || !target.empty()) {
    rest = " " + std::to_string(delay) + "s";
    if (timingText.empty()) timingText = "ease";
  }
  if (!timingText.empty()) rest = " " + timingText + rest;
  rest = " " + std::to_string(duration) + "s" + rest;
  return "transition: " + std::string(property) + rest + std::string(target) + ";";
}

std::string SplitCssTransitions(std::string_view css, std::string& hoverCss) {
  std::string list;
  // Each declaration is cut out once it is read, so scanning forward from the
  // last cut finds the same ones as searching the shrinking text again.
  const size_t last = css.rfind(kTransition);
  // While pos is not past the last match, a search from pos has a match to find, so its result
  // needs no check. An unclosed declaration moves pos to the end of the text and stops the loop.
  size_t pos = 0;
  while (last != std::string_view::npos && pos <= last) {
    const size_t at = FindAsciiNoCase(css, kTransition, pos);
    const size_t start = at + kTransition.size();
    const size_t end = css.find(';', start);
    const std::string declaration = Trim(css.substr(start, end == std::string_view::npos ? end : end - start));
    pos = end == std::string_view::npos ? css.size() : end + 1;
    const auto [rest, target] = SplitTarget(declaration);
    if (!list.empty()) list += ',';
    list += rest;
    if (target.empty()) continue;  // no hover value: "opacity: ;" would be invalid
    const std::string property(declaration.substr(0, declaration.find(' ')));
    hoverCss += property + ": " + (property == "opacity" ? AlphaText(ParseInt(target, 0)) : target) + ";";
  }
  return list.empty() ? list : "transition:" + list + ";";
}

std::string BuildCssTransform(int rotate, int skewX, int skewY, double scale) {
  std::string value;
  if (rotate != 0) value += "rotate(" + std::to_string(rotate) + "deg) ";
  if (skewX != 0) value += "skewX(" + std::to_string(skewX) + "deg) ";
  if (skewY != 0) value += "skewY(" + std::to_string(skewY) + "deg) ";
  if (scale != 0) value += "scale(" + GeneralText(scale) + ") ";
  // Number text with a decimal comma would be read as two arguments; no part written above holds a
  // comma of its own, so replacing them in the whole value is enough.
  value = ReplaceAll(Trim(value), ",", ".");
  if (value.empty()) return value;
  return "transform: " + value + ";-webkit-transform: " + value + ";";
}

}  // namespace vlm
