// Keeps the newsletter form macros that are still in use.
#pragma once
#include <string>

namespace vlm {

// The "|"-separated list without the entries lacking "@0" and without those
// whose name (the text before the first "@") occurs in none of the project's
// randomizer/*.html files; the kept entries in their order, joined by "|".
std::string PruneNewsletterMacros(const std::string& list, const std::string& projectFolder);

}  // namespace vlm
