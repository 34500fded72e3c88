// The splash form's fixed layout: its size, its progress texts, the band it
// is dragged by and the nine pieces of its frame, cut from a 42 by 71 pixel
// skin picture.
#pragma once
#include <string>
#include <vector>

namespace vlm {

inline constexpr int kSplashWidth = 534;
inline constexpr int kSplashHeight = 454;
inline constexpr unsigned kSplashBackground = 0x11212B;  // RGB

// The progress line for a kind: 0 empty, 1 database, 2 interface, 4 starting
// (with the application title); any other kind keeps `current`.
std::string SplashProgressText(int kind, const std::string& applicationTitle, const std::string& current);

// True when a point of the form (form coordinates) lies in its drag band:
// the top 45 pixels without the rightmost 25.
bool InSplashDragBand(int x, int y, int formWidth);

struct SplashRect {
  int left, top, right, bottom;
  bool operator==(const SplashRect&) const = default;
};
struct SplashFramePart {
  SplashRect source;  // in the skin picture
  SplashRect target;  // on the form; edges are stretched, corners copied
};
// The nine parts in painting order for a client area of the given size.
std::vector<SplashFramePart> SplashFrameParts(int clientWidth, int clientHeight);

}  // namespace vlm
