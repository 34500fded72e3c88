// Text measured with Qt fonts. Point sizes become pixels at a fixed 96 dpi,
// whatever the screen, so a page lays out alike on every machine.
#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <map>
#include <string>
#include <unordered_map>

#include "editor/core/layout/text_measurer.h"

namespace vlm::editor {

// The font a text style is shown in.
QFont FontOfStyle(const richdoc::TextStyle& style);

class QtTextMeasurer : public TextMeasurer {
 public:
  double Advance(std::string_view text, const richdoc::TextStyle& style) const override;
  double Ascent(const richdoc::TextStyle& style) const override;
  double Descent(const richdoc::TextStyle& style) const override;
  std::vector<size_t> LineBreaks(std::string_view text) const override;
  std::vector<size_t> Graphemes(std::string_view text) const override;

 private:
  // Pages repeat their words, and shaping is what measuring costs: each
  // font remembers the advance of every text it measured (up to a bound).
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct Font {
    explicit Font(const QFont& font) : metrics(font) {}
    QFontMetricsF metrics;
    std::unordered_map<std::string, double, TextHash, std::equal_to<>> advances;
  };
  static constexpr size_t kAdvancesKept = 1 << 16;

  Font& FontOf(const richdoc::TextStyle& style) const;
  mutable std::map<std::string, Font> fonts_;
  // Consecutive pieces mostly share a style; the last one is found at once.
  mutable const richdoc::TextStyle* lastStyle_ = nullptr;
  mutable richdoc::TextStyle lastCopy_;
  mutable Font* lastFont_ = nullptr;
};

}  // namespace vlm::editor
