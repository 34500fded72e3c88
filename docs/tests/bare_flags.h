// Finds calls that pass rows of bare true/false: three or more arguments
// that are a Boolean literal and nothing else, or any such argument to
// BuildSite. A reader cannot tell which switch each one sets; an options
// struct with designated members names them at the call.
#pragma once

#include <string>
#include <vector>

namespace vlm::docs {

struct BareFlagCall {
  int line = 0;          // of the called name
  std::string callee;    // the name before the parenthesis
  int bareLiterals = 0;  // arguments that are a lone true or false
};

// Comments and string literals are not read; braced initialisers are no
// call.
std::vector<BareFlagCall> FindBareFlagCalls(const std::string& source);

}  // namespace vlm::docs
