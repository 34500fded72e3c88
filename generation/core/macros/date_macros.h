// "%DATE(format)%": the present moment from the clock port, written with
// the format codes of FormatDateTimeText; "%DATE()%" gives "dd mmmmm yyyy".
#pragma once
#include <string>

namespace vlm {

std::string ExpandDateMacro(const std::string& html);

}  // namespace vlm
