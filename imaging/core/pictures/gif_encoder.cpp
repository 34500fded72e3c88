/*
 * Turns one picture into GIF bytes held in a string. The pixels are first reduced to a palette and
 * one index per pixel, and those indices are then fed to giflib in the order a GIF stream needs:
 * screen with palette, optional transparency block, image descriptor, rows. giflib hands each
 * piece of output to a callback that appends it to the result string. Any giflib failure ends in
 * one throwing helper, and a smart pointer closes the encoder on that path.
 */
#include "imaging/core/pictures/gif_encoder.h"

#include <gif_lib.h>

#include <memory>

#include "imaging/core/pictures/colour_quantizer.h"
#include "imaging/core/pictures/picture_error.h"

namespace vlm {
namespace {

// giflib takes a return value equal to the length as a complete write; UserData is the string
// passed to EGifOpen.
int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
  return length;
}

[[noreturn]] void Fail(int error) {
  const char* text = GifErrorString(error);
  throw PictureError({}, std::string("cannot encode GIF: ") + (text ? text : "unknown error"));
}

// Smallest bit count, at least 1, whose power of two holds all entries: 5 entries give 3 bits, so
// a table of 8. GIF colour tables only come in such sizes.
int PaletteBits(std::size_t entries) {
  int bits = 1;
  while ((std::size_t{1} << bits) < entries) ++bits;
  return bits;
}

// Runs only while an exception unwinds, so an error from closing is dropped in favour of the first
// one.
struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};

}  // namespace

std::string EncodeGif(const Picture& picture, int maxColours) {
  const bool alpha = picture.hasAlpha();
  const TColor key = picture.transparentColor == clNone ? clNone : ResolveColor(picture.transparentColor);
  // Alpha 127 becomes transparent and 128 opaque. The key colour is compared only when there is no
  // alpha channel, and clNone means no key at all.
  const IndexedPicture indexed = IndexPicture(picture, maxColours, [&](int x, int y) {
    const QRgb pixel = picture.pixel(x, y);
    return alpha ? qAlpha(pixel) < 128 : key != clNone && ColorOfPixel(pixel) == key;
  });

  // Declared before the encoder so that it outlives it: closing during unwinding still appends
  // here.
  std::string bytes;
  int error = 0;
  GifFileType* raw = EGifOpen(&bytes, AppendBytes, &error);
  if (!raw) Fail(error);
  std::unique_ptr<GifFileType, GifCloser> gif(raw);

  const int bits = PaletteBits(indexed.palette.size());
  std::vector<GifColorType> colours(std::size_t{1} << bits, GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < indexed.palette.size(); ++i)
    colours[i] = {static_cast<GifByteType>(qRed(indexed.palette[i])),
                  static_cast<GifByteType>(qGreen(indexed.palette[i])),
                  static_cast<GifByteType>(qBlue(indexed.palette[i]))};
  ColorMapObject* map = GifMakeMapObject(1 << bits, colours.data());
  if (!map) Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
  // The version is written with the screen descriptor, so it has to be chosen before that call;
  // transparency needs GIF89a.
  EGifSetGifVersion(gif.get(), indexed.transparentIndex >= 0);
  const int screen = EGifPutScreenDesc(gif.get(), indexed.width, indexed.height, bits, 0, map);
  // giflib keeps its own copy of the map, so ours is freed before the result is checked, which
  // covers the failure path too.
  GifFreeMapObject(map);
  if (screen == GIF_ERROR) Fail(gif->Error);

  // A graphics control block applies to the image that follows it, so it must come before the
  // image descriptor.
  if (indexed.transparentIndex >= 0) {
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, indexed.transparentIndex};
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_ERROR)
      Fail(gif->Error);
  }
  if (EGifPutImageDesc(gif.get(), 0, 0, indexed.width, indexed.height, false, nullptr) == GIF_ERROR) Fail(gif->Error);
  std::vector<GifPixelType> line(static_cast<std::size_t>(indexed.width));
  for (int y = 0; y < indexed.height; ++y) {
    std::copy_n(indexed.indices.begin() + static_cast<std::ptrdiff_t>(y) * indexed.width, indexed.width, line.begin());
    if (EGifPutLine(gif.get(), line.data(), indexed.width) == GIF_ERROR) Fail(gif->Error);
  }
  // Closing writes the GIF trailer, so the bytes are complete only afterwards. Ownership is
  // released first so that a failure here can be reported without a second close.
  GifFileType* done = gif.release();
  if (EGifCloseFile(done, &error) == GIF_ERROR) Fail(error);
  return bytes;
}

}  // namespace vlm
