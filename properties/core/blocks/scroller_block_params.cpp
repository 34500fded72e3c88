/*
 * Translates a scroller's settings between their stored parameter text and fields, and its arrows,
 * navigation bar and buttons between CSS and small structs. Read splits the text into plain
 * "&key=value" pairs and the "<c_name>" sections of CSS after them, and Build writes both parts
 * back in a fixed order. The sections stay plain CSS inside ScrollerBlockParams; the free
 * functions take such CSS apart for editing and put it together again. Measures are read without
 * "px" and written with it.
 */
#include "properties/core/blocks/scroller_block_params.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/css/css_background_build.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"

namespace vlm::props {
namespace {

// The key is passed with its "&" and "=", so that it matches a whole key and not the tail of a
// longer one. The fallback stands in for an absent key.
std::string ScrollerKey(std::string_view keys, std::string_view key, std::string_view fallback = {}) {
  return ExtractBetween(keys, key, "&", fallback);
}

// The ">" in the marker keeps "prevnav" from finding "prevnav_hover".
std::string ScrollerSection(std::string_view text, std::string_view name) {
  return ExtractBetween(text, "<c_" + std::string(name) + ">", "<end>", {}, true);
}

// Switches are stored in two spellings, and Build picks one for each key; Read takes both through
// ParseBoolExpr.
std::string ScrollerUpper(bool on) { return on ? "TRUE" : "FALSE"; }
std::string ScrollerDigit(bool on) { return on ? "1" : "0"; }

// A size for the CSS: the number without "px", 0 when there is none.
std::string ScrollerNumber(const std::string& text) {
  const std::string number = Trim(StripPx(text));
  return number.empty() ? "0" : number;
}

// The first "name" of the CSS up to its ";", without "px".
std::string ScrollerValue(const std::string& css, std::string_view name, std::string_view fallback = {}) {
  return Trim(StripPx(ExtractBetween(css, name, ";", fallback)));
}

std::string ScrollerPicture(const std::string& image, const std::string& position) {
  return BuildCssBackground("", image, "no-repeat", position, "", "", 100, false, false);
}

void ReadScrollerPicture(const std::string& css, std::string& image, std::string& position) {
  TCssBgStyle bg;
  ParseCssBackground(css, bg, true);
  image = bg.Image;
  position = bg.Position;
}

// Hover and disabled states differ from the normal one by the picture's position only, so nothing
// else is read from their CSS.
std::string ScrollerHoverPosition(const std::string& css) {
  TCssBgStyle bg;
  ParseCssBackground(css, bg, true);
  return bg.Position;
}

}  // namespace

ScrollerBlockParams ScrollerBlockParams::Read(std::string_view text) {
  // The first "%" marks a stored tag and is no escape, so it goes before the decoding.
  if (!text.empty() && text.front() == '%') text.remove_prefix(1);
  const std::string whole = UrlDecode(text);
  // Cut after the decoding, so that an encoded "<c_" is found as well. CSS in the sections can
  // then never answer for a key. Without sections, find gives npos and the whole text is kept.
  const std::string keys = whole.substr(0, whole.find("<c_"));
  ScrollerBlockParams p;
  p.visibleCount = ParseInt(ScrollerKey(keys, "&visiblecount="), 0);
  p.scrollBy = ParseInt(ScrollerKey(keys, "&scrollby="), 0);
  p.scrollPos = ParseInt(ScrollerKey(keys, "&scrollpos="), 0);
  p.arrowPos = ParseInt(ScrollerKey(keys, "&arrowpos="), 0);
  p.infinite = ParseBoolExpr(ScrollerKey(keys, "&infinite="));
  p.navbar = ParseBoolExpr(ScrollerKey(keys, "&navbar="));
  // The fallbacks decide what a text without these keys means: the bar is not hidden, while slide
  // numbers, mouse wheel and autoplay are on.
  p.navbarHidden = ParseBoolExpr(ScrollerKey(keys, "&nb_hide=", "false"));
  p.slideNumbers = ParseBoolExpr(ScrollerKey(keys, "&nb_numbers=", "true"));
  p.mouseWheel = ParseBoolExpr(ScrollerKey(keys, "&mw=", "1"));
  p.autoplay = ParseBoolExpr(ScrollerKey(keys, "&ani_on=", "true"));
  p.slideDelay = ParseInt(ScrollerKey(keys, "&tab_dur="), 4000);
  // Must follow the slide delay, which is its fallback: "&tab_dur=5000" without "&delay=" gives
  // 5000 for both.
  p.initialDelay = ParseInt(ScrollerKey(keys, "&delay="), p.slideDelay);
  p.initialSlide = ParseInt(ScrollerKey(keys, "&showsl="), 0);
  p.slideWidth = ScrollerKey(keys, "&slide_width=");
  p.slideHeight = ScrollerKey(keys, "&slide_height=");
  p.scrollbarLayout = ScrollerKey(keys, "&scrollbarlayout=");
  // Rebuilt in this fixed order whatever the order in the text, with empty values dropped. Each
  // entry keeps its leading "&", which lets Build append the result directly.
  for (const char* tagKey : {"id", "title", "class", "tabletag"})
    if (const std::string value = ScrollerKey(keys, std::string("&") + tagKey + "="); !value.empty())
      p.tagParams += std::string("&") + tagKey + "=" + value;
  p.settingsShown = ParseBoolExpr(ScrollerKey(keys, "&pc_on="));
  p.page = ScrollerSection(whole, "page");
  // This section is decoded a second time, after the decoding of the whole text, so "%2520"
  // arrives here as a blank.
  p.cont = UrlDecode(ScrollerSection(whole, "cont"));
  p.prevnav = ScrollerSection(whole, "prevnav");
  p.prevnavHover = ScrollerSection(whole, "prevnav_hover");
  p.prevnavDisabled = ScrollerSection(whole, "prevnav_disabled");
  p.nextnav = ScrollerSection(whole, "nextnav");
  p.nextnavHover = ScrollerSection(whole, "nextnav_hover");
  p.nextnavDisabled = ScrollerSection(whole, "nextnav_disabled");
  p.tab = ScrollerSection(whole, "tab");
  p.navbarCss = ScrollerSection(whole, "navbar");
  p.navbarItem = ScrollerSection(whole, "navbar_item");
  p.navbarItemHover = ScrollerSection(whole, "navbar_item_hover");
  return p;
}

// Arrows of "20px" and "30px" give 50; an arrow without a width adds 0.
int ScrollerBlockParams::ArrowsWidth() const {
  return ParseInt(ScrollerValue(prevnav, "width:"), 0) + ParseInt(ScrollerValue(nextnav, "width:"), 0);
}

int ScrollerBlockParams::NavSize() const {
  // Room is set aside for the arrows only when the previous arrow starts at the edge or outside
  // it. With widths 20 and 30, "left:0px", a negative value or no "left:" gives 50, and
  // "left:10px" gives 0.
  return ParseInt(ScrollerValue(prevnav, "left:", "0"), 0) < 1 ? ArrowsWidth() : 0;
}

// Values and CSS are written as held, with no encoding here. "&nav_size=" is worked out from the
// arrows' CSS each time, and Read does not take it back, so changing an arrow is enough to change
// it.
std::string ScrollerBlockParams::Build(bool forPreset) const {
  std::string out = "type=scr&visiblecount=" + std::to_string(visibleCount) + "&scrollby=" + std::to_string(scrollBy) +
                    "&scrollpos=" + std::to_string(scrollPos) + "&arrowpos=" + std::to_string(arrowPos) +
                    "&infinite=" + ScrollerDigit(infinite) + "&navbar=" + ScrollerUpper(navbar) +
                    "&nb_hide=" + ScrollerUpper(navbarHidden) + "&nb_numbers=" + ScrollerDigit(slideNumbers) +
                    "&mw=" + ScrollerDigit(mouseWheel) + "&ani_on=" + ScrollerUpper(autoplay) +
                    "&tab_dur=" + std::to_string(slideDelay) + "&delay=" + std::to_string(initialDelay) +
                    "&showsl=" + std::to_string(initialSlide) + "&nav_size=" + std::to_string(NavSize()) +
                    "&slide_width=" + slideWidth + "&slide_height=" + slideHeight +
                    "&scrollbarlayout=" + scrollbarLayout;
  std::string tags = tagParams;
  if (forPreset) {
    // A preset keeps the block's own id.
    const size_t id = tags.find("&id=");
    if (id != std::string::npos) {
      // The search starts one past the "&" of "&id=" so as not to find that one again.
      // "&id=a&title=b" becomes "&title=b"; an id at the end is erased up to the end.
      const size_t end = tags.find('&', id + 1);
      tags.erase(id, end == std::string::npos ? std::string::npos : end - id);
    }
  }
  out += tags;
  if (!forPreset) out += "&pc_on=" + ScrollerUpper(settingsShown);
  // The "&" before each section also ends the value in front of it, which ScrollerKey needs in
  // order to stop there.
  const auto section = [&out](const char* name, const std::string& css) {
    out += std::string("&<c_") + name + ">" + css + "<end>";
  };
  section("page", page);
  section("cont", cont);
  section("prevnav", prevnav);
  section("prevnav_hover", prevnavHover);
  section("prevnav_disabled", prevnavDisabled);
  section("nextnav", nextnav);
  section("nextnav_hover", nextnavHover);
  section("nextnav_disabled", nextnavDisabled);
  section("tab", tab);
  section("navbar", navbarCss);
  section("navbar_item", navbarItem);
  section("navbar_item_hover", navbarItemHover);
  return out;
}

std::string ScrollerArrowCss(const ScrollerArrow& arrow, int arrowPos, int verticalGap, bool next) {
  // The size is written first because ScrollerValue later takes the first "width:" and "height:"
  // it meets in this CSS.
  const std::string size = "width:" + ScrollerNumber(arrow.width) + "px;height:" + ScrollerNumber(arrow.height) + "px;";
  const std::string side = (next ? "right:" : "left:") + ScrollerNumber(arrow.offset) + "px;";
  const std::string gap = std::to_string(verticalGap);
  std::string place;
  // 1 puts the arrow at the top and 2 at the bottom, with the gap as margin; every other value
  // puts it at 42% and ignores the gap. A previous arrow at 1 with gap 5 and no offset gets
  // "left:0px;top:0;margin-top:5px;".
  if (arrowPos == 1)
    place = "top:0;margin-top:" + gap + "px;";
  else if (arrowPos == 2)
    place = next ? "bottom:0;margin-bottom: " + gap + "px;" : "bottom:0;margin-bottom:" + gap + "px;";
  else
    place = "top:42%;";
  return size + (next ? place + side : side + place) + ScrollerPicture(arrow.image, arrow.position);
}

// Passes on nothing but the position, the one thing ScrollerHoverPosition reads back from a hover
// or disabled section.
std::string ScrollerPositionCss(const std::string& position) {
  return BuildCssBackground("", "", "", position, "", "", 100, false, true);
}

ScrollerArrow ReadScrollerArrow(const std::string& css, const std::string& hover, const std::string& disabled,
                                bool next) {
  ScrollerArrow arrow;
  ReadScrollerPicture(css, arrow.image, arrow.position);
  arrow.width = ScrollerValue(css, "width:");
  arrow.height = ScrollerValue(css, "height:");
  // The next arrow is measured from the right edge and the previous one from the left, matching
  // ScrollerArrowCss. The vertical place and gap are not recovered from the CSS.
  arrow.offset = ScrollerValue(css, next ? "right:" : "left:", "0");
  arrow.hoverPosition = ScrollerHoverPosition(hover);
  arrow.disabledPosition = ScrollerHoverPosition(disabled);
  return arrow;
}

std::string ScrollerNavbarCss(const ScrollerNavbar& bar) {
  std::string css = "position:" + bar.position + ";" + bar.background;
  // Full opacity writes no declaration. Otherwise the value is held to 0 to 99 and padded to two
  // digits, since it follows a bare decimal point: 5 gives ".05", 40 gives ".40" and 150 gives
  // ".99".
  if (bar.opacity != 100) {
    const int opacity = std::clamp(bar.opacity, 0, 99);
    css += std::string("opacity:.") + (opacity < 10 ? "0" : "") + std::to_string(opacity) + ";";
  }
  const std::pair<const char*, const std::string*> sizes[] = {{"width:", &bar.width},   {"height:", &bar.height},
                                                              {"left:", &bar.left},     {"top:", &bar.top},
                                                              {"bottom:", &bar.bottom}, {"right:", &bar.right}};
  // A blank measure writes nothing, unlike ScrollerNumber's 0, so an unset "right:" does not pin
  // the bar to that edge.
  for (const auto& [name, value] : sizes)
    if (const std::string number = Trim(StripPx(*value)); !number.empty()) css += name + number + "px;";
  return css;
}

ScrollerNavbar ReadScrollerNavbar(const std::string& css) {
  ScrollerNavbar bar;
  const std::string position = Trim(ExtractBetween(css, "position:", ";"));
  // Only "relative" is taken over; any other text leaves the struct's default position.
  if (position == "relative") bar.position = position;
  // Receives the section's whole CSS, position and sizes included, not just its background
  // declarations.
  bar.background = css;
  // Relies on the two digits that ScrollerNavbarCss writes: ".05" gives 5 and ".40" gives 40.
  // Without the declaration the bar counts as fully opaque.
  bar.opacity = css.find("opacity:.") == std::string::npos ? 100 : ParseInt(ExtractBetween(css, "opacity:.", ";"), 100);
  bar.width = ScrollerValue(css, "width:");
  bar.height = ScrollerValue(css, "height:");
  bar.right = ScrollerValue(css, "right:");
  bar.top = ScrollerValue(css, "top:");
  bar.left = ScrollerValue(css, "left:");
  bar.bottom = ScrollerValue(css, "bottom:");
  return bar;
}

std::string ScrollerButtonCss(const ScrollerButton& button) {
  std::string css = "float:left;text-decoration:none;text-align:center;" +
                    ScrollerPicture(button.image, button.position) + button.font;
  // The sizes follow the font text, so in a browser they win over a width or height it may
  // contain. Blank ones are left out.
  if (const std::string w = Trim(StripPx(button.width)); !w.empty()) css += "width:" + w + "px;";
  if (const std::string h = Trim(StripPx(button.height)); !h.empty()) css += "height:" + h + "px;";
  return css;
}

ScrollerButton ReadScrollerButton(const std::string& css, const std::string& hover) {
  ScrollerButton button;
  ReadScrollerPicture(css, button.image, button.position);
  button.hoverPosition = ScrollerHoverPosition(hover);
  button.width = ScrollerValue(css, "width:");
  button.height = ScrollerValue(css, "height:");
  // Takes the button's whole CSS, not only its font declarations.
  button.font = css;
  return button;
}

int ScrollerSlideWidth(int blockWidth, int visible, bool behindArrows, int arrowsWidth) {
  // Arrows lying over the slides take no room; otherwise their width comes off the block first.
  const int room = behindArrows ? blockWidth : blockWidth - arrowsWidth;
  // Also keeps a count of 0 from reaching the division; one slide or fewer gets all the room.
  if (visible < 2) return room;
  // A block of 600 with arrows of 50 and three slides gives 550 / 3, rounded to 183. In the
  // default rounding mode halves go to the even number, so 605 / 2 gives 302.
  return static_cast<int>(std::nearbyint(static_cast<double>(room) / visible));
}

}  // namespace vlm::props
