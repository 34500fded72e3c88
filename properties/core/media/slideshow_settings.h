// The settings of a viewport slideshow (one whose parameters call
// "mootools("), as its properties dialog shows them: read from the
// slideshow picture's parameters with their defaults, and written back
// key by key in one fixed order.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

bool IsViewportSlideshow(std::string_view params);

struct SlideshowSettings {
  bool controller = false, threeD = false;
  std::string navbullets;  // the bullet picture's name, "none" or "" for none
  bool pauseOnHover = true, randomStart = false, scale = true, fullscreen = false, autoplay = true;
  std::string thumbspos;  // "bottom", "top"
  bool controlNavThumbs = true;
  std::string target = "_blank";  // "_top", "_blank" or a frame name
  std::string effect;             // "zoom", "pan" and "combo" read as "combo(pan+zoom)"
  int cappos = 0;                 // 0 under the viewport, 1 bottom, 2 top
  std::string capheight;          // without "px"
  bool capanimation = false;
  int efdur = 0, sldur = 0;     // milliseconds
  std::string vwidth, vheight;  // empty: sized automatically
  std::string tleft = "0", tbottom = "-70", tsize = "64", tpos = "absolute";
  bool usecaption = false;
  std::string slfont, slcfont, slbg, cabg, slborder;  // CSS of the panels
  int maxHeight = 0, maxWidth = 0;                    // "MAXH_P", "MAXW_P": read only
};

// withSize false leaves the viewport size at its defaults, as a preset
// never brings one.
SlideshowSettings ReadSlideshowSettings(std::string_view params, bool withSize = true);

// Params unchanged for a slideshow without a viewport; else every key set
// (SetParamValue) from the settings in the dialog's order.
std::string GetMultiSlideParameters(std::string_view params, const SlideshowSettings& settings);

}  // namespace vlm::props
