// The CSS of a speech-bubble box: the box rule, its arrow drawn as a CSS
// triangle in the background colour (":after") and, with a border, the same
// triangle one border wider in the border colour behind it (":before").
#pragma once
#include <functional>
#include <string>

namespace vlm::props {

class TBubble {
 public:
  // Colours come without "#"; no position is computed until a setter runs.
  TBubble(int w, int h, int al, int aw, int offset, const std::string& side, const std::string& bc,
          const std::string& bg, int bw, int r);

  void SetBorderColor(const std::string& colour);  // no recomputation
  void SetBackground(const std::string& colour);   // no recomputation
  void SetArrowSide(const std::string& side);
  void SetArrowOffset(int value);
  void SetArrowWidth(int value);
  void SetArrowLength(int value);
  void SetBorderWidth(int value);
  void UpdateGeometry();
  std::string GetCss() const;

  int W, H, P = 0, R, BW;
  std::string Side;  // "Bottom", "Right", "Left" or "Top"
  int Offset, AW, AL;
  std::string BG, BC;
  int AfterTop = 0, AfterLeft = 0, BeforeTop = 0, BeforeLeft = 0;
  std::string AfterWidths, BeforeWidths, AfterColours, BeforeColours;
  std::function<void()> OnChange;

 private:
  // The arrow's place along a side of length s.
  int OffsetAlong(int s) const;
  std::string ColourPair(const std::string& colour) const;
};

}  // namespace vlm::props
