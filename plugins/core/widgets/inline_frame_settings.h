// The inline frame widget's settings as its dialog shows them, read from a
// tag (also the older forms) and written back as the widget's tag.
#pragma once
#include <string>

namespace vlm {

struct InlineFrameSettings {
  std::string source, name, id, title, cssClass, extraAttributes;
  int verticalAlign = 0;       // 0 top, 1 middle, 2 bottom
  int horizontalAlign = 0;     // 0 left, 1 right
  std::string borderCss, css;  // the border's CSS; radius, shadow and margins (older tags' margins join it)
  std::string height = "200", width = "200";  // a trailing "%" means percent
  bool autoHeight = false, autoWidth = false;
  bool panelShown = false;
  int scrolling = 0;  // 0 yes, 1 no, 2 auto
  int charset = 0;    // the preview's, from "<CHRSET>"
};

InlineFrameSettings ReadInlineFrameTag(const std::string& params);
// "%INLINEFRAME&type=PLUGIN&NAME=" … "&<SOURCE>" + source + "</SOURCE>&%".
std::string InlineFrameTag(const InlineFrameSettings& settings);

}  // namespace vlm
