// The LINK SCHEMA tab of an area randomizer: its entries on the left, the
// languages, categories and menu pages on the right, an arrow in the
// entry's colour from each entry to what it shows on.
#pragma once
#include <QWidget>
#include <vector>

#include "plugins/core/randomizer/randomizer_links.h"

namespace vlm {

class RandomizerLinkSchema : public QWidget {
  Q_OBJECT

 public:
  explicit RandomizerLinkSchema(QWidget* parent = nullptr);
  void Show(const std::vector<RandomizerLinkRow>& rows, const std::vector<RandomizerEntry>& entries);
  // The arrows drawn: {entry index, row index}.
  const std::vector<std::pair<int, int>>& Arrows() const { return arrows_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<RandomizerLinkRow> rows_;
  std::vector<RandomizerEntry> entries_;
  std::vector<std::pair<int, int>> arrows_;
};

}  // namespace vlm
