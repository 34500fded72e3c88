// The size a widget's placeholder takes in the page editor from the widget's
// own settings, so the page shows the room the widget will take: inline
// frames and polls by their height and width, maps by their map size, forms
// by their layout's size and float.
#pragma once
#include <string>

namespace vlm {

struct WidgetPlaceholderSize {
  int width = 0, height = 0;  // 0: the placeholder picture's own
  int align = -1;             // forms: 0 none, 1 float left, 2 float right; -1 unchanged
};

// EditorWidth: the page editor's width, for maps without a width.
WidgetPlaceholderSize PluginPlaceholderSize(const std::string& tag, int editorWidth);

}  // namespace vlm
