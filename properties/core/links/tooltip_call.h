// The tooltip call of a link, a picture or a table cell: the overlib call
// kept in its events ("onmouseover=\"return overlib('TEXT',CAPTION,'TITLE',
// FGBACKGROUND,'IMAGE',WIDTH,'W',HEIGHT,'H',STYLE,'STYLE');\""), built from
// the tooltip dialog's fields and read back into them. Texts are UTF-8 here
// and stored as the page's 8-bit text, escaped.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

struct TooltipFields {
  std::string text;   // line breaks as "\n"
  std::string title;  // "" for none
  std::string image;  // the picture's name relative to the page; "" for none
  int width = 200;
  int height = -1;
  std::string style = "hhint";
};

// Charset is the page's (see EncodePageText).
std::string BuildTooltipCall(const TooltipFields& fields, int charset);
// An empty call gives the defaults.
TooltipFields ReadTooltipCall(const std::string& call, int charset);

// The tooltip call inside an item's events text, and the events with it
// replaced (an empty call takes it out).
std::string TooltipCallOf(const std::string& events);
std::string WithTooltipCall(const std::string& events, const std::string& call);

}  // namespace vlm
