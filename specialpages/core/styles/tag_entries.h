// Entries "<name>value</name>" of the stored page styles. A stand-in until
// the plugins' tagged settings reader is there; only the style records use it.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The trimmed value of the first entry of Name (its tags found without regard
// to case; an opening tag without its closing tag gives the rest); "" when absent.
std::string StyleTagValue(std::string_view text, std::string_view name);
// "<name>value</name>".
std::string StyleTagEntry(std::string_view value, std::string_view name);

}  // namespace vlm
