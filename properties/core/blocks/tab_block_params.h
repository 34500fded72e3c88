// A tab block's parameter text: the keys of horizontal ("type=tab") or
// vertical ("type=vtab") tabs in their written order, then the CSS sections
// of the tab, the active tab, the page area, the tab strip (or column) and
// the container, each "&<c_name>" + declarations + "<end>".
#pragma once
#include <string>
#include <string_view>

namespace vlm::props {

struct TabBlockParams {
  bool vertical = false;
  std::string contheight, contwidth, tabwidth, tabheight;
  bool autoHeight = true;  // "ah": the page area's height follows its content
  std::string tagParams;   // "&id=..&title=..&class=..&tabletag=.."
  std::string contoverflow = "hidden";
  bool settingsShown = false;  // "pc_on"
  int bidi = 0;
  int tabspos = 0;
  bool animated = false;     // "mo_on"
  bool autoplay = false;     // "ani_on"
  std::string scriptParams;  // "params"
  int duration = 1000, delay = 3000;
  std::string stopOn = "click";
  int quirkswidth = 0;
  // Sections, decoded: tab, active tab, page area, tab strip or column, container.
  std::string tab, acttab, page, strip, cont;

  // Reads a stored tag or a preset; older "<c>" sections are rearranged
  // first. `vertical` is the kind the caller found in the tag.
  static TabBlockParams Read(std::string_view text, bool vertical);
  // ForPreset leaves out the id, "pc_on" and "bidi".
  std::string Build(bool forPreset) const;
  // What a preset keeps: the text from "&tabwidth" on, so the kind and the
  // block's own sizes never travel with it.
  std::string PresetText() const;
  // A preset's settings on this block: its kind, its own sizes, id, shown
  // pages and direction stay.
  TabBlockParams WithPreset(std::string_view preset) const;
};

}  // namespace vlm::props
