// Pictures of a page decoded once for painting. Reading is bounded by an
// allocation limit, so a damaged or huge file costs no more than that;
// what cannot be decoded stays a null image and is painted as a frame.
#pragma once
#include <QImage>
#include <string>
#include <unordered_map>

#include "document/core/graphic.h"

namespace vlm::editor {

class PictureCache {
 public:
  // Megabytes one decoded picture may take.
  static constexpr int kAllocationLimitMb = 256;

  const QImage& Picture(const richdoc::Graphic& graphic);
  void Clear() { pictures_.clear(); }

 private:
  std::unordered_map<std::string, QImage> pictures_;  // by format, size and hash of the bytes
};

}  // namespace vlm::editor
