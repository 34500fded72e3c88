/*
 * Measures text for the layout and finds where it may be divided. Widths and heights go through
 * FontOf, which keeps one font per style key along with the advances measured in it. Line breaks
 * and graphemes share Boundaries, which lets Qt search in UTF-16 and maps the results back to byte
 * offsets. The caches change inside const methods without a lock, so a measurer needs one thread
 * at a time.
 */
#include "editor/gui/measure/qt_text_measurer.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace vlm::editor {
namespace {

constexpr int kDotsPerInch = 96;

// Styles with equal keys share one Font, so a style field that changes widths or heights has to be
// part of the key.
std::string StyleKey(const richdoc::TextStyle& style) {
  return style.fontName + '|' + std::to_string(style.size) + '|' + std::to_string(style.height) + '|' +
         char('0' + style.bold) + char('0' + style.italic) + char('0' + style.underline) + char('0' + style.strikeOut) +
         char('0' + style.allCaps) + '|' + std::to_string(style.charSpacing);
}

// Byte offsets of the text's UTF-8 at each UTF-16 boundary Kind finds.
std::vector<size_t> Boundaries(std::string_view text, QTextBoundaryFinder::BoundaryType kind, bool lineEnds) {
  const QString wide = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // Byte offset of every UTF-16 position (the editing core keeps text
  // well-formed; offsets past the end are held at the end).
  std::vector<size_t> bytes(static_cast<size_t>(wide.size()) + 1, text.size());
  size_t byte = 0;
  for (qsizetype i = 0; i < wide.size(); ++i) {
    bytes[static_cast<size_t>(i)] = std::min(byte, text.size());
    const char32_t c = wide[i].unicode();
    // A surrogate pair is 4 bytes in UTF-8 and fills two entries. For a letter, such a pair and
    // another letter the table reads 0, 1, 5, 5, 6.
    if (wide[i].isHighSurrogate()) {
      byte += 4;
      bytes[static_cast<size_t>(++i)] = std::min(byte, text.size());
      continue;
    }
    byte += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
  }
  std::vector<size_t> ends;
  QTextBoundaryFinder finder(kind, wide);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    // The finder also stops at places where a line may not break; those are skipped, except the
    // end of the text.
    if (lineEnds && at < wide.size() && !(finder.boundaryReasons() & QTextBoundaryFinder::BreakOpportunity)) continue;
    ends.push_back(bytes[static_cast<size_t>(at)]);
  }
  // The list ends with the text's length in every case, so empty text gives a single 0.
  if (ends.empty() || ends.back() != text.size()) ends.push_back(text.size());
  return ends;
}

}  // namespace

QFont FontOfStyle(const richdoc::TextStyle& style) {
  QFont font(QString::fromStdString(style.fontName));
  // A positive height is taken as pixels. Otherwise 36, half the divisor, rounds to the nearest:
  // size 11 gives (1056 + 36) / 72 = 15.
  const int pixels = style.height > 0 ? style.height : std::max(1, (style.size * kDotsPerInch + 36) / 72);
  font.setPixelSize(pixels);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  font.setStrikeOut(style.strikeOut);
  font.setOverline(style.overline);
  if (style.allCaps) font.setCapitalization(QFont::AllUppercase);
  if (style.charSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.charSpacing);
  return font;
}

QtTextMeasurer::Font& QtTextMeasurer::FontOf(const richdoc::TextStyle& style) const {
  // The address alone is not enough, as the style behind it may have changed or been replaced; the
  // copy proves that it still has the same values.
  if (lastFont_ && &style == lastStyle_ && style == lastCopy_) return *lastFont_;
  const std::string key = StyleKey(style);
  auto found = fonts_.find(key);
  if (found == fonts_.end()) found = fonts_.emplace(key, Font(FontOfStyle(style))).first;
  lastStyle_ = &style;
  lastCopy_ = style;
  // Nodes of a std::map stay where they are when others are added, so this pointer holds while
  // fonts_ grows.
  lastFont_ = &found->second;
  return found->second;
}

double QtTextMeasurer::Advance(std::string_view text, const richdoc::TextStyle& style) const {
  Font& font = FontOf(style);
  const auto known = font.advances.find(text);
  if (known != font.advances.end()) return known->second;
  const double advance =
      font.metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // A full cache is emptied as a whole, which bounds the memory without tracking which entries are
  // in use.
  if (font.advances.size() >= kAdvancesKept) font.advances.clear();
  font.advances.emplace(text, advance);
  return advance;
}

double QtTextMeasurer::Ascent(const richdoc::TextStyle& style) const { return FontOf(style).metrics.ascent(); }

double QtTextMeasurer::Descent(const richdoc::TextStyle& style) const { return FontOf(style).metrics.descent(); }

std::vector<size_t> QtTextMeasurer::LineBreaks(std::string_view text) const {
  return Boundaries(text, QTextBoundaryFinder::Line, true);
}

std::vector<size_t> QtTextMeasurer::Graphemes(std::string_view text) const {
  return Boundaries(text, QTextBoundaryFinder::Grapheme, false);
}

}  // namespace vlm::editor
