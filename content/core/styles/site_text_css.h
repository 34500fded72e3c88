// The CSS that gives the content writer's classes their look: "rvtsN" for
// text style N and "rvpsN" for paragraph style N. The site text stylesheet
// is written from the style sheet, and so are the smaller texts for page
// styles, previews and font templates.
#pragma once
#include <string>
#include <string_view>

#include "document/core/style_sheet.h"
#include "foundation/core/colours/colours.h"

namespace vlm {

class ExportContext;

// Text styles 40 to 45 are written as the rules of h1 to h6, not as classes.
inline bool IsHeadingStyle(int n) { return n >= 40 && n <= 45; }

// SaveCssToStream options.
inline constexpr int kCssNoDefaultStyle = 4;  // style 0 is no base; paragraph 0 gets only its class
inline constexpr int kCssUtf8 = 8;            // font names are UTF-8 (nothing to convert here)

// The page body's colour and margins, taken from the page editor.
struct CssBodyBox {
  TColor color = clNone;
  int top = 0, right = 0, bottom = 0, left = 0;
};

// Appends the site text stylesheet (CR LF lines) to Out. Side effects, as
// the stylesheet's readers expect: the context's em base becomes style 0's
// pixel size, and every written style without a pixel height gets one.
void SaveCssToStream(richdoc::StyleSheet& sheet, int options, ExportContext& context, const CssBodyBox& body,
                     std::string& out);

// Font declarations of a text style, leaving out what equals Base.
std::string WriteTextStyleCss(const richdoc::TextStyle& style, const richdoc::TextStyle* base, bool utf8, int styleNo,
                              const ExportContext& context);
// Paragraph declarations, leaving out what equals Base.
std::string WriteParaStyleCss(const richdoc::ParaStyle& para, const richdoc::ParaStyle* base, bool noTextIndent);

// A CSS font-family list for a font name; an unknown name asks the
// context's web-font look-up and otherwise stays as it is.
std::string FontFamilyStack(std::string_view name, const ExportContext& context);
std::string TextDecorationWords(const richdoc::TextStyle& style);
std::string VerticalAlignWord(int vShift);

// "#" + six lower-case hex digits, red first; empty for no colour. System
// colours take fixed values (window text is black), never the desktop's.
std::string CssColourText(TColor colour);

// Inline declarations of a page's own (not standard) style; its hover rule
// goes to the context's page rules, since the result lands in style="…".
std::string TextStyleCssText(const richdoc::StyleSheet& sheet, int styleNo, ExportContext& context);
// Rules of all page-own styles, hover rules included.
std::string AllTextStylesCssText(const richdoc::StyleSheet& sheet, const ExportContext& context);

// The first "%STYLE%" of Template replaced by the style's font declarations.
std::string ApplyFontCssTemplate(const richdoc::StyleSheet& sheet, int styleNo, std::string_view templateText,
                                 const ExportContext& context);

}  // namespace vlm
