// A slide bar's parameter text ("type=scr"): its keys in their written
// order, then the CSS sections of the slider area, the container, the two
// arrows with their hover and disabled looks, one slide, and the navigation
// bar with its buttons, each "&<c_name>" + declarations + "<end>".
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

// One navigation arrow: its picture and picture positions, its size and its
// distance from the side it stands on (left of the previous arrow, right of
// the next one), as the edits show them (no "px").
struct ScrollerArrow {
  std::string image, position, hoverPosition, disabledPosition;
  std::string width, height, offset = "0";
};

// The bar of numbered slide buttons.
struct ScrollerNavbar {
  std::string position = "absolute";  // "relative" or "absolute"
  std::string background;             // the bar's background CSS
  int opacity = 100;
  std::string width, height, left, top, bottom, right;
};

// One slide button of the bar.
struct ScrollerButton {
  std::string image, position, hoverPosition, width, height;
  std::string font;  // the buttons' font CSS
};

struct ScrollerBlockParams {
  int visibleCount = 0;
  int scrollBy = 0;   // by one slide, by the visible count, with a scrollbar
  int scrollPos = 0;  // slider area between the arrows, or behind them
  int arrowPos = 0;   // arrows centred, at the top, at the bottom
  bool infinite = false;
  bool navbar = false, navbarHidden = false, slideNumbers = true;
  bool mouseWheel = true, autoplay = true;
  int slideDelay = 4000;    // milliseconds
  int initialDelay = 4000;  // milliseconds
  int initialSlide = 0;     // -1 for a random one
  std::string slideWidth, slideHeight, scrollbarLayout;
  std::string tagParams;  // "&id=..&title=..&class=..&tabletag=.."
  bool settingsShown = false;
  // Sections, decoded.
  std::string page, cont, prevnav, prevnavHover, prevnavDisabled, nextnav, nextnavHover, nextnavDisabled, tab,
      navbarCss, navbarItem, navbarItemHover;

  // Reads a stored tag (with or without its leading "%") or a preset.
  static ScrollerBlockParams Read(std::string_view text);
  // ForPreset leaves out the id and "pc_on". The navigation size follows
  // from the arrow sections.
  std::string Build(bool forPreset) const;

  bool BehindArrows() const { return scrollPos == 1; }
  // Both arrows' widths when the previous arrow stands inside the block
  // (its left below 1), else 0.
  int NavSize() const;
  // The two arrows' widths added.
  int ArrowsWidth() const;
};

// The arrow sections: the previous arrow's or the next arrow's position by
// arrowPos; `verticalGap` is the container's top padding, which keeps
// arrows at the top or bottom off the edge.
std::string ScrollerArrowCss(const ScrollerArrow& arrow, int arrowPos, int verticalGap, bool next);
// A hover or disabled look: only the picture's position.
std::string ScrollerPositionCss(const std::string& position);
ScrollerArrow ReadScrollerArrow(const std::string& css, const std::string& hover, const std::string& disabled,
                                bool next);

std::string ScrollerNavbarCss(const ScrollerNavbar& bar);
ScrollerNavbar ReadScrollerNavbar(const std::string& css);
std::string ScrollerButtonCss(const ScrollerButton& button);
ScrollerButton ReadScrollerButton(const std::string& css, const std::string& hover);

// The width of one slide that fills a block `blockWidth` wide with
// `visible` slides, the arrows' widths taken off unless the slides run
// behind them; halves round to even.
int ScrollerSlideWidth(int blockWidth, int visible, bool behindArrows, int arrowsWidth);

}  // namespace vlm::props
