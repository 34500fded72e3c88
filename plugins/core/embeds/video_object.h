// The video object a page holds for a video of the service: a media object
// whose parameters say "youtube=true", with the address, size and the
// player's options (the build's media links write its player).
#pragma once
#include <string>

namespace vlm {

struct VideoPlayerOptions {
  bool autoplay = false, loop = false, playlistControls = false, showInfo = true, related = true;
  bool lightTheme = false, whiteProgress = false, logo = false, controls = false;
  int autohide = 2;  // 0 always visible, 1 slide-out, 2 hidden after the start
  int start = 0;     // seconds
  std::string tags;  // the tag attributes, as the tag panel writes them
};

// "&autoplay=1&…&tags=…", escaped as a whole as the object keeps it.
std::string BuildPlayerParams(const VideoPlayerOptions& options);
// The options of an object's "&params=" (the whole object tag may be given).
VideoPlayerOptions ReadPlayerParams(const std::string& objectTag);

// The object's size boxes: pixels, a percentage ("50%") or "auto".
struct VideoObjectSize {
  std::string width, height;
};
VideoObjectSize VideoSizeOf(const std::string& objectTag);
// The height the width box gives when the user types a width: the player's
// sizes for its four widths, else the width / 1.6; "auto" for "auto"; ""
// (leave it) for widths of 100 and less.
std::string HeightForWidth(const std::string& width);

// The whole object tag ("%FLASH&type=FLASH&src=…&youtube=true&%").
std::string VideoObjectTag(const std::string& address, const VideoObjectSize& size, const std::string& playerParams);

}  // namespace vlm
