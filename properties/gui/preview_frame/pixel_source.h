// Where a colour capture reads the pixel under the cursor: the screen where
// the platform gives pictures of it, else the program's own window under the
// cursor. Tests give a source of their own.
#pragma once
#include <QPoint>

#include "foundation/core/colours/colours.h"

namespace vlm::props {

class PixelSource {
 public:
  virtual ~PixelSource() = default;
  // False where no pixel can be read at that screen position.
  virtual bool PixelAt(const QPoint& globalPosition, TColor& colour) = 0;
};

class ScreenPixelSource : public PixelSource {
 public:
  bool PixelAt(const QPoint& globalPosition, TColor& colour) override;
};

}  // namespace vlm::props
