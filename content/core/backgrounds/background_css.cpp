/*
 * Turns background CSS into small integer codes for repeat and position, and turns such codes back
 * into short CSS pieces. The readers first narrow the text to the declaration that matters and
 * then search it for known phrases in a fixed order, so the order of the tests decides the result.
 * The keyword table ties both directions together, because an entry's index is its position code.
 */
#include "content/core/backgrounds/background_css.h"

#include "document/core/document.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// The index is the code, so entries must not be reordered. The last three are second spellings
// that only the exact word comparison in BackgroundPositionCode can return.
constexpr const char* kPositionKeywords[] = {"center",        "top",         "bottom",        "left",
                                             "right",         "top left",    "center left",   "bottom left",
                                             "top right",     "top center",  "bottom center", "bottom right",
                                             "center center", "left center", "right center"};
constexpr int kCssPositionCodes = 12;  // CSS text knows codes 0 to 11

bool HasText(std::string_view text, std::string_view part) { return PosText(part, text) > 0; }

std::string RepeatText(std::string_view css) {
  std::string text = HasText(css, "background-repeat:") ? ExtractBetweenTrimmed(css, "background-repeat:", ";")
                                                        : ExtractBetweenTrimmed(css, "background:", ";");
  // A bare value such as "repeat-x" has no declaration to cut out, so the whole text is searched
  // instead.
  return text.empty() ? std::string(css) : text;
}

}  // namespace

int GetCssBackgroundRepeatKind(std::string_view css) {
  const std::string text = RepeatText(css);
  if (HasText(text, "repeat-x")) return 2;
  if (HasText(text, "repeat-y")) return 3;
  if (HasText(text, "no-repeat")) return 1;
  return 0;
}

std::string GetCssBackgroundRepeat(std::string_view css) {
  constexpr const char* kWords[] = {"repeat", "no-repeat", "repeat-x", "repeat-y"};
  return kWords[GetCssBackgroundRepeatKind(css)];
}

int GetCssBackgroundPositionCode(std::string_view css) {
  std::string text;
  // Every phrase below begins with a blank, so one is put in front here to let the first word
  // match: the bare value "top left" becomes " top left" and gives 5.
  if (HasText(css, "background-position:"))
    text = " " + ExtractBetweenTrimmed(css, "background-position:", ";");
  else if (!HasText(css, "background:"))
    text = " " + std::string(css);
  else
    text = ExtractBetweenTrimmed(css, "background:", ";");
  struct Phrase {
    const char* text;
    int code;
  };
  // Pairs must stand before single words; otherwise " bottom right" would already match " bottom"
  // and give 2 instead of 11. Positions in percent or pixels match nothing and end at 5.
  for (const Phrase& p :
       {Phrase{" bottom right", 11}, Phrase{" top left", 5}, Phrase{" center left", 6}, Phrase{" bottom left", 7},
        Phrase{" top right", 8}, Phrase{" top center", 9}, Phrase{" bottom center", 10}, Phrase{" top", 1},
        Phrase{" right", 4}, Phrase{" bottom", 2}, Phrase{" left", 3}, Phrase{" center", 0}})
    if (HasText(text, p.text)) return p.code;
  return 5;
}

std::string GetCssBackgroundPosition(std::string_view css) {
  return kPositionKeywords[GetCssBackgroundPositionCode(css)];
}

bool IsCssBackgroundFixed(std::string_view css) {
  // The marker has no colon, so it fits background-attachment as well as the shorthand.
  return HasText(ExtractBetweenTrimmed(css, "background", ";"), "fixed");
}

int BackgroundRepeatKind(std::string_view word) {
  if (word == "no-repeat") return 1;
  if (word == "repeat-x") return 2;
  if (word == "repeat-y") return 3;
  return 0;
}

int BackgroundPositionCode(std::string_view word) {
  for (int code = 0; code < static_cast<int>(std::size(kPositionKeywords)); ++code)
    if (word == kPositionKeywords[code]) return code;
  // An unknown word counts as center here, while the CSS reader above falls back to top left.
  return 0;
}

std::string RepeatKindToCss(int kind) {
  if (kind == 0) return {};
  if (kind == 2) return " repeat-x";
  if (kind == 3) return " repeat-y";
  return " no-repeat";
}

int EditorBackgroundStyleFor(int kind, bool fixed) {
  if (kind == 1) return richdoc::kBackgroundCentered;
  // Repeat-x and repeat-y give a tiled style too, so a painter needs the repeat kind beside the
  // style to tell them apart.
  return fixed ? richdoc::kBackgroundTiled : richdoc::kBackgroundTiledScrolled;
}

CellBackgroundStyle CellBackgroundStyleFor(int kind) {
  return kind == 1 ? CellBackgroundStyle::Centered : CellBackgroundStyle::Tiled;
}

std::string BackgroundUrlCss(std::string_view fileName) {
  if (fileName == "back.jpg") return " url(../documents/back.jpg)";
  return " url(" + std::string(fileName) + ")";
}

std::string BuildBackgroundPositionCss(int offset, int code) {
  if (offset == 0) return std::string(" ") + (code >= 0 && code < kCssPositionCodes ? kPositionKeywords[code] : "top");
  // A positive offset becomes a negative length: 20 with code 8 gives " 100% -20px". A negative
  // offset counts as no shift and gives "0px".
  const std::string shift = offset >= 1 ? "-" + std::to_string(offset) + "px" : "0px";
  switch (code) {
    case 2:
    case 7: return " bottom";
    case 3:
    case 5: return " 0% " + shift;
    case 4:
    case 8: return " 100% " + shift;
    case 0:
    case 1:
    case 9: return " 50% " + shift;
    default: return " top";
  }
}

}  // namespace vlm
