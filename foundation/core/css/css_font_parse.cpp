/*
 * Reads font settings from CSS text into a record. Filters are cut out and the text is
 * lower-cased, then longhands, colour and the "font:" shorthand are read in that order, so
 * shorthand values replace longhand ones wherever they stand in the text. The weight goes the
 * other way: its longhand is read last and used if the shorthand gave none. The shorthand is read
 * by taking known words out of its value until size and family remain.
 */
#include "foundation/core/css/css_font_parse.h"

#include <algorithm>
#include <string>

#include "foundation/core/css/css_colour.h"
#include "foundation/core/css/css_declarations.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// The text without its filter declarations (their values may hold colours and
// sizes that are no font's). Each cut ends at the next ";", so scanning
// forward finds the same declarations as searching the shrinking text again.
std::string WithoutFilters(std::string_view css) {
  // The last match bounds the loop, so each search inside it finds something.
  // "color:#000;filter:alpha(opacity=50);font-size:12px;" becomes "color:#000;font-size:12px;";
  // without a match the whole text is copied by the final append.
  const size_t last = css.rfind("filter:");
  std::string out;
  size_t pos = 0;
  while (last != std::string::npos && pos <= last) {
    const size_t at = FindAsciiNoCase(css, "filter", pos);
    out += css.substr(pos, at - pos);
    const size_t end = css.find(';', at);
    pos = end == std::string::npos ? css.size() : end + 1;
  }
  out += css.substr(std::min(pos, css.size()));
  return out;
}

// CSS takes either kind of quote, so the family means the same with single ones.
std::string Quoted(std::string_view family) { return ReplaceAll(family, "\"", "'"); }

std::string CutAtPx(std::string_view value, bool dropPx) {
  // Whatever follows "px" goes too: "12px !important" becomes "12". Without "px", as in "1.5em",
  // find gives npos and the value stays whole.
  return std::string(dropPx ? value.substr(0, value.find("px")) : value);
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string FirstWord(std::string_view text) { return std::string(text.substr(0, text.find(' '))); }

// Takes the first Word out of V and trims what is left.
bool TakeOut(std::string& v, std::string_view word) {
  if (!TakeOutFirstNoCase(v, word)) return false;
  v = Trim(v);
  return true;
}

// The weight of a "font:" value: a keyword, or a first word that is no size.
void ReadShorthandWeight(std::string& v, TCssFontStyle& font) {
  // "bolder" has to be tried before "bold", which would match inside it and leave "er" behind in
  // the value.
  for (const char* weight : {"bolder", "bold", "lighter"}) {
    if (TakeOut(v, weight)) {
      font.Weight = weight;
      return;
    }
  }
  if (TakeOut(v, "normal")) {
    font.Weight.clear();
    return;
  }
  // With no keyword the first word is a numeric weight or already the size. "700 12px arial" gives
  // Weight "700" and leaves "12px arial"; "12px arial" is left as it is for the caller.
  const std::string word = FirstWord(v);
  // Sizes in "%" and "pt" are sizes too, not weights to be dropped.
  for (const char* unit : {"px", "em", "%", "pt"})
    if (Contains(word, unit)) return;
  TakeOut(v, word);
  if (IsDigits(word)) font.Weight = word;
}

void ReadShorthand(std::string v, TCssFontStyle& font, bool dropPx) {
  // Style, variant and weight must be taken out first, because the first word left is read as the
  // size. "italic bold 12px/18px arial, sans-serif" ends with "12px/18px" as that word and "arial,
  // sans-serif" as the family.
  if (TakeOut(v, "italic"))
    font.FontStyle = "italic";
  else if (TakeOut(v, "normal"))
    font.FontStyle.clear();
  if (TakeOut(v, "small-caps")) font.Variant = "small-caps";
  ReadShorthandWeight(v, font);
  const std::string word = FirstWord(v);
  if (const size_t slash = word.find('/'); slash != std::string::npos) {
    font.Size = word.substr(0, slash);
    font.LineHeight = Trim(std::string_view(word).substr(slash + 1));
  } else {
    // Without a slash the line height read from its longhand stays in place.
    font.Size = word;
  }
  if (dropPx) {
    font.Size = ReplaceFirst(font.Size, "px", "");
    font.LineHeight = ReplaceFirst(font.LineHeight, "px", "");
  }
  TakeOut(v, word);
  if (!v.empty()) font.Family = Quoted(v);
}

}  // namespace

bool ParseCssFont(std::string_view css, TCssFontStyle& font, bool dropPx) {
  std::string text = LowerAscii(WithoutFilters(css));
  font.Weight.clear();
  font.Alpha = 100;
  bool found = false;
  // A missing property returns "", which also clears the value the caller's record held before.
  const auto longhand = [&](std::string_view name) {
    if (!Contains(text, name)) return std::string();
    found = true;
    return CssDeclarationValue(text, name);
  };
  font.FontStyle = longhand("font-style");
  font.Family = Quoted(longhand("font-family"));
  font.Size = CutAtPx(longhand("font-size"), dropPx);
  font.LineHeight = CutAtPx(longhand("line-height"), dropPx);
  font.Variant = longhand("font-variant");
  font.Decoration = longhand("text-decoration");

  // "background-color" contains "color" and would be picked up by the search below. Taking out the
  // name is enough, as its value stays behind without it.
  TakeOutFirstNoCase(text, "background-color");
  font.Color.clear();
  if (const size_t at = text.find("color"); at != std::string::npos) {
    std::string colour = ExtractBetween(std::string_view(text).substr(at), "color", ";");
    // What follows the "#" is taken whole as the colour, so the mark has to go first:
    // "color:#ff0000 !important;" gives "ff0000".
    colour = ReplaceFirst(colour, " !important", "");
    if (!Contains(colour, "rgba")) {
      const size_t hash = colour.find('#');
      font.Color = hash == std::string::npos ? std::string() : Trim(std::string_view(colour).substr(hash + 1));
    } else {
      ReadCssRgba(colour, font.Color, font.Alpha);
    }
    found = true;
  }
  if (Contains(text, "font:")) {
    ReadShorthand(ExtractBetweenTrimmed(text, "font:", ";"), font, dropPx);
    found = true;
  }
  if (font.Weight.empty() && Contains(text, "font-weight")) {
    font.Weight = CssDeclarationValue(text, "font-weight");
    found = true;
  }
  return found;
}

}  // namespace vlm
