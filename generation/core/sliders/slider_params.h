// The parameters of a slider object as the slideshow dialog and the images
// wizard write them ("&key=value" after the slide list), with their
// defaults, and the values the nivo and 3D builders derive from them. Every
// value that reaches the page is made safe here: CSS declarations cannot
// close their rule or the style block, sizes are numbers or CSS lengths.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

enum class SliderKind { kNivo, kSlicebox, kGallery };

// The value after "&Key=" (or Key= at the start) up to the next "&",
// URL-decoded; Default when the key is absent.
std::string SliderParam(std::string_view params, std::string_view key, std::string_view defaultValue = {});
// A CSS declaration text from the parameters: "<", ">", "{" and "}" dropped.
std::string SliderCssText(std::string_view css);

struct SliderParams {
  bool captions = false;    // the object's "usecaption="
  bool thumbs = false;      // "controlNavThumbs"
  bool arrows = false;      // "controller"
  bool bullets = false;     // a bullet image and no thumbnails
  std::string bulletImage;  // "bullets1", "" for none
  int captionPos = 0;       // "cappos": 0 under the viewport, 1 bottom, 2 top, -1 none chosen
  bool scale = true;
  bool pauseOnHover = true;
  bool randomStart = false;
  bool captionAnimation = false;
  std::string effect;                 // a transition name, "" when absent or unknown
  int effectDuration = -1;            // "efdur" in ms, -1 when absent or not a number
  int slideDuration = -1;             // "sldur"
  std::string targetAttr;             // ` target="…"`, "" for "_top"
  std::string vwidth, vheight;        // as given, made safe
  std::string widthDecl, heightDecl;  // "width:…;" or ""
  int viewportHeight = 0;
  std::string border, background;  // "slborder", "slbg"
  std::string titleFont, sloganFont, captionBackground;
  std::string captionHeight;                // "40px", "" when not above 0
  std::string captionHeightDecl;            // "height:40px;" or ""
  std::string tpos, tbottom, tleft, tsize;  // thumbnail strip, numbers without "px"
  std::string floatDecl;                    // the anchor's "float:…;" with its bottom margin
  std::string sideMargin;                   // "margin-right:5px;" beside a left float
};

// Params: the object's parameter text; Anchor: its anchor in the page (for
// the float); Captions: its caption switch.
SliderParams ReadSliderParams(std::string_view params, std::string_view anchor, bool captions, SliderKind kind);

// "width:" / "height:" + the value, "px" added to a bare number, + ";".
std::string SliderSizeDecl(std::string_view property, std::string_view value);

}  // namespace vlm
