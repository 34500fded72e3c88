// Pictures of a page decoded once for painting. Reading is bounded by an
// allocation limit, so a damaged or huge file costs no more than that;
// what cannot be decoded stays a null image and is painted as a frame.
#pragma once
#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "document/core/graphic.h"

namespace vlm::editor {

class PictureCache {
 public:
  // Megabytes one decoded picture may take.
  static constexpr int kAllocationLimitMb = 256;

  using Loader = std::function<std::optional<richdoc::Graphic>(const std::string& fileName)>;

  const QImage& Picture(const richdoc::Graphic& graphic);
  // A picture known by its file name, read through Load the first time.
  const QImage& Named(const std::string& fileName, const Loader& load);
  void Clear() {
    pictures_.clear();
    named_.clear();
  }

 private:
  std::unordered_map<std::string, QImage> pictures_;  // by format, size and hash of the bytes
  std::unordered_map<std::string, QImage> named_;
};

}  // namespace vlm::editor
