#include "shell/core/window/window_placement_rules.h"

#include <algorithm>

namespace vlm {
namespace {

// At least this much of the title bar's width and height must be on a
// screen for the user to grab the window.
constexpr int kGrabbable = 48;

bool Reachable(const MainWindowPlacement& p, const ScreenArea& s) {
  const int overlapWidth = std::min(p.left + p.width, s.left + s.width) - std::max(p.left, s.left);
  const bool topOnScreen = p.top >= s.top - kGrabbable / 2 && p.top + kGrabbable <= s.top + s.height;
  return overlapWidth >= kGrabbable && topOnScreen;
}

}  // namespace

MainWindowPlacement DecidePlacement(const MainWindowPlacement& stored, const std::vector<ScreenArea>& screens) {
  if (stored.maximized || screens.empty()) return stored;
  MainWindowPlacement placed = stored;
  if (placed.width <= 0) placed.width = 800;
  if (placed.height <= 0) placed.height = 600;
  for (const ScreenArea& screen : screens)
    if (Reachable(placed, screen)) return placed;
  const ScreenArea& primary = screens.front();
  placed.width = std::min(placed.width, primary.width);
  placed.height = std::min(placed.height, primary.height);
  placed.left = primary.left + (primary.width - placed.width) / 2;
  placed.top = primary.top + (primary.height - placed.height) / 2;
  return placed;
}

}  // namespace vlm
