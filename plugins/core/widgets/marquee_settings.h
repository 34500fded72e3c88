// The marquee widget's settings as its dialog shows them, read from a tag
// (also the older "&CODE=" and "&events=" forms) and written back as the
// widget's tag.
#pragma once
#include <string>

namespace vlm {

struct MarqueeSettings {
  std::string text;    // the marquee's HTML text
  std::string events;  // attribute text of the element
  bool wordWrap = false;
  std::string direction = "left", alignment = "left", behavior = "scroll";
  int loop = -1;
  std::string borderColor = "none", borderStyle = "none", borderSize = "0";
  bool useFont = false;
  std::string font = "\"Courier New\", Courier, monospace", fontSize = "9", fontColor, fontSpacing = "0",
              fontVariant = "normal";
  bool italic = false, bold = false, underline = false;
  int lineHeight = 100;
  bool panelShown = false;
  std::string height = "100%", width = "100%";  // a trailing "%" means percent
  std::string bgColor = "none", bgRepeat, bgPosition, bgImage;
  int hspace = 0, vspace = 0;
  int scrollAmount = 6, scrollDelay = 85, trueSpeed = 60;
  int charset = 0;  // the preview's, from "<CHRSET>"
};

MarqueeSettings ReadMarqueeTag(const std::string& params);
std::string MarqueeTag(const MarqueeSettings& settings);

// The events of the effects list: 0 none, 1 slow down on mouse over, 2 stop
// on mouse over; and back (0 for events it does not know).
std::string MarqueeEffectEvents(int effect);
int MarqueeEffectOf(const std::string& events);

// The text the preview page's text form posted (its "code" field, the form
// url-encoded with "+" for blanks).
std::string MarqueePostedText(const std::string& body);

}  // namespace vlm
