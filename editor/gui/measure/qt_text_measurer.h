// Text measured with Qt fonts. Point sizes become pixels at a fixed 96 dpi,
// whatever the screen, so a page lays out alike on every machine.
#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <map>
#include <string>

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
  const QFontMetricsF& Metrics(const richdoc::TextStyle& style) const;
  mutable std::map<std::string, QFontMetricsF> metrics_;
};

}  // namespace vlm::editor
