// What the open template gives the page editor besides its styles: the page
// margins of its text style sheet and the look of its page buttons.
#pragma once
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "content/core/editor_display/item_display.h"

namespace vlm {

class TWebIni;

struct EditorMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const EditorMargins&) const = default;
};

// The margins of the body rule of the template's "textstyles.css" in whole
// pixels; a side the rule leaves open takes the shorthand's single value, a
// value that is no number (auto) counts as 0. None when the file or its body
// rule sets no margin: the page keeps its own.
std::optional<EditorMargins> TemplateEditorMargins(const std::string& templateFolder);

// The page buttons as the project's template draws them: its button HTML,
// the button rule of its "styles.css", the text height that rule gives (0
// when the button is a picture), the text's side padding, and the middle
// picture's height and font as the opened project cut and read them.
TemplateButtonLook TemplateButtonLookOf(const TWebIni& settings);

// The pictures bullets show, by index: the squares of the template's strip
// "IL.bmp" (as wide as the strip is high), then those of the program's strip
// "bmp/bullets.png". A missing or unreadable strip adds none.
std::vector<QImage> TemplateBulletList(const std::string& templateFolder, const std::string& programFolder);
// How many of those pictures come from the template's strip.
int TemplateBulletCount(const std::string& templateFolder);

}  // namespace vlm
