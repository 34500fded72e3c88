// A stand-in for a pass that other work provides: the mobile detection
// script of a page's head scripts. Until it lands it gives the scripts back
// unchanged; its owner replaces the body with a call of the real routine.
#pragma once
#include <string>

namespace vlm {

class Dataset;

// The page's head scripts with their mobile detection marker resolved.
std::string InsertMobileDetectionScriptStandIn(const std::string& scripts, Dataset& page);

}  // namespace vlm
