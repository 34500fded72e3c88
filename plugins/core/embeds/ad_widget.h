// The ad unit widget: the ad network's script filled with the publisher's
// client id, the unit's format and sizes, channel, slot and colours, from
// plugins/adsense.ini.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

// The client id a new ad shows until the user gives their own; it is never
// accepted.
inline constexpr const char* kSampleAdClientId = "pub-1234567890123456";
// The network's sign-up page the dialog offers.
inline constexpr const char* kAdSignUpUrl = "https://www.google.com/adsense";

// The ad script for a "%ADSENSE&type=PLUGIN&..." marker with the templates of
// Templates (the text of adsense.ini). Values reach the script as JavaScript
// string text; a client id or slot not of the network's form is left out
// (the slot line then goes), sizes keep their digits only and colours are
// six hexadecimal digits or nothing.
std::string GenerateAdsensePlugin(const std::string& marker, const std::string& templates);

// "pub-" (or "ca-pub-") and sixteen digits, other than the sample id.
bool IsAdClientId(std::string_view id);
// A slot id: digits only.
bool IsAdSlotId(std::string_view slot);

// adsense.ini of the program folder.
std::string AdTemplatesFile();

}  // namespace vlm
