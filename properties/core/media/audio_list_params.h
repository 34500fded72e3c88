// The play list of an audio-list player object: the MP3 file names inside
// its escaped "params=" value ("mp3list=a+b.mp3,c.mp3%26", blanks as "+")
// and its "loop=" flag.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vlm::props {

struct AudioListValues {
  std::vector<std::string> names;  // blanks as blanks, empty names left out
  bool loop = false;
};

AudioListValues ReadAudioListParams(std::string_view params);

// Params with the list between "mp3list=" and "%26" replaced by the names
// (blanks as "+", joined by ",") and "loop=" set up to its "&". A text
// without a list or a loop flag keeps that part as it is.
std::string StoreAudioListParams(std::string_view params, const AudioListValues& values);

}  // namespace vlm::props
