// The project's tooltip styles (hintstyles.ini: one section per style, the
// section name being the style's CSS class): their CSS rules for the site's
// runtime style sheet, their settings, and the start-up script that attaches
// the tooltip plugin to the elements of one style's class.
#pragma once
#include <string>
#include <vector>

namespace vlm {

struct FHintEntry {
  std::string name;
  bool sticky = false, arrows = false;
  std::string more, tipcss, tiptopcss, tiptitle, tiptext, tipbottom, position;
};

// The style names of the project's file, which is first copied from the
// shared default when missing.
std::vector<std::string> ReadTooltipStyleNames(const std::string& fileName);
// The styles of the file in order; a missing file gives the two defaults
// "hhint" and "ihint" (position "auto") and is not created.
std::vector<FHintEntry> LoadTooltipStyles(const std::string& fileName);

// One style's settings ("<sticky>…</sticky><arrows>…</arrows><more>…</more>
// <position>…</position>") and CSS rules; the arrow rules come from the
// "TOOLTIP_ARROWS" block of the project's template (or the shared one).
void BuildOneTooltipCss(const FHintEntry& entry, std::string& settings, std::string& css);
// All styles of the file (copied from the shared default when missing): the
// CSS rules and the settings, each style's wrapped in its name's tags.
void BuildTooltipStylesCss(const std::string& fileName, std::string& css, std::string& settings);

// The start-up script of one style, from the texts BuildTooltipStylesCss made.
std::string MakeTooltipScript(const std::string& styleName, const std::string& allSettings,
                              const std::string& stylesCss);

}  // namespace vlm
