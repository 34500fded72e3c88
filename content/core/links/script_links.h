// The script addresses the program itself writes into links: the fixed link
// kinds (back, close, print, no address), the link that shows a hidden layer
// and a slideshow's back, next and start/stop calls. Built pages keep exactly
// these; any other "javascript:" address a page holds is written as "#"
// (SafeLinkAddress).
#pragma once
#include <string>
#include <string_view>

namespace vlm {

inline constexpr std::string_view kHistoryBackLink = "javascript:history.back();";
inline constexpr std::string_view kWindowCloseLink = "javascript:window.close();";
inline constexpr std::string_view kNoAddressLink = "javascript:void(0);";
inline constexpr std::string_view kPrintPageLink = "javascript:window.print();";

// Shows the hidden layer Name: backslash and apostrophe escaped for the
// script string, a double quote written %22 so the attribute stays whole.
std::string HiddenLayerLink(const std::string& name);

// Whether Url is one of the addresses above, as the program writes it.
bool IsOwnScriptLink(std::string_view url);

}  // namespace vlm
