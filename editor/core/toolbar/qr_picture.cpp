/*
 * Draws a text's QR code as a PNG and puts it on the page. QrPicturePng draws in memory; NewQrCode
 * writes the bytes to the images folder, copies the file beside the page and inserts the picture
 * last, so a failed write leaves the page unchanged.
 */
#include "editor/core/toolbar/qr_picture.h"

#include <QBuffer>
#include <QImage>

#include "editor/core/input/dropped_files.h"
#include "foundation/core/files/writing/atomic_file.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/paths.h"
#include "platform/qrcode/qr_matrix.h"

namespace vlm::editor {
namespace {

constexpr int kQuietModules = 4;
constexpr int kModulePixels = 4;

}  // namespace

std::optional<std::string> QrPicturePng(const std::string& text, int scale) {
  const std::optional<QrMatrix> matrix = EncodeQr(text);
  if (!matrix) return std::nullopt;
  // The quiet zone counts on both sides: a code 21 modules wide at scale 4 gives (21 + 8) * 4 =
  // 116 pixels.
  const int side = (matrix->width + 2 * kQuietModules) * scale;
  QImage image(side, side, QImage::Format_Mono);
  // A mono image stores palette indexes, so the fill and setPixel calls below pass 0 for white and
  // 1 for black, not colours.
  image.setColor(0, qRgb(255, 255, 255));
  image.setColor(1, qRgb(0, 0, 0));
  image.fill(0);
  for (int y = 0; y < matrix->width; ++y)
    for (int x = 0; x < matrix->width; ++x) {
      // Light modules are already there from the fill. At scale 4, module (0, 0) covers pixels 16
      // to 19 in both directions.
      if (!matrix->At(x, y)) continue;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
          image.setPixel((x + kQuietModules) * scale + dx, (y + kQuietModules) * scale + dy, 1);
    }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return bytes.toStdString();
}

std::string NewQrCode(IEditor& editor, const std::string& text, const QrPicturePlace& place) {
  if (editor.readOnly()) return "";
  const std::optional<std::string> png = QrPicturePng(text, kModulePixels);
  if (!png) return "";
  // Reduced to the bare name, because the same name is joined to both folders and given to the
  // inserted picture.
  const std::string name = FileNameOf(GetUniqueFileName(place.imagesFolder, "qr.png", ""));
  try {
    EnsureFolder(place.imagesFolder);
    WriteFileAtomic(place.imagesFolder + name, *png);
    EnsureFolder(place.pageWebFolder);
    CopyFileOver(place.imagesFolder + name, place.pageWebFolder + name);
  } catch (const std::exception&) {
    return "";
  }
  // Decoding the finished PNG gives the pixel size that the graphic needs, which QrPicturePng does
  // not return.
  const QImage drawn = QImage::fromData(QByteArray::fromStdString(*png), "PNG");
  const richdoc::Graphic graphic{.format = "png", .bytes = *png, .width = drawn.width(), .height = drawn.height()};
  return InsertNamedPicture(editor, name, graphic, 0, 0, 0) ? name : "";
}

}  // namespace vlm::editor
