/*
 * Turns the sheet's text and paragraph styles into CSS rules. SaveCssToStream writes the page-wide
 * rules, then the standard text styles in ascending order through one TextStyleRules object, then
 * the paragraph styles. Styles that are not standard go through AllTextStylesCssText as rules or
 * through TextStyleCssText as bare declarations. All three rely on WriteTextStyleCss, which leaves
 * out much of what a base style already gives. SaveCssToStream also changes shared state: it sets
 * the project's em base and fills in missing style heights, so text built afterwards can differ
 * from text built before it.
 */
#include "content/core/styles/site_text_css.h"

#include <array>

#include "content/core/export/export_context.h"
#include "foundation/core/css/css_font_build.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {

using richdoc::ParaAlignment;
using richdoc::ParaStyle;
using richdoc::StyleSheet;
using richdoc::TextStyle;

namespace {

bool Holds(std::string_view text, std::string_view part) {
  return FindAsciiNoCase(text, part) != std::string_view::npos;
}

bool IsHiddenGroupStart(const TextStyle& style) { return Holds(style.extraSettings, "hidden=TRUE"); }

// A link decoration code ("un=", "un_h="): the default when the key is
// absent, 0 when its value is "none", empty or not a number.
int DecorationCode(std::string_view extra, std::string_view key, int defaultValue) {
  if (!Holds(extra, key)) return defaultValue;
  // From "un=3&un_h=none&" the key "un=" gives 3 and "un_h=" gives 0.
  const std::string value = Trim(ExtractBetween(extra, key, "&"));
  if (value == "none") return 0;
  return ParseInt(value, 0);
}

std::string ExtraValue(std::string_view extra, std::string_view key, std::string_view defaultValue = {}) {
  return ExtractBetween(extra, key, "&", defaultValue);
}

std::string DecorationCss(int code) {
  switch (code) {
    case 0: return "text-decoration:none;";
    case 1: return "text-decoration:underline;";
    case 3: return "text-decoration:overline;";
    case 4: return "text-decoration:line-through;";
    // Code 2 has no text-decoration of its own: it is drawn as a bottom border by DottedBorderCss,
    // so here it adds nothing.
    default: return {};
  }
}

// Six lower-case hex digits without "#".
std::string HexDigits(TColor colour) {
  const std::string text = CssColourText(colour);
  // clNone has no CSS text, and substr(1) on an empty string would throw.
  return text.empty() ? std::string() : text.substr(1);
}

// The dotted border of decoration 2, in the key's colour ("none": Fallback).
std::string DottedBorderCss(std::string_view extra, std::string_view colourKey, TColor fallback) {
  std::string colour = ExtraValue(extra, colourKey, "000000");
  if (colour == "none") colour = HexDigits(fallback);
  return "border-bottom: 1px dotted #" + colour + ";text-decoration: none;";
}

// The style's own hover colour goes before the sheet's, so kNoColour comes back only when the
// sheet has none either.
TColor HoverColourOf(const TextStyle& style, const StyleSheet& sheet) {
  return style.hoverColor != richdoc::kNoColour ? style.hoverColor : sheet.hoverColor;
}

// Copies from the first place the name occurs through the next semicolon, or to the end of the
// text when none follows. Asking "color:red;line-height:1.5;" for "line-height:" gives
// "line-height:1.5;".
std::string Declaration(std::string_view css, std::string_view name) {
  const size_t at = FindAsciiNoCase(css, name);
  if (at == std::string_view::npos) return {};
  const size_t end = css.find(';', at);
  return std::string(css.substr(at, end == std::string_view::npos ? css.npos : end - at + 1));
}

// Line height, text transform and text indent copied from the style's own
// CSS. The stylesheet prefers the CSS's line height and ignores pixel heights;
// inline page styles prefer the style's own line height, pixels included.
std::string CopiedDeclarations(const TextStyle& style, bool inlinePageStyle) {
  const std::string copied = Declaration(style.mFontStyle, "line-height:");
  const int lineHeight = style.mLineHeight;
  std::string css;
  // A positive height is a percentage and a negative one is pixels; 0 and 100 count as not set.
  // Inline, 150 gives "line-height:150%;" and -20 gives "line-height:20px;". In the stylesheet -20
  // writes nothing unless the style's CSS has a line height to copy.
  if (inlinePageStyle && lineHeight > 0 && lineHeight != 100)
    css = "line-height:" + std::to_string(lineHeight) + "%;";
  else if (inlinePageStyle && lineHeight < 0)
    css = "line-height:" + std::to_string(-lineHeight) + "px;";
  else if (!copied.empty())
    css = copied;
  else if (!inlinePageStyle && lineHeight > 0 && lineHeight != 100)
    css = "line-height:" + std::to_string(lineHeight) + "%;";
  css += Declaration(style.mFontStyle, "text-transform:");
  css += Declaration(style.mFontStyle, "text-indent:");
  return css;
}

std::string ExtraDeclarations(const TextStyle& style) {
  std::string css;
  const std::string weight = ExtraValue(style.extraSettings, "font_weight=");
  if (!weight.empty()) css += "font-weight:" + weight + ";";
  // This value is appended as it stands, unlike the weight above, so it has to be stored as
  // complete CSS with its closing semicolon. It cannot contain "&", which ends a value.
  css += ExtraValue(style.extraSettings, "textsh=");
  return css;
}

std::string Px(int n) { return std::to_string(n) + "px"; }

// Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) { return static_cast<int>(RoundHalfEvenToInt(value)); }

std::string HoverRule(const TextStyle& style, int n, const StyleSheet& sheet, const TextStyle* base) {
  const TColor hover = HoverColourOf(style, sheet);
  std::string css = "a.rvts" + std::to_string(n) + ":hover{";
  const bool baseIsLink = base && base->jump;
  // A colour is left out only when the base style is itself a link with the same hover colour; the
  // background below follows the same rule.
  if (hover != richdoc::kNoColour && (!baseIsLink || (base && HoverColourOf(*base, sheet) != hover)))
    css += "color:" + CssColourText(hover) + ";";
  if (style.hoverBackColor != richdoc::kNoColour &&
      (!baseIsLink || (base && base->hoverBackColor != style.hoverBackColor)))
    css += "background:" + CssColourText(style.hoverBackColor) + ";";
  const std::string& extra = style.extraSettings;
  if (!Trim(extra).empty()) {
    // Both hover flags default to "0", so once a style has extra settings, a bold style without
    // "un_h_b=1" turns to normal weight under the pointer. Italic works the same way. With blank
    // settings the rule holds colours only.
    const std::string bold = ExtraValue(extra, "un_h_b=", "0");
    if (!style.bold && bold == "1") css += "font-weight: bold;";
    if (style.bold && bold == "0") css += "font-weight: normal;";
    const std::string italic = ExtraValue(extra, "un_h_i=", "0");
    if (!style.italic && italic == "1") css += "font-style:italic;";
    if (style.italic && italic == "0") css += "font-style:normal;";
    css += ExtraValue(extra, "textsh=");
    const int hoverCode = DecorationCode(extra, "un_h=", 1);
    const int code = DecorationCode(extra, "un=", 1);
    if (hoverCode == 2) {
      css += DottedBorderCss(extra, "un_h_clr=", style.hoverColor);
    } else if (hoverCode == 0 || hoverCode == 1 || hoverCode == 3 || hoverCode == 4) {
      // The dotted line of code 2 is a border, which no text-decoration can remove, so it is
      // cleared separately. Going from 2 to 1 writes "border:0px;text-decoration:underline;",
      // while equal codes write nothing.
      if (code == 2) css += "border:0px;";
      if (code != hoverCode) css += DecorationCss(hoverCode);
    }
  }
  return css + "}" + std::string(kCrLf);
}

// One text style's part of the stylesheet.
class TextStyleRules {
 public:
  // One object has to serve the whole sheet, with Write called for 0, 1, 2 and so on, because the
  // hidden flag and style 4's decoration carry over from earlier calls. The sheet and the output
  // are held by reference and must outlive it.
  TextStyleRules(StyleSheet& sheet, int options, const ExportContext& context, std::string& out)
      : sheet_(sheet), options_(options), context_(context), out_(out) {}

  void Write(int n) {
    TextStyle& style = sheet_.textStyles[n];
    const int variant = n % 8;
    // Styles come in groups of eight and the first decides for all: when style 16 is hidden, 16 to
    // 23 are skipped. The flag is updated before the standard test below, so a first style that is
    // not standard still counts.
    if (variant == 0) groupHidden_ = IsHiddenGroupStart(style);
    if (groupHidden_ || !style.standard) return;
    const bool limited = context_.project.limitedStyles;
    const std::string number = std::to_string(n);
    // For heading styles the tag number is the index less 39: style 40 becomes h1.
    const std::string heading = std::to_string(n - 39);
    int code = 0;
    bool selector = true;
    // With limitedStyles on, apart from headings and styles 0 and 4, only the group's variant 4
    // among links and variant 0 among other styles get a rule of their own.
    if (style.jump) {
      code = DecorationCode(style.extraSettings, "un=", 1);
      // Style 4 as a link also sets the plain "a" rule, which reaches links of every style. Its
      // decoration code is kept for WriteBody, which compares later styles with it.
      if (n == 4) {
        out_ += "a{color:" + CssColourText(style.color) + ";" + DecorationCss(code) + "}" + std::string(kCrLf);
        style4Code_ = code;
        out_ += "a.rvts4,.rvts4{";
      } else if (IsHeadingStyle(n)) {
        out_ += "h" + heading + ",h" + heading + " a{";
      } else if (!limited || variant == 4) {
        out_ += "a.rvts" + number + ",.rvts" + number + "{";
      } else {
        selector = false;
      }
    } else if (n == 0) {
      // Font sizes in em multiply through nested elements, so td and p are left out then: 0.9em
      // inside 0.9em would show as 0.81em.
      out_ += context_.project.textSizeEm ? ".rvts0,h4,#xm1{" : ".rvts0,td,p,h4,#xm1{";
    } else if (IsHeadingStyle(n)) {
      out_ += "h" + heading + ",h" + heading + " a{";
    } else if (!limited || variant == 0) {
      out_ += ".rvts" + number + "{";
    } else {
      selector = false;
    }
    const TextStyle& first = sheet_.Text(0);
    // Without a base each style is written in full, which happens when style 0 is a link, has a
    // background, or the option forbids a default. Style 0 is otherwise compared with itself, so
    // its own rule passes no font family; the BODY rule carries it.
    const TextStyle* base =
        !first.jump && first.backColor == richdoc::kNoColour && !(options_ & kCssNoDefaultStyle) ? &first : nullptr;
    if (selector) WriteBody(style, n, variant, code, base);
    if (!style.jump) return;
    if (style.visitedColor != richdoc::kNoColour && style.visitedColor != style.color && (!limited || variant == 4))
      out_ += "a.rvts" + number + ":visited{color: " + CssColourText(style.visitedColor) + "; }" + std::string(kCrLf);
    // A sheet-wide hover colour is enough to give a link a hover rule, even when the style sets
    // neither hover colour itself.
    const bool noHover =
        HoverColourOf(style, sheet_) == richdoc::kNoColour && style.hoverBackColor == richdoc::kNoColour;
    if (!noHover && !(limited && variant != 4)) out_ += HoverRule(style, n, sheet_, base);
  }

 private:
  void WriteBody(TextStyle& style, int n, int variant, int code, const TextStyle* base) {
    // Heading style 40 takes paragraph style 6, 41 takes 7, and so on. The tag's rule has to carry
    // these settings because WriteParaRules writes only the alignment for paragraph styles 6 to
    // 29.
    if (IsHeadingStyle(n)) out_ += WriteParaStyleCss(sheet_.Para(n - 34), &sheet_.Para(0), false);
    out_ += WriteTextStyleCss(style, base, options_ & kCssUtf8, n, context_);
    // When style 4 draws a dotted border, other variant 4 styles that do not use code 2 clear it.
    // Styles that are not links arrive with code 0 and so clear it too.
    if (variant == 4 && code != 2 && style4Code_ == 2) out_ += "border:0px;";
    out_ += CopiedDeclarations(style, false) + ExtraDeclarations(style);
    out_ += n == 0 ? "vertical-align:top;text-align:left;}" : "}";
    out_ += kCrLf;
    // Filled in only after the style's own rule is out, because WriteTextStyleCss gives a style of
    // height 0 no font size. Moving this up would add a size to that rule. The value stays in the
    // sheet for later callers.
    if (style.height == 0) style.height = RoundToInt(style.size * 1.2);
    // A size of 10 with no height becomes 12, so the medium rule says 15px and the large one 18px.
    const int h = style.height;
    if (n == 0) {
      out_ += ".medium .rvts0,.medium td,.medium p,.medium h4{font-size:" + Px(h + 3) + ";}" + std::string(kCrLf);
      out_ += ".large .rvts0,.large td,.large p,.large h4{font-size:" + Px(h + 6) + ";}" + std::string(kCrLf);
    } else {
      const std::string number = std::to_string(n);
      out_ += ".medium .rvts" + number + "{font-size:" + Px(h + 3) + ";}" + std::string(kCrLf);
      out_ += ".large .rvts" + number + "{font-size:" + Px(h + 6) + ";}" + std::string(kCrLf);
    }
  }

  // Not const, since WriteBody stores missing heights in it.
  StyleSheet& sheet_;
  int options_;
  const ExportContext& context_;
  std::string& out_;
  // Set by the first style of each group of eight and valid until the next group starts.
  bool groupHidden_ = false;
  // Stays 0 unless style 4 is a link that gets written.
  int style4Code_ = 0;
};

const char* AlignmentWord(ParaAlignment alignment) {
  switch (alignment) {
    case ParaAlignment::Center: return "center";
    case ParaAlignment::Right: return "right";
    case ParaAlignment::Justify: return "justify";
    default: return "left";
  }
}

void WriteParaRules(const StyleSheet& sheet, int options, std::string& out) {
  const bool noDefault = options & kCssNoDefaultStyle;
  for (int n = 0; n < static_cast<int>(sheet.paraStyles.size()); ++n) {
    if (n == 4) continue;
    const ParaStyle& para = sheet.paraStyles[n];
    if (Holds(para.extraSettings, "hidden=TRUE")) continue;
    const std::string number = std::to_string(n);
    if (n >= 6 && n <= 29) {
      // Heading paragraphs: the heading's own rule gives the font, the
      // paragraph style its alignment (a centred and a left h1 share one tag).
      out += ".rvps" + number + "{text-align:" + AlignmentWord(para.alignment) + ";}";
      out += kCrLf;
      continue;
    }
    // From 30 on, paragraph styles come in fours: 30 shares its rule with 31 to 33, then 34 with
    // 35 to 37. The shared rule has to come before its members' own rules, which override only the
    // alignment.
    const bool groupBase = n >= 30 && (n + 2) % 4 == 0;
    if (n == 0 && !noDefault)
      out += "li,p,.rvps0";
    else if (groupBase)
      out += ".rvps" + number + ",.rvps" + std::to_string(n + 1) + ",.rvps" + std::to_string(n + 2) + ",.rvps" +
             std::to_string(n + 3);
    else
      out += ".rvps" + number;
    const bool heading = para.outlineLevel >= 1 && para.outlineLevel <= 6;
    // Other paragraphs may leave out what style 0 already sets, since the "li,p" rule reaches
    // them. Styles with outline level 1 to 6 are written in full.
    const ParaStyle* base = n > 0 && !noDefault && !heading ? &sheet.Para(0) : nullptr;
    out += "{";
    if (n <= 29) {
      out += WriteParaStyleCss(para, base, false);
    } else {
      static constexpr std::array<const char*, 4> kGroupAlign{nullptr, "text-align:center;", "text-align:right;",
                                                              "text-align:justify;"};
      // For 30 to 33 this gives 0 to 3. Member 0 takes the full CSS, so the null entry of the
      // array is never read.
      const int member = (n + 2) % 4;
      out += member == 0 ? WriteParaStyleCss(para, base, false) : kGroupAlign[member];
    }
    out += "}";
    out += kCrLf;
  }
}

struct FamilyRow {
  const char* key;
  const char* families;
};

// The first row whose key occurs anywhere in the name wins, ignoring case, so "'Courier New'"
// takes the Courier row. A new key that contains an existing one, such as a longer Arial name, has
// to stand above it or it is never reached.
constexpr std::array<FamilyRow, 16> kFamilies{{
    {"Courier", "'Courier New', Courier, monospace"},
    {"MS Serif", "'MS Serif', 'New York', serif"},
    {"Times New Roman", "'Times New Roman', Times, serif"},
    {"MS Sans Serif", "'MS Sans Serif', Geneva, sans-serif"},
    {"Arial", "Arial, Helvetica, sans-serif"},
    {"Trebuchet MS", "'Trebuchet MS', Verdana, sans-serif"},
    {"Comic Sans MS", "'Comic Sans MS', comic sans MS, verdana, sans-serif"},
    {"Impact",
     "Impact, Haettenschweiler, \"Franklin Gothic Bold\", Charcoal, \"Helvetica Inserat\", \"Bitstream Vera Sans "
     "Bold\", \"Arial Black\", sans-serif"},
    {"Lucida", "'Lucida Grande','Lucida Sans Unicode',Verdana,sans-serif"},
    {"Constantia", "Constantia, Georgia, Palatino"},
    {"Tahoma", "Tahoma, Verdana, Arial, sans-serif"},
    {"Georgia", "Georgia,'Times New Roman',Times,serif"},
    {"Century Gothic", "'Century Gothic',Arial,Helvetica,Sans-Serif"},
    {"Calibri", "'Calibri',Candara,Optima,Arial,sans-serif"},
    {"Linotype", "'palatino linotype',palatino"},
    {"Verdana", "Verdana, Geneva, Arial, Helvetica, sans-serif"},
}};

std::string BoolWord(bool on, const char* word) { return on ? word : ""; }

}  // namespace

std::string CssColourText(TColor colour) {
  // Callers test for this empty text to leave a colour out or to write "transparent".
  if (colour == clNone) return {};
  return "#" + LowerAscii(ColorToHtml(colour == clWindowText ? clBlack : ResolveColor(colour)));
}

std::string FontFamilyStack(std::string_view name, const ExportContext& context) {
  for (const FamilyRow& row : kFamilies)
    if (Holds(name, row.key)) return row.families;
  // The project's own web fonts are looked up without quotes. A name found nowhere comes back
  // exactly as given, quotes included, which is why WriteTextStyleCss quotes it beforehand.
  const std::string found = context.webFontStack(ReplaceAll(name, "'", ""));
  return found.empty() ? std::string(name) : found;
}

std::string TextDecorationWords(const TextStyle& style) {
  std::string words;
  auto add = [&words](bool on, const char* word) {
    if (!on) return;
    if (!words.empty()) words += ' ';
    words += word;
  };
  add(style.underline, "underline");
  add(style.strikeOut, "line-through");
  add(style.overline, "overline");
  // WriteTextStyleCss compares the result with exactly "none" and "underline", so these words must
  // stay as they are. Underline with strikeout gives "underline line-through".
  return words.empty() ? "none" : words;
}

std::string VerticalAlignWord(int vShift) { return vShift > 0 ? "super" : vShift < 0 ? "sub" : ""; }

// With a base, the font family, capitals, background and vertical alignment are written only where
// they differ from it. Italic, weight, size, colour, direction and letter spacing do not look at
// the base.
std::string WriteTextStyleCss(const TextStyle& style, const TextStyle* base, bool /*utf8*/, int styleNo,
                              const ExportContext& context) {
  // Text is UTF-8 throughout, so font names need no conversion.
  std::string family;
  if (!base || LowerAscii(base->fontName) != LowerAscii(style.fontName)) {
    std::string quoted = "'" + style.fontName + "'";
    if (LowerAscii(style.fontName) == "symbol") quoted = "'Arial Unicode MS', 'Lucida Sans Unicode', 'Arial'";
    family = FontFamilyStack(quoted, context);
  }
  // Browsers show heading tags in bold, so a heading style that is not bold must say "normal".
  // Style 8 states its weight as well; other styles mention it only when bold.
  const bool weightShown = style.bold || styleNo == 8 || IsHeadingStyle(styleNo);
  const std::string weight = weightShown ? (style.bold ? "bold" : "normal") : "";
  // A style without a pixel height has no size of its own.
  const std::string size = style.height > 0 ? std::to_string(style.height) : std::string();
  std::string css = BuildFontCss(BoolWord(style.italic, "italic"), BoolWord(style.mVariant == 1, "small-caps"), weight,
                                 size, "", family, CssColourText(style.color), 100, true, context.project.textSizeEm,
                                 context.project.textSizeEmBase, 0);
  if (style.biDiMode == 2) css += "direction:rtl;";
  if (style.charSpacing != 0) css += "letter-spacing: " + std::to_string(style.charSpacing) + "px;";
  if (style.allCaps && (!base || !base->allCaps)) css += "text-transform: uppercase;";
  // Capitals are inherited, so a style without them has to undo a base that has them.
  if (!style.allCaps && base && base->allCaps) css += "text-transform: none;";
  if (!base || base->backColor != style.backColor) {
    const std::string back = CssColourText(style.backColor);
    css += "background: " + (back.empty() ? std::string("transparent") : back) + ";";
  }
  const std::string align = VerticalAlignWord(style.vShift);
  if ((!base && !align.empty()) || (base && VerticalAlignWord(base->vShift) != align))
    css += "vertical-align: " + align + ";";
  const std::string decoration = TextDecorationWords(style);
  // For a link with extra settings the "un=" code decides and the underline, strikeout and
  // overline flags are ignored. Otherwise the browser's default is left unsaid: an underlined link
  // or undecorated plain text writes nothing, while a link without decoration writes "none".
  if (style.jump && !style.extraSettings.empty()) {
    const int code = DecorationCode(style.extraSettings, "un=", 1);
    css += code == 2 ? DottedBorderCss(style.extraSettings, "un_clr=", style.color) : DecorationCss(code);
  } else if (!(style.jump && decoration == "underline") && !(!style.jump && decoration == "none")) {
    css += "text-decoration: " + decoration + ";";
  }
  return css;
}

std::string WriteParaStyleCss(const ParaStyle& para, const ParaStyle* base, bool noTextIndent) {
  std::string css;
  if (!base || base->alignment != para.alignment)
    css += std::string("text-align:") + AlignmentWord(para.alignment) + ";";
  if (!noTextIndent && (!base || base->firstIndent != para.firstIndent))
    css += "text-indent: " + std::to_string(para.firstIndent) + "px;";
  const bool percent = para.lineSpacingType == 0;
  const bool basePercent = base && base->lineSpacingType == 0;
  // Percentages are compared only with percentages: 100 against a base of 150 writes "line-height:
  // 100%;". Without a base, 100 is left out as the normal case. A paragraph of another spacing
  // type writes no value of its own and only cancels a base percentage other than 100.
  if (percent && ((!base && para.lineSpacing != 100) || (basePercent && base->lineSpacing != para.lineSpacing)))
    css += "line-height: " + std::to_string(para.lineSpacing) + "%;";
  else if (!percent && basePercent && base->lineSpacing != 100)
    css += "line-height: normal;";
  // An own setting is written even when the base has it too; the "off" text appears only to cancel
  // one that the base sets.
  auto flag = [&](bool own, bool baseOwn, const char* on, const char* off) {
    if (own)
      css += on;
    else if (baseOwn)
      css += off;
  };
  flag(para.noWrap, base && base->noWrap, " white-space: nowrap;", " white-space: normal;");
  flag(para.keepLinesTogether, base && base->keepLinesTogether, " page-break-inside: avoid;",
       " page-break-inside: auto;");
  flag(para.keepWithNext, base && base->keepWithNext, " page-break-after: avoid;", " page-break-after: auto;");
  // Comes last so that the style's own CSS wins over the declarations above, since the later of
  // two equal properties applies.
  if (para.extraSettings.find("<style>") != std::string::npos)
    css += ExtractBetweenCS(para.extraSettings, "<style>", "</style>");
  return css;
}

void SaveCssToStream(StyleSheet& sheet, int options, ExportContext& context, const CssBodyBox& body, std::string& out) {
  const TextStyle& first = sheet.Text(0);
  out += "hr { color: " + CssColourText(first.color) + "}" + std::string(kCrLf);
  out += "div,li,h1,h2,h3,h4,h5,h6,p,form{margin:0;padding:0;}" + std::string(kCrLf);
  // Text alignment does not move block boxes, so for HTML5 auto margins centre divs and tables
  // directly inside .rvps1 and push those inside .rvps2 to the right.
  if (context.project.HtmlOutput() == "HTML5") {
    out += "div.rvps1>div,div.rvps1>table{margin-left: auto;margin-right: auto;}" + std::string(kCrLf);
    out += "div.rvps2>div,div.rvps2>table{margin-left: auto;}" + std::string(kCrLf);
  }
  // CSS reads four margins as top, right, bottom, left.
  out += "BODY {margin: " + Px(body.top) + " " + Px(body.right) + " " + Px(body.bottom) + " " + Px(body.left) + ";";
  if (body.color != clNone) out += "background-color:" + CssColourText(body.color) + ";";
  // Without a pixel height, points are turned into pixels at 96 per inch: size 10 gives 13.33,
  // rounded to 13.
  const int bodySize = first.height >= 1 ? first.height : RoundToInt(first.size * 96 / 72.0);
  out += BuildFontCss(first.italic ? "italic" : "normal", BoolWord(first.mVariant == 1, "small-caps"),
                      first.bold ? "bold" : "normal", std::to_string(bodySize), "",
                      FontFamilyStack(first.fontName, context), CssColourText(first.color), 100, true,
                      context.project.textSizeEm, context.project.textSizeEmBase, 0);
  out += "}" + std::string(kCrLf);
  out += "#xm1.medium,#i_page_body.medium{font-size:" + Px(bodySize + 3) + ";}" + std::string(kCrLf);
  out += "#xm1.large,#i_page_body.large{font-size:" + Px(bodySize + 6) + ";}" + std::string(kCrLf);
  // The em base is style 0's pixel size, so em sizes scale with the body font.
  context.project.textSizeEmBase = bodySize >= 1 ? bodySize : 13;

  // Has to follow the new em base, because WriteTextStyleCss reads it through the context for each
  // style's font size.
  TextStyleRules rules(sheet, options, context, out);
  for (int n = 0; n < static_cast<int>(sheet.textStyles.size()); ++n) rules.Write(n);
  WriteParaRules(sheet, options, out);
}

namespace {

// Whether style N lies in a group whose first style is hidden.
bool InHiddenGroup(const StyleSheet& sheet, int n) { return IsHiddenGroupStart(sheet.Text(n - n % 8)); }

std::string PageStyleHoverRule(const TextStyle& style, int n) {
  // Only the style's own hover colour counts here, not the sheet's, and one equal to the text
  // colour needs no rule.
  if (style.hoverColor == richdoc::kNoColour || style.hoverColor == style.color) return {};
  return "a.rvts" + std::to_string(n) + ":hover{color:#" + HexDigits(style.hoverColor) + ";}" + std::string(kCrLf);
}

}  // namespace

std::string TextStyleCssText(const StyleSheet& sheet, int styleNo, ExportContext& context) {
  const TextStyle& style = sheet.Text(styleNo);
  // Standard styles answer with nothing, since SaveCssToStream writes their rules into the
  // stylesheet.
  if (style.standard || (styleNo % 8 == 0 && IsHiddenGroupStart(style))) return {};
  const std::string css =
      WriteTextStyleCss(style, &sheet.Text(0), false, styleNo, context) + CopiedDeclarations(style, true);
  // Bare declarations cannot express a hover state, so that part goes to the context as a separate
  // page rule. This is why the context is not const here.
  if (std::string hover = PageStyleHoverRule(style, styleNo); !hover.empty()) context.AddPageRule(hover);
  return css;
}

std::string AllTextStylesCssText(const StyleSheet& sheet, const ExportContext& context) {
  std::string out;
  for (int n = 0; n < static_cast<int>(sheet.textStyles.size()); ++n) {
    const TextStyle& style = sheet.textStyles[n];
    if (style.standard || InHiddenGroup(sheet, n)) continue;
    const std::string number = std::to_string(n);
    // The selectors contain the style's index, so the text fits only this numbering and has to be
    // built again once page styles have moved.
    out += "a.rvts" + number + ",.rvts" + number + "{" + WriteTextStyleCss(style, &sheet.Text(0), false, n, context) +
           CopiedDeclarations(style, false) + "}" + std::string(kCrLf) + PageStyleHoverRule(style, n);
  }
  return out;
}

std::string ApplyFontCssTemplate(const StyleSheet& sheet, int styleNo, std::string_view templateText,
                                 const ExportContext& context) {
  const TextStyle& style = sheet.Text(styleNo);
  // The full font is written without a base, and a style with no pixel height counts as 13.
  const std::string css = BuildFontCss(
      style.italic ? "italic" : "normal", BoolWord(style.mVariant == 1, "small-caps"), style.bold ? "bold" : "normal",
      std::to_string(style.height >= 1 ? style.height : 13), "", FontFamilyStack(style.fontName, context),
      CssColourText(style.color), 100, true, context.project.textSizeEm, context.project.textSizeEmBase, 0);
  // Some font stacks, Impact's for one, contain double quotes, which would end a double-quoted
  // attribute; single quotes mean the same in CSS. Only the first placeholder in the template is
  // filled.
  return ReplaceFirst(templateText, "%STYLE%", ReplaceAll(css, "\"", "'"));
}

}  // namespace vlm
