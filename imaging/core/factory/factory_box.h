// The scale box the image factory opens with, from its opener's request.
#pragma once

namespace vlm {

struct FactoryBox {
  int width = 0, height = 0;              // the box shown on the scale button
  bool fitNow = false;                    // the picture is fitted into the box before the dialog shows
  int fittedWidth = 0, fittedHeight = 0;  // the picture's size after that fitting (its own without)
};

// A fixed crop size wins (and is fitted at once); else the caller's maximum
// W × H, the picture fitted inside it keeping its proportions (smaller
// pictures grow, never past W or H) unless it is exactly W × H already;
// without a maximum the stored box, nothing fitted.
FactoryBox DecideFactoryBox(int pictureWidth, int pictureHeight, int maxWidth, int maxHeight, int cropWidth,
                            int cropHeight, int storedWidth, int storedHeight);

}  // namespace vlm
