/*
 * Keeps a bubble's sizes, colours and arrow settings, derives the arrow's positions and border
 * texts from them, and writes the result as CSS. The arrow and border-width setters store one
 * value and call UpdateGeometry, which refills the derived fields and then reports through
 * OnChange. GetCss only reads those fields, so UpdateGeometry has to run at least once after
 * construction; the colour setters do not call it.
 */
#include "properties/core/blocks/speech_bubble.h"

#include <cmath>

namespace vlm::props {
namespace {

std::string Px(int n) { return std::to_string(n) + "px"; }

}  // namespace

TBubble::TBubble(int w, int h, int al, int aw, int offset, const std::string& side, const std::string& bc,
                 const std::string& bg, int bw, int r)
    : W(w), H(h), R(r), BW(bw), Side(side), Offset(offset), AW(aw), AL(al) {
  SetBorderColor("#" + bc);
  SetBackground("#" + bg);
}

// Triangles on the left or right side point sideways, so their open edges
// differ.
std::string TBubble::ColourPair(const std::string& colour) const {
  return Side == "Left" || Side == "Right" ? "transparent " + colour : colour + " transparent";
}

void TBubble::SetBorderColor(const std::string& colour) {
  BC = colour;
  BeforeColours = ColourPair(colour);
}

void TBubble::SetBackground(const std::string& colour) {
  BG = colour;
  AfterColours = ColourPair(colour);
}

void TBubble::SetArrowSide(const std::string& side) {
  // Side changes first because both colour pairs depend on it; the stored colours are passed in
  // again to rebuild them.
  Side = side;
  SetBackground(BG);
  SetBorderColor(BC);
  UpdateGeometry();
}

void TBubble::SetArrowOffset(int value) {
  Offset = value;
  UpdateGeometry();
}
void TBubble::SetArrowWidth(int value) {
  AW = value;
  UpdateGeometry();
}
void TBubble::SetArrowLength(int value) {
  AL = value;
  UpdateGeometry();
}
void TBubble::SetBorderWidth(int value) {
  BW = value;
  UpdateGeometry();
}

int TBubble::OffsetAlong(int s) const {
  // With s 200, P 0, R 10 and AW 10 the base is 155, so Offset 0, 50 and 100 give 12, 90 (from
  // 89.5) and 167, clear of the rounded corners. With R 0 the 5 is given back, and Offset 100
  // gives 180, where the arrow's 20 ends flush with the side.
  const double base = s + 2 * P - 2 * R - 2 * AW - 5;
  // Halves go to the even neighbour (the default rounding mode).
  if (R > 0) return static_cast<int>(std::nearbyint(Offset / 100.0 * base + (R + 2)));
  return static_cast<int>(std::nearbyint(Offset / 100.0 * (base + 5)));
}

void TBubble::UpdateGeometry() {
  const int n1 = AL + BW - 1, n2 = AW + BW - 1;
  if (Side == "Bottom" || Side == "Top") {
    AfterLeft = OffsetAlong(W);
    // Starting BW - 1 earlier offsets the larger half-width n2, so both triangles share one
    // centre: AW 10 and BW 3 put 90 to 110 inside 88 to 112.
    BeforeLeft = AfterLeft - BW + 1;
    // Bottom here and Right below leave one coordinate untouched, since GetCss anchors them by
    // bottom or right instead.
    if (Side == "Bottom") {
      AfterWidths = Px(AL) + " " + Px(AW) + " 0";
      BeforeWidths = Px(n1) + " " + Px(n2) + " 0";
    } else {
      AfterTop = -AL;
      BeforeTop = -AL - 2 * BW + 1;
      AfterWidths = "0 " + Px(AW) + " " + Px(AL) + ";";
      BeforeWidths = "0 " + Px(n2) + " " + Px(n1);
    }
  } else {
    AfterTop = OffsetAlong(H);
    BeforeTop = AfterTop - BW + 1;
    if (Side == "Left") {
      AfterLeft = -AL;
      BeforeLeft = -AL - 2 * BW + 1;
      AfterWidths = Px(AW) + " " + Px(AL) + " " + Px(AW) + " 0";
      BeforeWidths = Px(n2) + " " + Px(n1) + " " + Px(n2) + " 0";
    } else {
      AfterWidths = Px(AW) + " 0 " + Px(AW) + " " + Px(AL);
      BeforeWidths = Px(n2) + " 0 " + Px(n2) + " " + Px(n1);
    }
  }
  if (OnChange) OnChange();
}

std::string TBubble::GetCss() const {
  std::string css = ".bubble{position: relative;width:" + Px(W) + ";height: " + Px(H) + ";padding: " + Px(P) +
                    ";background: " + BG + ";";
  if (BW > 0) css += "border: " + BC + " solid " + Px(BW) + ";";
  css += "border-radius: " + Px(R) + ";}\r\n";
  css += ".bubble:after{content:\"\";position: absolute;";
  css += Side == "Bottom" ? "bottom: -" + Px(AL) + ";" : "top: " + Px(AfterTop) + ";";
  css += Side == "Right" ? "right: -" + Px(AL) + ";" : "left: " + Px(AfterLeft) + ";";
  css += "border-style: solid;border-width: " + AfterWidths + ";border-color: " + AfterColours +
         ";display: block;width: 0;z-index: 1;}";
  if (BW > 0) {
    css += ".bubble:before{content: \"\";position: absolute;";
    css += Side == "Bottom" ? "bottom: -" + Px(BW + AL + 1) + ";" : "top: " + Px(BeforeTop) + ";";
    css += Side == "Right" ? "right: -" + Px(AL + BW + 1) + ";" : "left: " + Px(BeforeLeft) + ";";
    css += ";border-style: solid;border-width: " + BeforeWidths + ";border-color: " + BeforeColours +
           ";display: block;width: 0;z-index: 0;}";
  }
  return css;
}

}  // namespace vlm::props
