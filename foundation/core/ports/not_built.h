// Stand-ins of parts that are not built yet. Services of the build say so
// once per service name on stderr and do nothing; commands a user gives say
// so in a message box, each time, and do nothing else; services the window
// calls by itself say so in a message box once per session.
#pragma once
#include <string>

namespace vlm {

void SayNotBuiltOnce(const char* service);

// The text every such command shows: what + " is not in this version yet."
std::string NotInThisVersionText(const std::string& what);
// Shows that text through the prompter (an OK box with the information icon).
void SayNotInThisVersion(const std::string& what);
// The same, once per session for each text.
void SayNotInThisVersionOnce(const std::string& what);

}  // namespace vlm
