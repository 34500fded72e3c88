// The settings of a Flash movie object as its tag keeps them: size, the
// movie's own parameters, scale, window mode, background, loop, full
// screen, menu, the text without scripts and the picture shown instead; for
// the list player ("player.swf") also where its list sits and how large.
#pragma once
#include <string>

namespace vlm::props {

struct FlashMovieValues {
  std::string src;
  std::string width, height;  // digits
  bool percent = false;       // width and height in percent
  std::string params;         // the movie's parameters, decoded
  std::string scale = "default";
  int wmode = 0;        // 0 window, 1 opaque, 2 transparent
  std::string bgcolor;  // the colour as a decimal number, "" for none
  bool loop = false, allowFullScreen = false, hideMenu = false;
  std::string noscript, flashimage;  // decoded
  bool player = false;               // the list player: the list keys below count
  std::string listPosition = "right", listSize = "250";
};

FlashMovieValues ReadFlashMovieTag(const std::string& tag);
// The tag with the values set in place (missing keys put before its
// closing "&%"); texts are escaped. A player's list keys are set only for a player.
std::string StoreFlashMovieTag(const std::string& tag, const FlashMovieValues& values);

}  // namespace vlm::props
