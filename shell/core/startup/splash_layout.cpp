#include "shell/core/startup/splash_layout.h"

namespace vlm {

std::string SplashProgressText(int kind, const std::string& applicationTitle, const std::string& current) {
  switch (kind) {
    case 0: return {};
    case 1: return "LOADING DATABASE...";
    case 2: return "LOADING INTERFACE...";
    case 4: return "STARTING " + applicationTitle;
    default: return current;
  }
}

bool InSplashDragBand(int x, int y, int formWidth) { return y >= 0 && y < 45 && x >= 0 && x < formWidth - 25; }

std::vector<SplashFramePart> SplashFrameParts(int w, int h) {
  // The top edge starts at 10, over the corner's right part, as the skin
  // pictures are drawn for it.
  return {
      {{0, 0, 17, 48}, {0, 0, 17, 48}},             // top-left corner
      {{17, 0, 27, 48}, {10, 0, w - 15, 48}},       // top edge
      {{27, 0, 42, 48}, {w - 15, 0, w, 48}},        // top-right corner
      {{0, 48, 17, 58}, {0, 48, 17, h - 13}},       // left edge
      {{0, 58, 17, 71}, {0, h - 13, 17, h}},        // bottom-left corner
      {{17, 58, 27, 71}, {17, h - 13, w - 15, h}},  // bottom edge
      {{27, 58, 42, 71}, {w - 15, h - 13, w, h}},   // bottom-right corner
      {{27, 48, 42, 58}, {w - 15, 48, w, h - 13}},  // right edge
  };
}

}  // namespace vlm
