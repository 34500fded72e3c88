/*
 * Holds the tables that map each stored property name to a pair of functions, one giving the value
 * as text and one parsing it. The function templates take the member as a template argument, the
 * macros turn a member and a name into a table row, and LetterSet packs several bools into one
 * value. Parsing is strict: a text must fit its form as a whole, or the setter returns false and
 * changes nothing. The order of the rows is the order in which the style ini form writes its keys.
 */
#include "document/core/style_properties.h"

#include <charconv>

namespace vlm::richdoc {

std::string ColourText(Colour colour) {
  // Tested before the range check, so that no colour is written as "none" whatever its number is.
  if (colour == kNoColour) return "none";
  if (colour > 0xFFFFFF) return std::to_string(colour);  // a system colour keeps its number
  return ColorToHtml(colour);
}

bool ParseColourText(std::string_view text, Colour& colour) {
  // Six hex digits are always taken as RRGGBB, so "100000" is a hex colour and not a decimal
  // number.
  if (text == "none" ||
      (text.size() == 6 && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos)) {
    colour = HtmlToColor(text);
    return true;
  }
  unsigned value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // A decimal must be above 0xFFFFFF, that is 16777216 or more. It then has at least eight digits
  // and cannot be confused with the six-digit form. Empty, signed and overflowing texts fail here
  // too.
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0xFFFFFF) return false;
  colour = value;
  return true;
}

// The whole text must be a decimal number within int: "-5" passes, while "12px", "+5" and " 5"
// fail. The result goes through a local, so value is untouched on failure; SetInt relies on this
// when it passes the style's member directly.
bool ParseIntText(std::string_view text, int& value) {
  int parsed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

namespace {

// With the member as a template argument, each instance is a plain function whose address fits the
// pointers in StyleProperty.
template <class S, int S::*M>
std::string GetInt(const S& s) {
  return std::to_string(s.*M);
}
template <class S, int S::*M>
bool SetInt(S& s, std::string_view v) {
  return ParseIntText(v, s.*M);
}

template <class S, Colour S::*M>
std::string GetColour(const S& s) {
  return ColourText(s.*M);
}
template <class S, Colour S::*M>
bool SetColour(S& s, std::string_view v) {
  return ParseColourText(v, s.*M);
}

template <class S, bool S::*M>
std::string GetBool(const S& s) {
  return s.*M ? "1" : "0";
}
template <class S, bool S::*M>
bool SetBool(S& s, std::string_view v) {
  // Other spellings such as "true" or an empty text are refused rather than read as false.
  if (v != "0" && v != "1") return false;
  s.*M = v == "1";
  return true;
}

template <class S, std::string S::*M>
std::string GetText(const S& s) {
  return s.*M;
}
// Accepts any text and keeps it unchanged; escaping belongs to the file form, as in style_ini.cpp.
template <class S, std::string S::*M>
bool SetText(S& s, std::string_view v) {
  s.*M = std::string(v);
  return true;
}

// A set stored as letters: each member present adds its letter, in order.
template <class S, bool S::*... Members>
struct LetterSet {
  // The fold visits the members in the order they are listed, and i advances for absent members
  // too, so each letter stays paired with its member. With "BIUS", bold and underline give "BU".
  // The letters must be at least as many as the members.
  static std::string Get(const S& s, const char* letters) {
    std::string out;
    int i = 0;
    ((s.*Members ? (void)(out += letters[i++]) : (void)i++), ...);
    return out;
  }
  // All letters are checked before the first member is assigned, so an unknown letter leaves the
  // whole set as it was. Otherwise every member is assigned: letters not given switch theirs off,
  // and an empty text clears the set. Order and repeats do not matter, so "UB" and "BBU" read
  // alike.
  static bool Set(S& s, std::string_view v, const char* letters) {
    const std::string_view all(letters);
    for (char ch : v)
      if (all.find(ch) == std::string_view::npos) return false;
    int i = 0;
    ((s.*Members = v.find(letters[i++]) != std::string_view::npos), ...);
    return true;
  }
};

// The macro must match the member's type: a VLM_INT row for a bool member does not compile. The
// name is what files store, so a member can be renamed freely, but a changed name makes existing
// keys read as missing.
#define VLM_INT(S, member, name) \
  { name, ValueKind::Int, &GetInt<S, &S::member>, &SetInt<S, &S::member> }
#define VLM_COLOUR(S, member, name) \
  { name, ValueKind::Colour, &GetColour<S, &S::member>, &SetColour<S, &S::member> }
#define VLM_BOOL(S, member, name) \
  { name, ValueKind::Bool, &GetBool<S, &S::member>, &SetBool<S, &S::member> }
#define VLM_TEXT(S, member, name) \
  { name, ValueKind::Text, &GetText<S, &S::member>, &SetText<S, &S::member> }

using FontStyleSet =
    LetterSet<TextStyle, &TextStyle::bold, &TextStyle::italic, &TextStyle::underline, &TextStyle::strikeOut>;
using FontStyleExSet = LetterSet<TextStyle, &TextStyle::overline, &TextStyle::allCaps>;
using FontOptionSet = LetterSet<TextStyle, &TextStyle::htmlCode, &TextStyle::rtfCode>;
using ParaOptionSet = LetterSet<ParaStyle, &ParaStyle::noWrap, &ParaStyle::keepLinesTogether, &ParaStyle::keepWithNext>;
using ParaBorderSides = LetterSet<ParaStyle, &ParaStyle::borderTop, &ParaStyle::borderRight, &ParaStyle::borderBottom,
                                  &ParaStyle::borderLeft>;

std::string GetAlignment(const ParaStyle& p) { return std::to_string(static_cast<int>(p.alignment)); }
bool SetAlignment(ParaStyle& p, std::string_view v) {
  int value = 0;
  // The range is checked before the cast, so alignment only takes the four values of
  // ParaAlignment; "4" leaves it as it was.
  if (!ParseIntText(v, value) || value < 0 || value > 3) return false;
  p.alignment = static_cast<ParaAlignment>(value);
  return true;
}

}  // namespace

const std::vector<StyleProperty<TextStyle>>& TextStyleProperties() {
  using S = TextStyle;
  // Built on the first call and shared afterwards. The letters of each set must follow the member
  // order of its LetterSet: "BIUS" is bold, italic, underline, strikeOut. The "StyleName" row must
  // stay, because StoredTextStyleNumbers finds styles by it.
  static const std::vector<StyleProperty<S>> table = {
      VLM_TEXT(S, styleName, "StyleName"),
      VLM_BOOL(S, standard, "Standard"),
      VLM_TEXT(S, extraSettings, "ExtraSettings"),
      VLM_TEXT(S, fontName, "FontName"),
      VLM_INT(S, size, "Size"),
      VLM_INT(S, height, "Height"),
      VLM_COLOUR(S, color, "Color"),
      VLM_COLOUR(S, backColor, "BackColor"),
      VLM_COLOUR(S, hoverColor, "HoverColor"),
      VLM_COLOUR(S, hoverBackColor, "HoverBackColor"),
      VLM_COLOUR(S, visitedColor, "VisitedColor"),
      {"Style", ValueKind::Letters, [](const S& s) { return FontStyleSet::Get(s, "BIUS"); },
       [](S& s, std::string_view v) { return FontStyleSet::Set(s, v, "BIUS"); }},
      {"StyleEx", ValueKind::Letters, [](const S& s) { return FontStyleExSet::Get(s, "OC"); },
       [](S& s, std::string_view v) { return FontStyleExSet::Set(s, v, "OC"); }},
      VLM_INT(S, vShift, "VShift"),
      VLM_INT(S, charSpacing, "CharSpacing"),
      VLM_INT(S, biDiMode, "BiDiMode"),
      VLM_BOOL(S, jump, "Jump"),
      VLM_BOOL(S, unicode, "Unicode"),
      {"Options", ValueKind::Letters, [](const S& s) { return FontOptionSet::Get(s, "HR"); },
       [](S& s, std::string_view v) { return FontOptionSet::Set(s, v, "HR"); }},
      VLM_INT(S, mLineHeight, "MLineHeight"),
      VLM_TEXT(S, mFontStyle, "MFontStyle"),
      VLM_INT(S, mVariant, "MVariant"),
      VLM_INT(S, mStyleId, "MStyleId"),
  };
  return table;
}

const std::vector<StyleProperty<ParaStyle>>& ParaStyleProperties() {
  using S = ParaStyle;
  // The border sides start as true, so a missing "BorderSides" key leaves all four on, while an
  // empty value turns them all off. "TRBL" and "NKW" follow the member order of their sets.
  static const std::vector<StyleProperty<S>> table = {
      VLM_TEXT(S, styleName, "StyleName"),
      VLM_BOOL(S, standard, "Standard"),
      VLM_TEXT(S, extraSettings, "ExtraSettings"),
      {"Alignment", ValueKind::Int, &GetAlignment, &SetAlignment},
      VLM_INT(S, firstIndent, "FirstIndent"),
      VLM_INT(S, leftIndent, "LeftIndent"),
      VLM_INT(S, rightIndent, "RightIndent"),
      VLM_INT(S, spaceBefore, "SpaceBefore"),
      VLM_INT(S, spaceAfter, "SpaceAfter"),
      VLM_INT(S, lineSpacing, "LineSpacing"),
      VLM_INT(S, lineSpacingType, "LineSpacingType"),
      {"Options", ValueKind::Letters, [](const S& s) { return ParaOptionSet::Get(s, "NKW"); },
       [](S& s, std::string_view v) { return ParaOptionSet::Set(s, v, "NKW"); }},
      VLM_INT(S, outlineLevel, "OutlineLevel"),
      VLM_INT(S, biDiMode, "BiDiMode"),
      VLM_COLOUR(S, backgroundColor, "BackgroundColor"),
      VLM_COLOUR(S, borderColor, "BorderColor"),
      VLM_INT(S, borderStyle, "BorderStyle"),
      VLM_INT(S, borderWidth, "BorderWidth"),
      VLM_INT(S, borderInternalWidth, "BorderInternalWidth"),
      {"BorderSides", ValueKind::Letters, [](const S& s) { return ParaBorderSides::Get(s, "TRBL"); },
       [](S& s, std::string_view v) { return ParaBorderSides::Set(s, v, "TRBL"); }},
  };
  return table;
}

const std::vector<StyleProperty<ListStyle>>& ListStyleProperties() {
  using S = ListStyle;
  // A list's levels are a vector, which has no single value text; the style ini form stores each
  // level through ListLevelProperties under its own number.
  static const std::vector<StyleProperty<S>> table = {
      VLM_TEXT(S, styleName, "StyleName"),
      VLM_BOOL(S, standard, "Standard"),
      VLM_TEXT(S, extraSettings, "ExtraSettings"),
  };
  return table;
}

const std::vector<StyleProperty<ListLevel>>& ListLevelProperties() {
  using S = ListLevel;
  // The level's id is stored with the rest, so identifiers given by NewLevelId survive saving and
  // loading.
  static const std::vector<StyleProperty<S>> table = {
      VLM_INT(S, id, "Id"),
      VLM_INT(S, listType, "ListType"),
      VLM_TEXT(S, imageList, "ImageList"),
      VLM_INT(S, imageIndex, "ImageIndex"),
      VLM_TEXT(S, formatString, "FormatString"),
      VLM_TEXT(S, fontName, "FontName"),
      VLM_INT(S, fontSize, "FontSize"),
      VLM_COLOUR(S, fontColor, "FontColor"),
      VLM_INT(S, leftIndent, "LeftIndent"),
      VLM_INT(S, firstIndent, "FirstIndent"),
      VLM_INT(S, markerIndent, "MarkerIndent"),
      VLM_INT(S, markerAlignment, "MarkerAlignment"),
      VLM_INT(S, startFrom, "StartFrom"),
      VLM_BOOL(S, levelReset, "LevelReset"),
  };
  return table;
}

}  // namespace vlm::richdoc
