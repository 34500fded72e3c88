/*
 * Stores a window's position, size and state as one "|"-separated line of a settings file and
 * works out where the window reopens. A caller reads the entry with ReadFormPlacement and hands
 * its result and the filled placement to DecidePlacement, which touches neither file nor window
 * and only returns a box and a maximise flag. Exceptions from the file functions become a false
 * result.
 */
#include "foundation/core/settings/form_placement.h"

#include <exception>

#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/files/paths/program_folder.h"

namespace vlm {

std::string FormPlacementFile() { return ProgramFolder() + "data/screen.ini"; }

bool SaveFormPlacement(int left, int top, int width, int height, const std::string& iniFile,
                       const std::string& formName, const std::string& state) {
  const std::string value = std::to_string(left) + "|" + std::to_string(top) + "|" + std::to_string(width) + "|" +
                            std::to_string(height) + "|" + state + "|";
  try {
    WriteFileValues(iniFile, {formName}, {value}, "=");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ReadFormPlacement(FormPlacement& placement, const std::string& iniFile, const std::string& formName) {
  // Reset first, so the early return below leaves the defaults and nothing of an earlier window.
  placement = FormPlacement{};
  std::string value;
  try {
    value = ReadFileLineValue(iniFile, formName, "=");
  } catch (const std::exception&) {
    return false;  // an unreadable store is an empty one
  }
  ScopedFieldSeparator bars('|');
  placement.left = ParseInt(GetField(value, 1), 40);
  placement.top = ParseInt(GetField(value, 2), 80);
  placement.width = ParseInt(GetField(value, 3), 600);
  placement.height = ParseInt(GetField(value, 4), 400);
  placement.state = GetField(value, 5);
  return !value.empty();
}

PlacementDecision DecidePlacement(const WindowBox& current, bool found, const FormPlacement& stored, int screenWidth,
                                  int screenHeight, bool resizable, int minHeight) {
  PlacementDecision decision{current, false};
  WindowBox& box = decision.box;
  const FormPlacement defaults;
  // A maximised entry leaves the current box alone; only minHeight can still change it.
  if (found && stored.state == "max") {
    decision.maximised = true;
  } else if (found) {
    // Only the far edges are tested, so a window may sit partly left of or
    // above the monitor.
    if (stored.left + stored.width <= screenWidth && stored.top + stored.height <= screenHeight) {
      box.left = stored.left;
      box.top = stored.top;
    }
    // The size is taken even when the position was refused: left 1500 and width 600 reach 2100,
    // past a 1920 monitor, so the window keeps its place but becomes 600 wide.
    if (resizable) {
      box.width = stored.width;
      box.height = stored.height;
    }
  } else if (defaults.left + defaults.width <= screenWidth && defaults.top + defaults.height <= screenHeight) {
    box.left = defaults.left;
    box.top = defaults.top;
  }
  if (minHeight > 0 && box.height < minHeight) box.height = minHeight;
  return decision;
}

}  // namespace vlm
