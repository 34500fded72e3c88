// The program's colour values ($00BBGGRR, see foundation/core/colours/colours.h) as
// Qt colours and back. Header-only, for the libraries that use QtGui (the
// foundation core itself does not link Qt).
#pragma once
#include <QColor>

#include "foundation/core/colours/colours.h"

namespace vlm {

// System colours are resolved; clNone has no Qt colour and gives an invalid one.
inline QColor ToQColor(TColor color) {
  if (color == clNone) return {};
  const TColor rgb = ResolveColor(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

inline TColor FromQColor(const QColor& color) {
  if (!color.isValid()) return clNone;
  return RGBToColor(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                    static_cast<std::uint8_t>(color.blue()));
}

}  // namespace vlm
