// Stand-ins of parts that are not built yet. Services the program calls on
// its own say so once per service name on stderr and do nothing; commands a
// user gives say so in a message box, each time, and do nothing else.
#pragma once
#include <string>

namespace vlm {

void SayNotBuiltOnce(const char* service);

// The text every such command shows: what + " is not in this version yet."
std::string NotInThisVersionText(const std::string& what);
// Shows that text through the prompter (an OK box with the information icon).
void SayNotInThisVersion(const std::string& what);

}  // namespace vlm
