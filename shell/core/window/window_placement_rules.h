// Where the main window opens: MAINPOS as stored, unless the stored
// rectangle would lie off every screen (a monitor was removed), when it is
// centred on the primary screen's work area at its size, shrunk to fit.
#pragma once
#include <vector>

#include "site/core/settings/vlm_ini.h"

namespace vlm {

struct ScreenArea {
  int left, top, width, height;
};

// screens: the work areas, the primary one first. Maximised stays maximised.
MainWindowPlacement DecidePlacement(const MainWindowPlacement& stored, const std::vector<ScreenArea>& screens);

}  // namespace vlm
