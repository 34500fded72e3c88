// Where windows reopen: one line per window in "screen.ini" of the data
// folder, "Name=Left|Top|Width|Height|State|", the position being the
// frame's, the size the one inside the frame, and State "max" for a
// maximised main window, else empty.
#pragma once
#include <string>

namespace vlm {

struct FormPlacement {
  int left = 40;
  int top = 80;
  int width = 600;
  int height = 400;
  std::string state;
};

// ProgramFolder() + "data/screen.ini".
std::string FormPlacementFile();

// Replaces the first line starting with formName + "=" (matching case) or
// appends one, and saves the file at once. A failed write is ignored and
// gives false: a window must close even when the data folder is read-only.
bool SaveFormPlacement(int left, int top, int width, int height, const std::string& iniFile,
                       const std::string& formName, const std::string& state);

// The entry of formName (its line found ignoring case); numbers that are
// missing or garbled take the defaults 40, 80, 600, 400. False when there is
// no line, its value is empty or the file cannot be read (`placement` then
// holds the defaults).
bool ReadFormPlacement(FormPlacement& placement, const std::string& iniFile, const std::string& formName);

// A window's outer box in screen pixels.
struct WindowBox {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const WindowBox&) const = default;
};

struct PlacementDecision {
  WindowBox box;
  bool maximised = false;  // the stored state is "max": the caller maximises
};

// Where a window goes when shown, given what the store read. A stored
// position is used only when the window's far edges fit the first monitor
// (screenWidth x screenHeight, 0 when unknown); the stored size only for a
// resizable window. Without an entry the window moves to 40, 80 when a
// 600 x 400 window there would fit. A positive minHeight raises the height.
PlacementDecision DecidePlacement(const WindowBox& current, bool found, const FormPlacement& stored, int screenWidth,
                                  int screenHeight, bool resizable, int minHeight);

}  // namespace vlm
