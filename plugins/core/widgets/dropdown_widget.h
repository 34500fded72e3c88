// The drop-down navigation widget: a select box of links and a button that
// opens the chosen one (Enter in the box as well): mail addresses in the
// same window, others through window.open.
#pragma once
#include <string>

namespace vlm {

// The select box for a "%DROPDOWN&type=PLUGIN&..." marker text.
std::string GenerateDropDownPlugin(const std::string& marker);

}  // namespace vlm
