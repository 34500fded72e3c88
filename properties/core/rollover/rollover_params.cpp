/*
 * Converts a roll-over image between the dialog's values and the two texts that keep it: the link
 * parameters written to the page and the tagged preset. WriteRolloverPreset and ReadRolloverPreset
 * must agree on the tag names and on the escaping of the name. The remaining functions tidy a
 * typed name or a picked link before it is stored.
 */
#include "properties/core/rollover/rollover_params.h"

#include <algorithm>

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

// Without a slash the whole path is the file name.
std::string RolloverFileOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string RolloverPresetPart(std::string_view preset, const char* name) {
  return ExtractBetweenCS(preset, "<" + std::string(name) + ">", "</" + std::string(name) + ">", "", true);
}

// Looks for the opening tag only, so an empty value counts as present, while a missing tag lets
// ReadRolloverPreset keep the field it has.
bool RolloverPresetHas(std::string_view preset, const char* name) {
  return preset.find("<" + std::string(name) + ">") != std::string_view::npos;
}

}  // namespace

std::string RolloverName(std::string_view typed, std::string_view pictureFile) {
  std::string name = Trim(typed);
  if (name.empty()) name = std::string(pictureFile);
  // A picture "7up.png" without a typed name is kept as "name_7up.png".
  if (!name.empty() && name.front() >= '0' && name.front() <= '9') name = "name_" + name;
  return name;
}

// Keys are read without regard to case; the page writer finds a picture's
// link by "&target=" as the link dialog writes it.
std::string RolloverParams(const RolloverLink& link) {
  std::string suffix = RolloverEffectSuffix(link.effect);
  // The classes add up: effect 2 with the kind kRolloverFromColour gives "rover tb ap".
  if (link.kind == kRolloverFromColour) suffix += " ap";
  const std::string events = " rel=\"" + HtmlEncode(link.hover) + "\" class=\"rover" + suffix + "\"";
  const std::string name = EscapeNonWordChars(link.name, "%");
  // Parameters are separated by "&", so one inside the address is written as "%26"; otherwise the
  // address would end there. An empty address becomes a script link that does nothing.
  std::string params = ReplaceAll(link.url.empty() ? "javascript:void(0);" : link.url, "&", "%26") +
                       "&target=\"main\"&linktype=0&EVENTS=" + EscapeNonWordChars(events, "%") + "&name=" + name + "&";
  // Effect 4 ("ab") writes no HTML part, even when the link holds a fragment.
  if (link.effect != 4 && !link.html.empty()) {
    // One offset above 0 is enough to write both: 0 and 300 give "offset=0,300".
    if (link.startOffset > 0 || link.secondOffset > 0)
      params += "&offset=" + std::to_string(link.startOffset) + "," + std::to_string(link.secondOffset);
    const std::string html = ReplaceAll(ReplaceAll(link.html, "\r", ""), "\n", "");
    params += "&HTML=" + EscapeNonWordChars(html, "%") + "&name=" + name + "&";
  }
  return params;
}

std::string RolloverLinkAddress(std::string_view picked) {
  std::string link(picked);
  // A script link is left alone, because a "#" in it is code and no anchor.
  if (link.starts_with("javascript:")) return link;
  const size_t hash = link.find('#');
  // Only the part from "#" on changes: "my page.html#top part" becomes "my page.html#top_part".
  if (hash != std::string::npos) std::replace(link.begin() + static_cast<long>(hash), link.end(), ' ', '_');
  return link;
}

// Pictures are stored by file name without their folder. The name is the one field escaped here,
// and ReadRolloverPreset decodes it again.
std::string WriteRolloverPreset(const RolloverState& s) {
  return "<MAIN>background=" + RolloverFileOf(s.mainPicture) +
         "&</MAIN><ROLL>background=" + RolloverFileOf(s.rollPicture) + "&</ROLL><NAME>" +
         EscapeNonWordChars(s.name, "%") + "</NAME><URL>" + s.url + "</URL><ROLL_COLOR>" + s.colour +
         "</ROLL_COLOR><ROLL_OPACITY>" + std::to_string(s.opacity) + "</ROLL_OPACITY><ROLL_OFFSET_0>" +
         std::to_string(s.startOffset) + "</ROLL_OFFSET_0><ROLL_OFFSET_1>" + std::to_string(s.secondOffset) +
         "</ROLL_OFFSET_1><EFFECT>" + std::to_string(s.effect) + "</EFFECT><ROLL_TYPE>" + std::to_string(s.kind) +
         "</ROLL_TYPE>";
}

void ReadRolloverPreset(std::string_view preset, RolloverState& s) {
  if (RolloverPresetHas(preset, "NAME")) s.name = UrlDecode(RolloverPresetPart(preset, "NAME"));
  if (RolloverPresetHas(preset, "URL")) s.url = RolloverPresetPart(preset, "URL");
  // Kind and effect are read without a presence test, so a preset lacking them sets 0 rather than
  // keeping the old choice.
  s.kind = ParseInt(RolloverPresetPart(preset, "ROLL_TYPE"), 0);
  s.effect = ParseInt(RolloverPresetPart(preset, "EFFECT"), 0);
  if (RolloverPresetHas(preset, "ROLL_COLOR")) s.colour = RolloverPresetPart(preset, "ROLL_COLOR");
  if (RolloverPresetHas(preset, "ROLL_OPACITY")) s.opacity = ParseInt(RolloverPresetPart(preset, "ROLL_OPACITY"), 100);
  if (RolloverPresetHas(preset, "ROLL_OFFSET_0"))
    s.startOffset = ParseInt(RolloverPresetPart(preset, "ROLL_OFFSET_0"), 0);
  if (RolloverPresetHas(preset, "ROLL_OFFSET_1"))
    s.secondOffset = ParseInt(RolloverPresetPart(preset, "ROLL_OFFSET_1"), 0);
}

}  // namespace vlm::props
