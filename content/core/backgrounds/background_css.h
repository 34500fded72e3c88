// Background CSS read into the codes the editor's background painting uses,
// and the small texts the body tag's background is written from.
//
// Repeat kind: 0 repeat (also when nothing is written), 1 no-repeat,
// 2 repeat-x, 3 repeat-y. Position code: 0 center, 1 top, 2 bottom, 3 left,
// 4 right, 5 top left, 6 center left, 7 bottom left, 8 top right, 9 top
// center, 10 bottom center, 11 bottom right; the plain words of a cell also
// know 12 center center, 13 left center and 14 right center.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// From CSS text: words searched without regard to case. The repeat comes
// from background-repeat, else the background shorthand, else the whole text.
int GetCssBackgroundRepeatKind(std::string_view css);
std::string GetCssBackgroundRepeat(std::string_view css);  // "repeat" for kind 0
// The first matching phrase decides (" bottom right" before " top" …), so a
// shorthand beginning with "top left" reads as 3 (only " left" has its
// blank); none gives 5.
int GetCssBackgroundPositionCode(std::string_view css);
std::string GetCssBackgroundPosition(std::string_view css);
bool IsCssBackgroundFixed(std::string_view css);

// From one plain word, compared exactly (a cell's stored repeat and position).
int BackgroundRepeatKind(std::string_view word);
int BackgroundPositionCode(std::string_view word);

// "" for kind 0, " repeat-x", " repeat-y", else " no-repeat".
std::string RepeatKindToCss(int kind);
// The editor's background style (document background styles) for a repeat
// kind: centred for no-repeat, else tiled (fixed) or tiled and scrolled.
int EditorBackgroundStyleFor(int kind, bool fixed);
// A table cell's background style: centred for no-repeat, else tiled.
enum class CellBackgroundStyle { Tiled, Centered };
CellBackgroundStyle CellBackgroundStyleFor(int kind);

// " url(Name)"; the template's "back.jpg" lies in ../documents/.
std::string BackgroundUrlCss(std::string_view fileName);
// The position as CSS with one blank in front: the code's keyword without an
// offset, else percentages and the offset in pixels ("100% -20px").
std::string BuildBackgroundPositionCss(int offset, int code);

}  // namespace vlm
