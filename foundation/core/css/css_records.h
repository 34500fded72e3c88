// Plain records of one CSS concern each, exchanged between the CSS readers
// and writers, the property panels and the content writers.
//
// Texts are empty when a value is not set. Colours are hex digits without
// "#" (or "none"); alphas are opacity percents, 100 meaning opaque. Margin,
// padding and radius lengths keep their unit as written; border widths and
// shadow lengths are numbers without "px".
#pragma once
#include <string>

namespace vlm {

struct TCssMarginStyle {
  std::string All, Left, Top, Bottom, Right;
};

struct TCssPaddingStyle {
  std::string All, Left, Top, Bottom, Right;
};

// The side flags (LeftOn …) say whether a side has a border of its own; they
// hold "TRUE"/"FALSE" or "true"/"false" and are read with ParseBoolExpr.
struct TCssBorderStyle {
  std::string Width, Style, Color;
  std::string LeftOn, LeftWidth, LeftStyle, LeftColor;
  std::string TopOn, TopWidth, TopStyle, TopColor;
  std::string RightOn, RightWidth, RightStyle, RightColor;
  std::string BottomOn, BottomWidth, BottomStyle, BottomColor;
  int AlphaAll = 100, AlphaLeft = 100, AlphaRight = 100, AlphaTop = 100, AlphaBottom = 100;
};

// Horizontal radii, then the vertical ones written after " / ".
struct TCssBorderradiusStyle {
  std::string All, TopLeft, TopRight, BottomRight, BottomLeft;
  std::string AllV, TopLeftV, TopRightV, BottomRightV, BottomLeftV;
};

struct TCssTextShadowStyle {
  std::string HOffset, VOffset, Blur, Color;
  int Alpha = 100;
};

struct TCssBoxShadowStyle {
  std::string HOffset, VOffset, Blur, Spread, Color;
  int Inset = 0;  // 1 for an inner shadow
  int Alpha = 100;
};

// Target is the value the property takes on hover; the builder expects it
// with a leading blank, the parser stores it without.
struct TCssTransition {
  std::string Property;
  int Duration = 0;  // whole seconds
  std::string Timing;
  int Delay = 0;  // whole seconds
  std::string Target;
};

struct TCssTransform {
  int Rotate = 0;    // degrees
  double Scale = 0;  // 0: not set
  int SkewX = 0, SkewY = 0;
};

struct TCssGradientStep {
  std::string Color;  // six hex digits; empty: the stop is not used
  int Alpha = 100;
  int Position = 0;  // percent along the gradient
};

struct TCssFontStyle {
  std::string FontStyle;   // "italic"; empty for normal
  std::string Variant;     // "small-caps"
  std::string Weight;      // "bold", "lighter", 700 …
  std::string Decoration;  // text-decoration
  std::string Size;        // a number when read without "px", else the length as written
  std::string LineHeight;  // the same
  std::string Family;      // double quotes turned into single quotes
  std::string Color;
  int Alpha = 100;
};

struct TCssBgStyle {
  std::string Color;
  std::string Image;       // the URL without "url(" and ")"
  std::string Repeat;      // "no-repeat", "repeat-x", "repeat-y", "repeat"
  std::string Attachment;  // "fixed", "scroll" or empty ("default" counts as empty)
  std::string Position;
  std::string HoverColor;
  std::string HoverPosition;
  std::string Origin;
  std::string Size;
  int Alpha = 100;
  int HoverAlpha = 100;
  // Empty (no gradient), "vertical", "horizontal", "diagonal(45)",
  // "diagonal(-45)" or "radial"; a two-colour gradient uses Step1 and Step4.
  std::string GradientType;
  TCssGradientStep Step1, Step2, Step3, Step4;
};

}  // namespace vlm
