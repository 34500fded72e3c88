/*
 * Turns a graphic's encoded bytes into a QImage and keeps the result, so a repaint looks the
 * picture up instead of decoding it again. Failures are kept as well, as null images.
 */
#include "editor/gui/paint/picture_cache.h"

#include <QBuffer>
#include <QImageReader>
#include <functional>
#include <string_view>

namespace vlm::editor {
namespace {

QImage Decode(const richdoc::Graphic& graphic) {
  // Metafiles have no reader here; they show as an empty frame.
  if (graphic.format == "wmf" || graphic.format == "emf" || graphic.bytes.empty()) return {};
  // fromRawData wraps the graphic's bytes without copying them, so they must stay alive until the
  // read below is done.
  QByteArray bytes = QByteArray::fromRawData(graphic.bytes.data(), static_cast<qsizetype>(graphic.bytes.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(PictureCache::kAllocationLimitMb);
  QImage image = reader.read();
  return image;
}

}  // namespace

const QImage& PictureCache::Picture(const richdoc::Graphic& graphic) {
  const std::string key = graphic.format + '\n' + std::to_string(graphic.bytes.size()) + '\n' +
                          std::to_string(std::hash<std::string_view>{}(graphic.bytes));
  auto found = pictures_.find(key);
  if (found == pictures_.end()) found = pictures_.emplace(key, Decode(graphic)).first;
  return found->second;
}

const QImage& PictureCache::Named(const std::string& fileName, const Loader& load) {
  auto found = named_.find(fileName);
  if (found == named_.end()) {
    // Without a loader, or when it finds nothing, a null image is stored, and the name is not
    // asked for again until Clear.
    const std::optional<richdoc::Graphic> graphic = load ? load(fileName) : std::nullopt;
    found = named_.emplace(fileName, graphic ? Decode(*graphic) : QImage()).first;
  }
  return found->second;
}

}  // namespace vlm::editor
