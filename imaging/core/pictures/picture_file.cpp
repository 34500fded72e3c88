/*
 * Moves pictures between files, byte strings and memory. Reading loads the bytes, tells the format
 * from their first few, checks the declared size and then decodes with Qt. Saving encodes in
 * memory first and only then touches the disk, so a failed encoding leaves the old file alone.
 * Errors of the file layer and of the encoders are caught on the way and thrown again as
 * PictureError with the file name.
 */
#include "imaging/core/pictures/picture_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>

#include "foundation/core/files/writing/file_error.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/pictures/gif_encoder.h"
#include "imaging/core/pictures/picture_error.h"

namespace vlm {

// The sv literals carry their length, so the zero bytes in the ICO signature are compared too; as
// plain C strings they would end at the first zero.
const char* SniffPictureFormat(const std::string& bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\x89PNG\r\n\x1a\n"sv)) return "png";
  if (bytes.starts_with("\xFF\xD8\xFF"sv)) return "jpeg";
  if (bytes.starts_with("GIF87a"sv) || bytes.starts_with("GIF89a"sv)) return "gif";
  if (bytes.starts_with("BM"sv)) return "bmp";
  if (bytes.starts_with("\0\0\1\0"sv)) return "ico";
  return nullptr;
}

namespace {

std::string ReadBytes(const std::string& fileName) {
  try {
    return LoadBinaryFile(fileName);
  } catch (const FileError& error) {
    throw PictureError(fileName, error.what());
  }
}

}  // namespace

Picture DecodePicture(const std::string& bytes, const std::string& fileName) {
  const char* format = SniffPictureFormat(bytes);
  if (!format) throw PictureError(fileName, "not a picture file");
  // fromRawData does not copy, so `bytes` must stay alive and unchanged until the reader is done,
  // which the caller's reference ensures here.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  const QSize size = reader.size();
  // The size is checked before any pixels are decoded. The product is widened first: 65536 x 65536
  // is 2^32 and would not fit an int. Exactly kMaxPicturePixels still passes.
  if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels)
    throw PictureError(
        fileName, "picture too large (" + std::to_string(size.width()) + " x " + std::to_string(size.height()) + ")");
  QImage image;
  if (!reader.read(&image) || image.isNull())
    throw PictureError(fileName, "cannot read picture: " + reader.errorString().toStdString());
  return Picture(image);
}

Picture LoadPicture(const std::string& fileName) { return DecodePicture(ReadBytes(fileName), fileName); }

// Decodes the whole picture to learn its size, so it costs as much as a load, and a file whose
// pixels cannot be read gives false. On false, width and height keep their old values.
bool ReadPictureSize(const std::string& fileName, int& width, int& height) {
  try {
    const Picture picture = LoadPicture(fileName);
    width = picture.width();
    height = picture.height();
    return true;
  } catch (const PictureError&) {
    return false;
  }
}

std::string EncodePicture(const Picture& picture, PictureFormat format, int jpegQuality) {
  if (picture.isEmpty()) throw PictureError({}, "cannot encode an empty picture");
  // GIF is branched off first because Qt has no GIF writer; kGif16 differs from kGif only in the
  // colour limit.
  if (format == PictureFormat::kGif || format == PictureFormat::kGif16)
    return EncodeGif(picture, format == PictureFormat::kGif16 ? 16 : 256);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  const char* name = format == PictureFormat::kPng ? "png" : format == PictureFormat::kJpeg ? "jpeg" : "bmp";
  QImageWriter writer(&buffer, name);
  QImage image = picture.image;
  if (format == PictureFormat::kJpeg) {
    // Out-of-range qualities are pulled to the nearest end: 0 becomes 1 and 150 becomes 100.
    writer.setQuality(std::clamp(jpegQuality, 1, 100));
    // JPEG stores no alpha, so the channel is dropped and the colours of transparent pixels become
    // visible.
    image = image.convertToFormat(QImage::Format_RGB32);
  } else if (format == PictureFormat::kPng) {
    writer.setCompression(9);
  }
  if (!writer.write(image)) throw PictureError({}, "cannot encode picture: " + writer.errorString().toStdString());
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

bool SavePicture(const Picture& picture, const std::string& fileName, PictureFormat format, int jpegQuality) {
  std::string bytes;
  try {
    bytes = EncodePicture(picture, format, jpegQuality);
  } catch (const PictureError& error) {
    // The encoders throw without a file name, so their text is the bare reason and the name is
    // added exactly once.
    throw PictureError(fileName, error.what());
  }
  return SavePictureBytes(fileName, bytes);
}

// The folder is made before the write; a failure of either step surfaces as PictureError.
bool SavePictureBytes(const std::string& fileName, const std::string& bytes) {
  try {
    EnsureFileFolder(fileName);
    return SaveBinaryFileIfChanged(fileName, bytes);
  } catch (const FileError& error) {
    throw PictureError(fileName, error.what());
  }
}

PictureFormat FormatForExtension(const std::string& fileName) {
  const std::string extension = LowerAscii(ExtractFileExt(fileName));
  if (extension == ".gif") return PictureFormat::kGif;
  if (extension == ".png") return PictureFormat::kPng;
  // A name without an extension ends up here as well.
  return PictureFormat::kJpeg;
}

bool SavePictureByExtension(const std::string& fileName, const Picture& picture, int jpegQuality) {
  return SavePicture(picture, fileName, FormatForExtension(fileName), jpegQuality);
}

}  // namespace vlm
