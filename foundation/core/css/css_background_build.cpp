/*
 * Turns a background record or single values into CSS declarations. Both main builders first map
 * "none" to empty, then take the first kind of background that has content, and append origin and
 * size at the end. Gradients come from a text template whose numbered placeholders are filled with
 * the sorted stops; plain colours and pictures go through Shorthand.
 */
#include "foundation/core/css/css_background_build.h"

#include <utility>

#include "foundation/core/css/css_colour.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"

namespace vlm {
namespace {

// Maps the keyword for "not set" to empty, so the callers need only test for emptiness. The match
// is exact, case included.
std::string_view Unless(std::string_view value, std::string_view none) { return value == none ? "" : value; }

// "background:" with colour, picture, repeat, attachment and position; the
// last three only with a picture. Attachment carries its leading blank.
std::string Shorthand(std::string_view color, std::string_view image, std::string_view repeat,
                      std::string_view attachment, std::string_view position, int alpha) {
  std::string out = "background:";
  if (!color.empty()) {
    // An opaque colour gets a "#" unless it has one: "ff0000" gives "background: #ff0000;".
    if (alpha < 100)
      out += " " + CssRgbaText(color, alpha);
    else
      out += (color.find('#') != std::string_view::npos ? " " : " #") + Trim(color);
  }
  if (!image.empty()) {
    // A bare address is wrapped, so "a.png" becomes "url(a.png)"; a value that already has "url("
    // is kept.
    out += image.find("url(") != std::string_view::npos ? " " + Trim(image) : " url(" + Trim(image) + ")";
    if (!repeat.empty()) out += " " + Trim(repeat);
    out += attachment;
    if (!position.empty()) out += " " + Trim(position);
  }
  return out + ";";
}

// These stand after the shorthand because "background" resets origin and size in CSS, which would
// undo them if they came first.
std::string OriginAndSize(std::string_view origin, std::string_view size) {
  std::string out;
  if (!origin.empty()) out += "background-origin:" + std::string(origin) + ";";
  if (!size.empty()) out += "background-size:" + std::string(size) + ";";
  return out;
}

// The name brings its own colon and blank; an empty value writes nothing at all.
std::string Declaration(std::string_view name, std::string_view value) {
  return value.empty() ? std::string() : std::string(name) + Trim(value) + ";";
}

constexpr std::string_view kLinear =
    "background: %color1%;background: -webkit-linear-gradient(top,%color1% %stop1%,%color4% %stop4%);"
    "background: linear-gradient(to bottom,%color1% %stop1%,%color4% %stop4%);";
constexpr std::string_view kRadial =
    "background: %color1%;background: -webkit-radial-gradient(center, ellipse cover,%color1% %stop1%,%color4% "
    "%stop4%);background: radial-gradient(ellipse at center,%color1% %stop1%,%color4% %stop4%);";

std::string GradientTemplate(std::string_view type) {
  const auto linear = [](std::string_view from, std::string_view to) {
    // The comma in "top," matters: "top" alone also occurs inside the "%stop1%" placeholders.
    return ReplaceAll(ReplaceAll(kLinear, "top,", from), "to bottom", to);
  };
  if (type == "vertical") return std::string(kLinear);
  if (type == "horizontal") return linear("left,", "to right");
  // The prefixed syntax counts angles anticlockwise from the right, the standard one clockwise
  // from the top, so the standard angle is 90 minus the prefixed one: 45 stays 45 and -45 becomes
  // 135.
  if (type == "diagonal(45)") return linear("45deg,", "45deg");
  if (type == "diagonal(-45)") return linear("-45deg,", "135deg");
  if (type == "radial") return std::string(kRadial);
  // An unknown type has no template, so Gradient fills in nothing and writes no background.
  return {};
}

std::string Gradient(const TCssBgStyle& bg) {
  TCssGradientStep stops[4] = {bg.Step1, bg.Step2, bg.Step3, bg.Step4};
  // A colour in either middle stop makes it a four-stop gradient; otherwise stops 2 and 3 are not
  // written.
  const bool four = !stops[1].Color.empty() || !stops[2].Color.empty();
  if (four) {
    // Three passes of neighbour swaps are enough to sort four stops: 0, 55, 45, 100 becomes 0, 45,
    // 55, 100. Stops at the same position keep their order.
    for (int pass = 0; pass < 3; ++pass)
      for (int i = 0; i < 3; ++i)
        if (stops[i].Position > stops[i + 1].Position) std::swap(stops[i], stops[i + 1]);
  } else if (stops[3].Position < stops[0].Position) {
    std::swap(stops[0], stops[3]);
  }
  std::string out = GradientTemplate(bg.GradientType);
  // The pattern includes the stop and comma, so the middle stops go into both gradient functions
  // but not into the plain "background: %color1%;" fallback in front.
  if (four) out = ReplaceAll(out, "%color1% %stop1%,", "%color1% %stop1%,%color2% %stop2%,%color3% %stop3%,");
  bool translucent = false;
  // One stop below 100 switches all colours to the rgba form, the opaque ones included.
  for (const TCssGradientStep& stop : stops) translucent = translucent || stop.Alpha < 100;
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string colour = translucent ? CssRgbaText(stops[i].Color, stops[i].Alpha) : "#" + stops[i].Color;
    out = ReplaceAll(out, "%color" + n + "%", colour);
    out = ReplaceAll(out, "%stop" + n + "%", std::to_string(stops[i].Position) + "%");
  }
  return out;
}

}  // namespace

std::string BuildCssBackground(std::string_view color, std::string_view image, std::string_view repeat,
                               std::string_view position, std::string_view origin, std::string_view size, int alpha,
                               bool fixed, bool longhand) {
  color = Unless(color, "none");
  image = Unless(image, "none");
  std::string out;
  if (!color.empty() || !image.empty())
    out = Shorthand(color, image, repeat, fixed ? " fixed" : "", position, alpha);
  else if (longhand)
    out = Declaration("background-repeat: ", repeat) + Declaration("background-position: ", position);
  return out + OriginAndSize(origin, size);
}

std::string BuildCssGradient(const TCssBgStyle& bg, bool longhand) {
  const std::string_view color = Unless(bg.Color, "none");
  const std::string_view hoverColor = Unless(bg.HoverColor, "none");
  const std::string_view image = Unless(bg.Image, "none");
  const std::string_view attachment = Unless(bg.Attachment, "default");
  std::string out;
  // A gradient type wins over colour and picture, even when those are set too.
  if (!bg.GradientType.empty()) {
    out = Gradient(bg);
  } else if (!color.empty() || !image.empty()) {
    out = Shorthand(color, image, bg.Repeat, attachment.empty() ? "" : " " + Trim(attachment), bg.Position, bg.Alpha);
  } else if (longhand) {
    out = Declaration("background-repeat: ", bg.Repeat) + Declaration("background-attachment: ", attachment) +
          Declaration("background-position: ", bg.Position);
  } else {
    if (!hoverColor.empty()) {
      if (bg.HoverAlpha < 100)
        out = "background: " + CssRgbaText(hoverColor, bg.HoverAlpha) + ";";
      else
        out = std::string("background:") + (hoverColor.find('#') != std::string_view::npos ? " " : " #") +
              std::string(hoverColor) + ";";
    }
    // Position follows the hover colour because the "background:" shorthand would reset it:
    // "ff0000" and "0 -20px" give "background: #ff0000;background-position: 0 -20px;".
    out += Declaration("background-position: ", bg.HoverPosition);
  }
  return out + OriginAndSize(bg.Origin, bg.Size);
}

std::string BuildCssBackgroundColor(const TCssBgStyle& bg) {
  if (bg.Color.empty()) return {};
  if (bg.Alpha < 100) return CssRgbaText(bg.Color, bg.Alpha);
  return (bg.Color.find('#') == std::string::npos ? "#" : " ") + Trim(bg.Color);
}

}  // namespace vlm
