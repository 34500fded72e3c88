// The rules of the main window's status bar: the progress bar in panel 4
// and the page-size caption with its edited mark in panel 1.
#pragma once
#include <string>

namespace vlm {

struct ProgressBarState {
  int maximum = 100;
  int position = 0;
  // toEnd: to the maximum. Else with increment: grows by value unless that
  // passes the maximum; else becomes value unless it is above the maximum.
  void Set(int value, bool increment, bool toEnd);
};

// The edited mark of the current page and the caption that shows it.
struct PageEditedMark {
  bool edited = false;  // the status bar's tag
  // "x" keeps the mark, "#" sets it, anything else clears it.
  void Apply(const std::string& text);
  // "1020x640px #": the page view's size and the mark.
  std::string Caption(int viewWidth, int viewHeight) const;
};

}  // namespace vlm
