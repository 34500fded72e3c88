/*
 * Turns a style text into document values and styles in one forward pass. ParseStyleSheet
 * recognises the start of a rule, cuts out the text between its braces and passes it to the reader
 * for that kind, which picks out properties with GetImportCssValue. Class rules copy text style 0
 * or paragraph style 0 as it stands at that moment, so the order of rules matters: a "body" or
 * default paragraph rule shapes only the class styles that come after it. ImportStyleContext
 * carries the encoding, the text-class map and the background picture through the run.
 */
#include "content/core/import/import_style_sheet.h"

#include <array>

#include "content/core/import/html_parser.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

using richdoc::Document;
using richdoc::ParaStyle;
using richdoc::StyleSheet;
using richdoc::TextStyle;

// None marks a word that starts no known rule and is skipped. The two text-class kinds share one
// reader and differ only in the link flag.
enum class RuleKind { None, Body, TextClass, LinkTextClass, DefaultPara, ParaClass };

// The number before `unit` ("12pt", "5px"), or the whole text as a number.
int NumberBefore(std::string_view value, std::string_view unit, int defaultValue) {
  return ParseInt(value.substr(0, value.find(unit)), defaultValue);
}

// "margin": top, right, bottom and left, one blank apart; a value that runs
// out repeats its last number, as CSS does for a single one.
std::array<int, 4> ReadMargins(std::string_view value) {
  // "5px" gives 5 for all four sides, and "1px 2px 3px 4px" gives 1, 2, 3 and 4. After the last
  // number no blank is found, so value stays as it is and is read again.
  std::array<int, 4> margins{};
  for (int& margin : margins) {
    const std::size_t blank = value.find(' ');
    margin = NumberBefore(value.substr(0, blank), "px", 0);
    if (blank != std::string_view::npos) value.remove_prefix(blank + 1);
  }
  return margins;
}

// The address inside "url(...)", with or without quotes.
std::string UrlArgument(std::string_view value) {
  value = TrimView(value);
  // Any other value, "none" for example, gives an empty address, which the caller takes as no
  // picture.
  if (!StartsTextAscii(value, "url(")) return "";
  value = TrimView(value.substr(4));
  // The closing bracket goes before the quotes, with the blanks around it, so that a quote can be
  // the last character: url( "a.png" ) gives a.png.
  if (!value.empty() && value.back() == ')') value = TrimView(value.substr(0, value.size() - 1));
  if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.remove_prefix(1);
  if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.remove_suffix(1);
  return std::string(value);
}

// A position takes precedence over the attachment. One that is not exactly one of the four
// corners, written with a single blank, counts as centred.
int BackgroundStyleOf(std::string_view block) {
  const std::string position = GetImportCssValue(block, "background-position");
  if (!position.empty()) {
    if (position == "top left") return richdoc::kBackgroundTopLeft;
    if (position == "top right") return richdoc::kBackgroundTopRight;
    if (position == "bottom left") return richdoc::kBackgroundBottomLeft;
    if (position == "bottom right") return richdoc::kBackgroundBottomRight;
    return richdoc::kBackgroundCentered;
  }
  return GetImportCssValue(block, "background-attachment") == "scroll" ? richdoc::kBackgroundTiledScrolled
                                                                       : richdoc::kBackgroundTiled;
}

// Makes sure text style 0 exists and returns it. The reference points into textStyles, so it must
// not be used after a style has been appended.
TextStyle& BaseTextStyle(StyleSheet& sheet) {
  if (sheet.textStyles.empty()) sheet.textStyles.emplace_back();
  return sheet.textStyles[0];
}

// The same for paragraph style 0. Creating it here also means the first class rule of an empty
// sheet becomes number 1 and not 0.
ParaStyle& BaseParaStyle(StyleSheet& sheet) {
  if (sheet.paraStyles.empty()) sheet.paraStyles.emplace_back();
  return sheet.paraStyles[0];
}

void ReadBackgroundPicture(ImportStyleContext& context, std::string_view block, Document& document) {
  const std::string address = DocumentText(context, UrlArgument(GetImportCssValue(block, "background-image")));
  if (!address.empty()) {
    // The importer's loader is used when it is set, otherwise the context's picture reader.
    auto graphic = context.loadPicture ? context.loadPicture(address) : context.pictures.Load(address);
    if (graphic) {
      context.backgroundGraphic = std::move(graphic);
      // Set only after a successful load, so a picture that cannot be loaded leaves the way open
      // for the "body" tag's own.
      context.sheetSetBackground = true;
      document.backgroundPicture = FileNameOf(ToSlashPath(address));
    }
  }
  // The style is set even when the rule names no picture or loading failed.
  document.backgroundStyle = BackgroundStyleOf(block);
}

// A property the rule names sets its value; one it leaves out keeps the
// document's, so a "body" rule with a colour alone changes no font.
void ReadBodyRule(ImportStyleContext& context, std::string_view block, Document& document) {
  TextStyle& base = BaseTextStyle(document.styleSheet());
  const auto css = [block](std::string_view name) { return GetImportCssValue(block, name); };
  if (const std::string family = css("font-family"); !family.empty()) base.fontName = DocumentText(context, family);
  // "12pt" gives 12. A size that is present but unreadable gives 10.
  if (const std::string size = css("font-size"); !size.empty()) base.size = NumberBefore(size, "pt", 10);
  if (const std::string color = css("color"); !color.empty()) base.color = HtmlColorToColor(color);
  if (const std::string back = css("background-color"); !back.empty()) document.color = HtmlColorToColor(back);
  if (!context.ignorePictures) ReadBackgroundPicture(context, block, document);

  const std::string fontStyle = css("font-style"), weight = css("font-weight");
  // Only the exact words change the flag, and any other value keeps what text style 0 had.
  if (fontStyle == "italic") base.italic = true;
  if (fontStyle == "normal") base.italic = false;
  if (weight == "bold") base.bold = true;
  if (weight == "normal") base.bold = false;
  const std::string decoration = css("text-decoration");
  // The value may list several decorations, so each is searched for. A rule can switch them on
  // here but not off.
  if (decoration.find("underline") != std::string::npos) base.underline = true;
  if (decoration.find("line-through") != std::string::npos) base.strikeOut = true;
  if (decoration.find("overline") != std::string::npos) base.overline = true;
  if (css("text-transform") == "uppercase") base.allCaps = true;

  if (const std::string margin = css("margin"); !margin.empty()) {
    const auto m = ReadMargins(margin);
    document.topMargin = m[0];
    document.rightMargin = m[1];
    document.bottomMargin = m[2];
    document.leftMargin = m[3];
  }
}

// A new text style, a copy of text style 0 with the rule's font; its number
// becomes the next entry of the text-class map.
void ReadTextClassRule(ImportStyleContext& context, std::string_view block, bool link, StyleSheet& sheet) {
  const auto css = [block](std::string_view name) { return GetImportCssValue(block, name); };
  // This is a copy and not a reference, because the push_back below can move the styles.
  TextStyle style = BaseTextStyle(sheet);
  style.jump = link;
  if (const std::string family = css("font-family"); !family.empty()) style.fontName = DocumentText(context, family);
  const std::string size = css("font-size");
  // A missing size and a size of zero or less both keep the size of text style 0.
  if (const int points = size.empty() ? 0 : NumberBefore(size, "pt", 10); points > 0) style.size = points;
  if (const std::string color = css("color"); !color.empty()) style.color = HtmlColorToColor(color);
  if (const std::string back = css("background-color"); !back.empty()) style.backColor = HtmlColorToColor(back);
  const std::string decoration = css("text-decoration");
  // Unlike in the "body" rule, a missing property switches these flags off, so a class does not
  // inherit bold or italic from text style 0.
  style.italic = css("font-style") == "italic";
  style.bold = css("font-weight") == "bold";
  style.underline = decoration.find("underline") != std::string::npos;
  style.strikeOut = decoration.find("line-through") != std::string::npos;
  style.overline = decoration.find("overline") != std::string::npos;
  style.allCaps = css("text-transform") == "uppercase";
  style.standard = false;
  sheet.textStyles.push_back(std::move(style));
  // The class number follows from the order of the rules, as the number in the selector is not
  // read. With the map {0} and three text styles, the new style is number 3 and becomes entry 1,
  // the class "rvts1".
  context.textClassMap.push_back(static_cast<int>(sheet.textStyles.size()) - 1);
}

// Changes only what the block names, so a class rule keeps the rest of the copied paragraph style
// 0. The four border sides are the exception.
void ReadParaProperties(std::string_view block, ParaStyle& para) {
  const auto css = [block](std::string_view name) { return GetImportCssValue(block, name); };
  const std::string align = css("text-align");
  // An unknown or missing alignment matches none of these and leaves the old one.
  if (align == "left") para.alignment = richdoc::ParaAlignment::Left;
  if (align == "right") para.alignment = richdoc::ParaAlignment::Right;
  if (align == "center") para.alignment = richdoc::ParaAlignment::Center;
  if (align == "justify") para.alignment = richdoc::ParaAlignment::Justify;
  if (const std::string back = css("background"); !back.empty()) para.backgroundColor = HtmlColorToColor(back);
  if (const std::string margin = css("margin"); !margin.empty()) {
    const auto m = ReadMargins(margin);
    para.spaceBefore = m[0];
    para.rightIndent = m[1];
    para.spaceAfter = m[2];
    para.leftIndent = m[3];
  }
  if (const std::string color = css("border-color"); !color.empty()) para.borderColor = HtmlColorToColor(color);
  const std::string borderStyle = css("border-style");
  if (borderStyle == "none") para.borderStyle = 0;
  if (borderStyle == "solid") para.borderStyle = 1;
  if (borderStyle == "double") para.borderStyle = 2;
  if (const std::string width = css("border-width"); !width.empty()) para.borderWidth = NumberBefore(width, "px", 0);
  // Each call sets all four sides anew. A side is off only for the exact value "none", and a
  // missing property switches it on, whatever the copied style had.
  para.borderTop = css("border-top") != "none";
  para.borderRight = css("border-right") != "none";
  para.borderBottom = css("border-bottom") != "none";
  para.borderLeft = css("border-left") != "none";
}

}  // namespace

// The code page of the context counts only when the HTML is not UTF-8.
std::string DocumentText(const ImportStyleContext& context, std::string_view bytes) {
  return context.utf8 ? ConvertToCodePage(bytes, true, codepage::kUtf8) : codepage::ToUtf8(bytes, context.codePage);
}

void ParseStyleSheet(ImportStyleContext& context, std::string_view text, Document& document) {
  // Entry 0 stands for text style 0, so the first class rule becomes entry 1. A further sheet of
  // the same run finds the map filled and adds behind it.
  if (context.textClassMap.empty()) context.textClassMap.push_back(0);
  StyleSheet& sheet = document.styleSheet();
  // Searched once each, so a long sheet of unknown words stays linear.
  const std::size_t lastSpanClass = text.rfind("span.rvts");
  // The next opening brace is remembered between rounds and searched for again only when a rule
  // name is found and the brace lies behind position. Once none is left, rule names too are
  // skipped as words.
  std::size_t nextOpen = text.find('{');
  std::size_t position = 0;
  while (position < text.size()) {
    // Position stands at the start of a word or at white space, so a rule name inside a longer
    // word is not recognised.
    const std::string_view rest = text.substr(position);
    RuleKind kind = RuleKind::None;
    if (rest.starts_with("body")) {
      kind = RuleKind::Body;
    } else if (rest.starts_with("span.rvts")) {
      kind = RuleKind::TextClass;
    } else if (rest.starts_with("a.rvts") && lastSpanClass != std::string_view::npos && lastSpanClass > position) {
      // A link rule counts only while a "span.rvts" still follows somewhere behind it. After the
      // last one it is passed over like any other word.
      kind = RuleKind::LinkTextClass;
    } else if (rest.starts_with("p,ul,ol")) {
      kind = RuleKind::DefaultPara;
    } else if (rest.starts_with(".rvps")) {
      kind = RuleKind::ParaClass;
    }
    if (kind != RuleKind::None && nextOpen != std::string_view::npos && nextOpen < position)
      nextOpen = text.find('{', position);
    if (kind != RuleKind::None && nextOpen != std::string_view::npos) {
      const std::size_t close = text.find('}', nextOpen + 1);
      // A block without a closing brace runs to the end of the text, and the loop then ends after
      // it.
      const std::size_t blockEnd = close == std::string_view::npos ? text.size() : close;
      const std::string_view block = text.substr(nextOpen + 1, blockEnd - nextOpen - 1);
      switch (kind) {
        case RuleKind::Body: ReadBodyRule(context, block, document); break;
        case RuleKind::TextClass: ReadTextClassRule(context, block, false, sheet); break;
        case RuleKind::LinkTextClass: ReadTextClassRule(context, block, true, sheet); break;
        case RuleKind::DefaultPara: ReadParaProperties(block, BaseParaStyle(sheet)); break;
        case RuleKind::ParaClass: {
          // Works on a copy, so paragraph style 0 stays unchanged and appending cannot invalidate
          // it. The new style's number is simply its place in the list.
          ParaStyle para = BaseParaStyle(sheet);
          para.standard = false;
          ReadParaProperties(block, para);
          sheet.paraStyles.push_back(std::move(para));
          break;
        }
        case RuleKind::None: break;
      }
      position = close == std::string_view::npos ? text.size() : close + 1;
      continue;
    }
    // Anything else: skip the word and the white space behind it.
    constexpr std::string_view kSpace = " \t\r\n";
    // When position already stands on white space the word is empty and only the space is skipped,
    // so each round moves forward.
    const std::size_t wordEnd = text.find_first_of(kSpace, position);
    position = wordEnd == std::string_view::npos ? text.size() : text.find_first_not_of(kSpace, wordEnd);
    if (position == std::string_view::npos) position = text.size();
  }
}

}  // namespace vlm
