/*
 * Runs the image factory's effects and tints on an opaque copy and hands the result back only when
 * it is finished. A button's tag selects the effect, and the slider's value is passed on in the
 * form that effect expects. Tinting goes through a chroma pair, which may come from a button or
 * from typed text.
 */
#include "imaging/core/factory/factory_effects.h"

#include "foundation/core/colours/colour_tint.h"
#include "foundation/core/text/numbers/number_text.h"
#include "imaging/core/effects/blur_effects.h"
#include "imaging/core/effects/pattern_effects.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/effects/tone_effects.h"

namespace vlm {

bool ApplyFactoryEffect(Picture& picture, int tag, int value, EffectRandom& random) {
  Picture bitmap = FlattenToBitmap(picture);
  switch (tag) {
    case 0: AdjustContrast(bitmap, value); break;
    case 2: GaussianBlur(bitmap, value); break;
    case 3: SplitBlur(bitmap, value); break;
    // One is added so that slider position 0 still gives a valid tile size.
    case 5: Texturize(bitmap, value + 1); break;
    case 10: Mosaic(bitmap, value); break;
    case 11: Greyscale(bitmap); break;
    case 12: SmoothBitmap(bitmap); break;
    case 13: InvertBitmap(bitmap); break;
    case 14: MirrorLeftToRight(bitmap); break;
    case 15: MirrorTopToBottom(bitmap); break;
    case 19: AddMonoNoise(bitmap, value, random); break;
    case 20: AdjustSaturation(bitmap, SaturationForSlider(value)); break;
    case 21: Spray(bitmap, value, random); break;
    default: return false;
  }
  picture = std::move(bitmap);
  return true;
}

ChromaPair TintButtonPair(int tag) {
  static constexpr ChromaPair kPairs[] = {{140, 135}, {82, 135}, {148, 116}, {117, 137}, {126, 102}, {82, 152}};
  // Tags count from 1 and the table from 0, so tag 3 gives 148, 116.
  return tag >= 1 && tag <= 6 ? kPairs[tag - 1] : ChromaPair{};
}

ChromaPair ParseChromaPair(const std::string& text, ChromaPair fallback) {
  const std::size_t comma = text.find(',');
  const std::string u = text.substr(0, comma);
  // Without a comma the whole text counts as u and v keeps the fallback. "90,300" gives 90 and
  // 255.
  const std::string v = comma == std::string::npos ? std::string() : text.substr(comma + 1);
  return {ClampByte(ParseInt(u, fallback.u)), ClampByte(ParseInt(v, fallback.v))};
}

void TintPicture(Picture& picture, int u, int v) {
  // This format has three bytes per pixel and no alpha. Qt pads its rows to four bytes, so the
  // real row length is passed along with the width.
  QImage pixels = FlattenToBitmap(picture).image.convertToFormat(QImage::Format_BGR888);
  ColorizeBitmap(pixels.bits(), pixels.width(), pixels.height(), static_cast<int>(pixels.bytesPerLine()),
                 static_cast<std::uint8_t>(ClampByte(u)), static_cast<std::uint8_t>(ClampByte(v)));
  picture = Picture(pixels);
}

void ApplyImageEffect(Picture& picture, int cb, int cr) {
  // 1000 lies outside 0–255, so it cannot clash with a real chroma value.
  if (cb == 1000) {
    Picture bitmap = FlattenToBitmap(picture);
    Greyscale(bitmap);
    picture = std::move(bitmap);
  } else {
    TintPicture(picture, cb, cr);
  }
}

}  // namespace vlm
