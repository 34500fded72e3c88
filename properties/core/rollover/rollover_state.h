// A roll-over image as the dialog builds it: a picture that changes while
// the mouse is over it (to a second picture, from a grey copy to the
// picture, to a colour layer or from one), with one of six effects the
// site's roll-over script carries out and an optional fragment of HTML over
// it.
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

enum RolloverKind { kRolloverPicture = 1, kRolloverGrey = 2, kRolloverToColour = 3, kRolloverFromColour = 4 };

// "baserover", "colrover", "image_color", "color_image"; "" outside 1..4.
std::string_view RolloverKindName(int kind);
// "simple", "fa", "tb", "rl", "ab", "bt"; "" outside 0..5.
std::string_view RolloverEffectName(int effect);
// The class suffix: "" for "simple", else a blank and the effect's name.
std::string RolloverEffectSuffix(int effect);

struct RolloverState {
  int kind = kRolloverPicture;
  int effect = 0;
  std::string colour = "000000";  // RRGGBB
  int opacity = 100;
  int startOffset = 0, secondOffset = 0;
  std::string mainPicture;  // paths of the working copies
  std::string rollPicture;
  std::string name, url;
  std::string html;  // UTF-8

  // The main picture's path with "_bw." for the first "." of its file name.
  std::string GreyPicture() const;
  // "background: " and the roll colour with its opacity.
  std::string ColourLayer() const;
  // The HTML fragment shows for the effects "fa", "tb", "rl" and "bt".
  bool HtmlShown() const { return effect == 1 || effect == 2 || effect == 3 || effect == 5; }
};

// The choices the preview page posts ("clr=…&eff=…&main=Browse" after
// "?action=apply"), already decoded.
struct RolloverChoices {
  int kind = 0;  // 0: unchanged
  int effect = -1;
  bool chooseMain = false, chooseRoll = false;
};
RolloverChoices ReadRolloverChoices(std::string_view url);

// A changed kind or effect applied: "ab" over a colour layer needs a grey
// picture, so the kind turns to "colrover" once there is a main picture.
// True when the preview must be built again.
bool ApplyRolloverChoices(const RolloverChoices& choices, RolloverState& state);

}  // namespace vlm::props
